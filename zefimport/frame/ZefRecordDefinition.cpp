// Row lookup of the record definition table.

#include "frame/ZefRecordDefinition.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// (record number, row index) sorted by number and then by row index, so that the rows of
// one record number are visited in table order. Built once; a record lookup is then a
// binary search instead of a walk over the whole table.
const std::vector<std::pair<int, int>>& rowIndex()
{
    static const std::vector<std::pair<int, int>> s_index = [] {
        std::vector<std::pair<int, int>> index;
        const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
        const int count = ZefRecordDefinition::getRowCount();
        index.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            index.emplace_back(table[i].m_iRecordNumber, i);
        std::sort(index.begin(), index.end());
        return index;
    }();
    return s_index;
}

// The first row of that number whose preceding record fits, or null.
const ZefRecordDefinition* findRow(int recordNumber, int precedingRecord, bool alternateRow)
{
    const auto& index = rowIndex();
    auto it = std::lower_bound(index.begin(), index.end(), std::make_pair(recordNumber, -1));
    const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
    for (; it != index.end() && it->first == recordNumber; ++it) {
        const ZefRecordDefinition& row = table[it->second];
        if (row.m_iPrecedingRecord != -1 && row.m_iPrecedingRecord != precedingRecord)
            continue;
        // Record 24 has an alternate row right after its normal one.
        if (recordNumber == 24 && alternateRow && it->second + 1 < ZefRecordDefinition::getRowCount())
            return &table[it->second + 1];
        return &row;
    }
    return nullptr;
}

} // namespace

const ZefRecordDefinition* ZefRecordDefinition::findRecordDefinition(int recordNumber, int precedingRecord,
                                                                     bool alternateRow)
{
    if (recordNumber == 0)
        return nullptr;
    const ZefRecordDefinition* row = findRow(recordNumber, precedingRecord, alternateRow);
    // Every negative number without a row of its own reads as -1.
    if (!row && recordNumber < -1)
        row = findRow(-1, precedingRecord, alternateRow);
    return row;
}
