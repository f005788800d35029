/*
 * Classifies old symbol numbers of routing points by a search through a small table of ranges.
 */
#include "devices/ZefRoutingSymbolTable.h"

namespace {
using K = ZefRoutingKind;
} // namespace

const ZefRoutingRangeRow g_zefRoutingRangeTable[] = {
    {K::Angle, -283, -280, 0},       {K::Branch, -259, -256, -327},   {K::Branch, -263, -260, -326},
    {K::Branch, -267, -264, -325},   {K::Branch, -271, -268, -324},   {K::Branch, -296, -293, 0},
    {K::Crossing, -279, -272, -328}, {K::Crossing, -292, -292, -328},
};
const std::size_t g_zefRoutingRangeTableSize = sizeof(g_zefRoutingRangeTable) / sizeof(g_zefRoutingRangeTable[0]);

const ZefRoutingRangeRow* zefRoutingRangeOf(int iNumber)
{
    // Both ends belong to a range and no two ranges overlap, so row order does not matter: -293 is
    // a branch, -292 a crossing.
    for (std::size_t i = 0; i < g_zefRoutingRangeTableSize; ++i)
        if (iNumber >= g_zefRoutingRangeTable[i].iFrom && iNumber <= g_zefRoutingRangeTable[i].iTo)
            return &g_zefRoutingRangeTable[i];
    return nullptr;
}
