#pragma once
// A record as the reader delivers it: record number and field texts, and the number of the
// record before it.

#include "frame/ZefEntry.h"

#include <string>
#include <vector>

inline ZefEntry record(int number, const std::vector<std::wstring>& fields, int preceding = 0)
{
    ZefEntry entry(nullptr, preceding);
    entry.setNumbers(number, number);
    for (const std::wstring& field : fields)
        entry.appendField(EString(field));
    return entry;
}
