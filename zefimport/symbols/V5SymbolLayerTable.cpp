/*
 * Finds the default layer of a symbol's graphics by a linear search over its symbol type, with a
 * fallback layer.
 */
#include "symbols/V5SymbolLayerTable.h"

const V5SymbolLayerRow g_v5SymbolLayerTable[] = {
    {0, 311},  {1, 311},  {8, 311},  {24, 311}, {25, 311}, {26, 311}, {27, 311}, {28, 311},
    {29, 311}, {2, 302},  {3, 303},  {4, 303},  {5, 301},  {20, 301}, {6, 312},  {13, 305},
    {14, 306}, {15, 307}, {17, 304}, {18, 304}, {19, 314}, {21, 310}, {22, 309},
};

const std::size_t g_v5SymbolLayerTableSize = sizeof(g_v5SymbolLayerTable) / sizeof(g_v5SymbolLayerTable[0]);

short zefLookupSymbolLayer(V5SymbolType type)
{
    for (std::size_t i = 0; i < g_v5SymbolLayerTableSize; ++i)
        if (g_v5SymbolLayerTable[i].symbolType == type)
            return g_v5SymbolLayerTable[i].layer;
    // Type 17 gives 304 from its row; type 16 has none and ends here.
    return 300;
}
