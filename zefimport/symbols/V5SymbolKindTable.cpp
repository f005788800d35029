/*
 * Turns the kind of a standard library symbol into its symbol type by a linear search, with type 7
 * for kinds without a row.
 */
#include "symbols/V5SymbolKindTable.h"

const V5SymbolKindRow g_v5SymbolKindTable[] = {
    {2, 1},   {3, 0},   {4, 2},   {5, 3},   {6, 5},   {7, 6},   {8, 8},   {9, 13},  {10, 15},
    {11, 17}, {12, 19}, {13, 16}, {14, 14}, {15, 20}, {16, 21}, {17, 22}, {18, 23}, {19, 24},
    {20, 25}, {21, 26}, {22, 27}, {23, 29}, {24, 18}, {25, 4},  {26, 30}, {27, 28},
};

const std::size_t g_v5SymbolKindTableSize = sizeof(g_v5SymbolKindTable) / sizeof(g_v5SymbolKindTable[0]);

// Kind 24 gives type 18; kind 1 has no row and gives 7.
V5SymbolType zefLookupStandardSymbolType(int kind)
{
    for (std::size_t i = 0; i < g_v5SymbolKindTableSize; ++i)
        if (g_v5SymbolKindTable[i].kind == kind)
            return static_cast<V5SymbolType>(g_v5SymbolKindTable[i].symbolType);
    return static_cast<V5SymbolType>(7);
}
