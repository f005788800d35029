/*
 * Gives the text placement for a PLC card point by its symbol number.
 */
#include "devices/ZefSpsOrientationTable.h"

// With h at 2.5, row -321 starts the texts at (8, -2.5) and runs them along (1, 0).
const ZefSpsOrientationRow g_zefSpsOrientationTable[] = {
    {-323, 1438, 0, 1, -8, 0, 0, -1, true},
    {-322, 1437, 0, 1, 8, 0, 0, 1, false},
    {-321, 1433, 8, 0, 0, -1, 1, 0, false},
    {-320, 1436, -8, 0, 0, -1, -1, 0, true},
};
const std::size_t g_zefSpsOrientationTableSize = sizeof(g_zefSpsOrientationTable) / sizeof(g_zefSpsOrientationTable[0]);

const ZefSpsOrientationRow* zefSpsOrientationOf(int iSymbolNumber)
{
    for (const ZefSpsOrientationRow& row : g_zefSpsOrientationTable)
        if (row.iSymbolNumber == iSymbolNumber)
            return &row;
    return nullptr;
}
