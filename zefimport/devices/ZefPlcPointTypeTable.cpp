/*
 * Translates an old point type into the group and id of a function definition by a linear search;
 * type 257, for example, gives group 3 and id 5.
 */
#include "devices/ZefPlcPointTypeTable.h"

// Types 0, 5 and 6 share one definition, so the translation cannot be reversed.
const ZefPlcPointTypeRow g_zefPlcPointTypeTable[] = {
    {0, 1, 1},   {5, 1, 1},   {6, 1, 1},   {1, 1, 2},    {2, 1, 3},    {3, 1, 4},    {4, 1, 5},
    {256, 3, 1}, {257, 3, 5}, {258, 3, 7}, {259, 3, 4},  {260, 3, 8},  {512, 2, 1},  {513, 2, 5},
    {514, 2, 7}, {515, 2, 4}, {516, 2, 8}, {1024, 4, 2}, {1025, 4, 3}, {1026, 4, 4},
};
const std::size_t g_zefPlcPointTypeTableSize = sizeof(g_zefPlcPointTypeTable) / sizeof(g_zefPlcPointTypeTable[0]);

const ZefPlcPointTypeRow* zefPlcPointTypeOf(int iPointType)
{
    for (const ZefPlcPointTypeRow& row : g_zefPlcPointTypeTable)
        if (row.iPointType == iPointType)
            return &row;
    return nullptr;
}
