#pragma once
// The name elements of a parsed page name or device tag as (property id, text) pairs, the
// form in which the tests write their expectations.

#include <attrlib/EPropertyList.h>

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<int, std::wstring>> Elements;

inline Elements elements(const EPropertyList& list)
{
    Elements out;
    for (const auto& entry : list)
        out.emplace_back(entry.first.getId(), entry.second.getAsString());
    return out;
}
