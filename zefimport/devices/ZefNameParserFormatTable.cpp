#include "devices/ZefNameParserFormatTable.h"

namespace {
using K = ZefNameParserKind;
} // namespace

const ZefNameParserFormatRow g_zefNameParserFormatTable[] = {
    {K::Device, 10075, {10002, 10004, 20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}, 10},
    {K::FluidDevice, 10083, {10002, 10004, 10063, 20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}, 11},
    {K::Distributor, 10084, {20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}, 8},
    {K::LocationBox, 10082, {10002, 10004}, 2},
    {K::Cable, 10081, {}, 0},
    {K::Terminal, 10079, {10002, 10004, 20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}, 10},
    {K::InterruptionPoint, 10071, {10002, 10004, 20012, 20013, 20014, 20015}, 6},
};
const std::size_t g_zefNameParserFormatTableSize =
    sizeof(g_zefNameParserFormatTable) / sizeof(g_zefNameParserFormatTable[0]);

const ZefNameParserFormatRow& zefNameParserFormat(ZefNameParserKind kind)
{
    for (std::size_t i = 0; i < g_zefNameParserFormatTableSize; ++i)
        if (g_zefNameParserFormatTable[i].kind == kind)
            return g_zefNameParserFormatTable[i];
    return g_zefNameParserFormatTable[0];
}

std::vector<std::uint16_t> zefNameFormatOf(const ZefNameParserFormatRow& row)
{
    return std::vector<std::uint16_t>(row.nameFormat, row.nameFormat + row.count);
}

const ZefParserHierarchyRow g_zefParserHierarchyTable[] = {
    {10002, {1100, 1101, 1102}, 3},
    {10004, {1200, 1201, 1202, 1203, 1204, 1205}, 6},
    {10005, {1700}, 1},
};
const std::size_t g_zefParserHierarchyTableSize =
    sizeof(g_zefParserHierarchyTable) / sizeof(g_zefParserHierarchyTable[0]);
