#pragma once
// A record as the reader delivers it: record number and field texts.

#include "frame/ZefEntry.h"

#include <string>
#include <vector>

inline ZefEntry record(int number, const std::vector<std::wstring>& fields)
{
    ZefEntry entry(nullptr, 0);
    entry.setNumbers(number, number);
    for (const std::wstring& field : fields)
        entry.appendField(EString(field));
    return entry;
}
