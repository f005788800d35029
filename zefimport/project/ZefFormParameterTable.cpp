/*
 * Gives the default-form parameters as constant rows, whose order is not that of the parameter
 * numbers.
 */
#include "project/ZefFormParameterTable.h"

// Old type 16 stands in two rows, with host types 15 and 23, so the old type alone does not
// identify a row.
const ZefFormParameterRow g_zefFormParameterTable[] = {
    {1388, 22, 7}, {1391, 30, 19}, {1389, 13, 8},  {1480, 14, 10}, {1382, 9, 3},
    {1383, 11, 6}, {1384, 15, 16}, {1385, 23, 16}, {1386, 21, 13}, {1387, 10, 5},
    {1390, 12, 4}, {1616, 19, 23}, {1698, 31, 24}, {1704, 35, 25}, {1755, 25, 28},
};

const std::size_t g_zefFormParameterTableSize = sizeof(g_zefFormParameterTable) / sizeof(g_zefFormParameterTable[0]);
