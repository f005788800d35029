/*
 * Translates old page types to host page types by scanning a constant table.
 */
#include "project/ZefPageTypeTable.h"

const ZefPageTypeRow g_zefPageTypeTable[] = {
    {1, 1},   {14, 1}, {2, 7},  {15, 7}, {100, 7}, {101, 7}, {102, 7}, {103, 7}, {3, 9},   {4, 12},  {5, 10},
    {6, 11},  {7, 22}, {8, 13}, {9, 8},  {10, 14}, {12, 31}, {24, 31}, {13, 21}, {16, 15}, {17, 17}, {18, 3},
    {19, 30}, {20, 2}, {21, 5}, {26, 5}, {22, 34}, {23, 19}, {25, 35}, {27, 4},  {28, 25},
};

// Counted here because the header declares the array without its bound.
const std::size_t g_zefPageTypeTableSize = sizeof(g_zefPageTypeTable) / sizeof(g_zefPageTypeTable[0]);

unsigned char zefLookupHostPageType(unsigned oldType)
{
    // The rows are not sorted by old type (24 stands before 13), so a binary search would miss
    // some.
    for (std::size_t i = 0; i < g_zefPageTypeTableSize; ++i)
        if (g_zefPageTypeTable[i].oldType == oldType)
            return g_zefPageTypeTable[i].hostType;
    return 0;
}
