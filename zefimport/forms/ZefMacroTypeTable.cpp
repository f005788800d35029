/*
 * Looks up how a kind of old macro is treated when it is imported, by a linear search through a
 * constant table. A null result is a regular answer, not an error.
 */
#include "forms/ZefMacroTypeTable.h"

const ZefMacroTypeRow g_zefMacroTypeTable[] = {
    // type, logical, page macro, compound, group symbol
    {1, true, false, false, false}, {2, true, false, false, false}, {3, true, true, false, false},
    {4, true, false, false, false}, {5, true, false, false, false}, {7, false, false, true, false},
    {8, false, true, false, false}, {9, true, false, false, false}, {10, true, false, false, true},
};

// Computed here because only this file sees the array's full bound; the count follows when rows
// are added.
const std::size_t g_zefMacroTypeTableSize = sizeof(g_zefMacroTypeTable) / sizeof(g_zefMacroTypeTable[0]);

const ZefMacroTypeRow* zefFindMacroType(int type)
{
    for (std::size_t i = 0; i < g_zefMacroTypeTableSize; ++i)
        if (g_zefMacroTypeTable[i].type == type)
            return &g_zefMacroTypeTable[i];
    return nullptr;
}
