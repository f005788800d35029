/*
 * Finds page sizes by a linear search over a small constant table, with one fixed size for
 * characters that have no row.
 */
#include "document/ZefPageFormatTable.h"

namespace {

constexpr ZefPageFormatRow s_aFormats[] = {
    {L'1', 841.0, 594.0}, {L'2', 594.0, 420.0}, {L'3', 420.0, 297.0}, {L'4', 297.0, 210.0}, {L'B', 431.8, 279.4},
    {L'C', 558.8, 431.8}, {L'D', 863.6, 558.8}, {L'L', 355.6, 215.9}, {L'P', 210.0, 297.0},
};

constexpr double s_dDefaultWidth = 399.25;
constexpr double s_dDefaultHeight = 271.5;

const ZefPageFormatRow* findFormat(wchar_t cFormat)
{
    for (const ZefPageFormatRow& row : s_aFormats) {
        if (row.cFormat == cFormat)
            return &row;
    }
    return nullptr;
}

} // namespace

int ZefPageFormatTable::getRowCount() { return static_cast<int>(sizeof(s_aFormats) / sizeof(s_aFormats[0])); }

// The index is not checked: i must lie between 0 and getRowCount() - 1, which is 0 to 8 here.
const ZefPageFormatRow& ZefPageFormatTable::getRow(int i) { return s_aFormats[i]; }

double ZefPageFormatTable::getWidth(wchar_t cFormat)
{
    const ZefPageFormatRow* pRow = findFormat(cFormat);
    return pRow ? pRow->dWidth : s_dDefaultWidth;
}

// Uses the same search as getWidth, so both values come from one row or both from the default: '4'
// gives 297 x 210, 'P' gives 210 x 297.
double ZefPageFormatTable::getHeight(wchar_t cFormat)
{
    const ZefPageFormatRow* pRow = findFormat(cFormat);
    return pRow ? pRow->dHeight : s_dDefaultHeight;
}

// '0' has no row, so it is tested separately; its size comes from the default values.
bool ZefPageFormatTable::knows(wchar_t cFormat) { return cFormat == L'0' || findFormat(cFormat) != nullptr; }
