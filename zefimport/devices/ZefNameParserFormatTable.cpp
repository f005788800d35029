/*
 * Supplies the starting data of the parsers as two constant tables, name formats by kind of parser
 * and hierarchy levels by element id. A caller fetches the row of a kind with zefNameParserFormat
 * and turns it into a vector with zefNameFormatOf, the shape that the ZefLocationBoxNameParser
 * constructor takes. Rows pair a fixed-size array with a count, and only the count tells how much
 * of the array is meant.
 */
#include "devices/ZefNameParserFormatTable.h"

#include "frame/ZefPropertyId.h"

namespace {
using K = ZefNameParserKind;
} // namespace

// The count is written by hand and must equal the ids listed: a smaller one drops the last parts,
// a larger one adds the zeros that fill the rest of the array. The fluid device row uses all 11
// places. An interruption point has only four tag parts, so 2 + 4 gives 6.
const ZefNameParserFormatRow g_zefNameParserFormatTable[] = {
    {K::Device,
     10075,
     {ZefPropertyId::PlantHierarchy, ZefPropertyId::LocationHierarchy, ZefPropertyId::DeviceTagPart1,
      ZefPropertyId::DeviceTagPart2, ZefPropertyId::DeviceTagPart3, ZefPropertyId::DeviceTagPart4,
      ZefPropertyId::DeviceTagPart5, ZefPropertyId::DeviceTagPart6, ZefPropertyId::DeviceTagPart7,
      ZefPropertyId::DeviceTagPart8},
     10},
    {K::FluidDevice,
     10083,
     {ZefPropertyId::PlantHierarchy, ZefPropertyId::LocationHierarchy, ZefPropertyId::FluidStructure,
      ZefPropertyId::DeviceTagPart1, ZefPropertyId::DeviceTagPart2, ZefPropertyId::DeviceTagPart3,
      ZefPropertyId::DeviceTagPart4, ZefPropertyId::DeviceTagPart5, ZefPropertyId::DeviceTagPart6,
      ZefPropertyId::DeviceTagPart7, ZefPropertyId::DeviceTagPart8},
     11},
    {K::Distributor,
     10084,
     {ZefPropertyId::DeviceTagPart1, ZefPropertyId::DeviceTagPart2, ZefPropertyId::DeviceTagPart3,
      ZefPropertyId::DeviceTagPart4, ZefPropertyId::DeviceTagPart5, ZefPropertyId::DeviceTagPart6,
      ZefPropertyId::DeviceTagPart7, ZefPropertyId::DeviceTagPart8},
     8},
    {K::LocationBox, 10082, {ZefPropertyId::PlantHierarchy, ZefPropertyId::LocationHierarchy}, 2},
    {K::Cable, 10081, {}, 0},
    {K::Terminal,
     10079,
     {ZefPropertyId::PlantHierarchy, ZefPropertyId::LocationHierarchy, ZefPropertyId::DeviceTagPart1,
      ZefPropertyId::DeviceTagPart2, ZefPropertyId::DeviceTagPart3, ZefPropertyId::DeviceTagPart4,
      ZefPropertyId::DeviceTagPart5, ZefPropertyId::DeviceTagPart6, ZefPropertyId::DeviceTagPart7,
      ZefPropertyId::DeviceTagPart8},
     10},
    {K::InterruptionPoint,
     10071,
     {ZefPropertyId::PlantHierarchy, ZefPropertyId::LocationHierarchy, ZefPropertyId::DeviceTagPart1,
      ZefPropertyId::DeviceTagPart2, ZefPropertyId::DeviceTagPart3, ZefPropertyId::DeviceTagPart4},
     6},
};
// Computed here because the header declares the array without a length, and sizeof needs the
// complete type.
const std::size_t g_zefNameParserFormatTableSize =
    sizeof(g_zefNameParserFormatTable) / sizeof(g_zefNameParserFormatTable[0]);

const ZefNameParserFormatRow& zefNameParserFormat(ZefNameParserKind kind)
{
    for (std::size_t i = 0; i < g_zefNameParserFormatTableSize; ++i)
        if (g_zefNameParserFormatTable[i].kind == kind)
            return g_zefNameParserFormatTable[i];
    // Row 0 (Device) answers for a kind without a row, so putting another row first changes this
    // fallback.
    return g_zefNameParserFormatTable[0];
}

std::vector<std::uint16_t> zefNameFormatOf(const ZefNameParserFormatRow& row)
{
    // Copies the first count ids; the cable row with count 0 gives an empty vector.
    return std::vector<std::uint16_t>(row.nameFormat, row.nameFormat + row.count);
}

// The location row fills all six level places; in shorter rows the rest are zero, so a reader must
// stop at count.
const ZefParserHierarchyRow g_zefParserHierarchyTable[] = {
    {ZefPropertyId::PlantHierarchy,
     {ZefPropertyId::PlantLevel1, ZefPropertyId::PlantLevel2, ZefPropertyId::PlantLevel3},
     3},
    {ZefPropertyId::LocationHierarchy,
     {ZefPropertyId::LocationLevel1, ZefPropertyId::LocationLevel2, ZefPropertyId::LocationLevel3,
      ZefPropertyId::LocationLevel4, ZefPropertyId::LocationLevel5, ZefPropertyId::LocationLevel6},
     6},
    {ZefPropertyId::FluidPlantHierarchy, {1700}, 1},
};
const std::size_t g_zefParserHierarchyTableSize =
    sizeof(g_zefParserHierarchyTable) / sizeof(g_zefParserHierarchyTable[0]);
