/*
 * Holds the text styles by symbol type and the search that returns one. The size is computed from
 * the array, so a new row needs no second change.
 */
#include "symbols/V5TermTextStyleTable.h"

// clang-format off
const V5TermTextStyleRow g_v5TermTextStyleTable[] = {
    // type, layer, invisible, P, S, by placement type
    {2,  420, false, true,  false, false},
    {18, 420, false, true,  false, false},
    {20, 420, false, true,  false, false},
    {24, 420, false, true,  false, false},
    {30, 420, false, true,  false, false},
    {3,  428, false, true,  true,  true},
    {4,  428, false, true,  true,  true},
    {19, 420, true,  false, true,  false},
    {7,  420, false, false, false, false},
    {9,  420, false, false, false, false},
    {10, 420, false, false, false, false},
    {11, 420, false, false, false, false},
    {12, 420, false, false, false, false},
    {23, 420, false, false, false, false},
};
// clang-format on

const std::size_t g_v5TermTextStyleTableSize = sizeof(g_v5TermTextStyleTable) / sizeof(g_v5TermTextStyleTable[0]);

const V5TermTextStyleRow* zefLookupTermTextStyle(V5SymbolType type)
{
    // Each symbol type has one row, so the order of the rows does not change the result. The
    // pointer returned leads into the table itself and is not to be freed.
    for (std::size_t i = 0; i < g_v5TermTextStyleTableSize; ++i)
        if (g_v5TermTextStyleTable[i].symbolType == type)
            return &g_v5TermTextStyleTable[i];
    return nullptr;
}
