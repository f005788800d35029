// The constant tables of the device tags: parser formats and cable name rules.
#include <gtest/gtest.h>

#include "devices/ZefCableNameRuleTable.h"
#include "devices/ZefNameParserFormatTable.h"

#include <vector>

TEST(DeviceTables, NameParserFormats)
{
    // The rows are fetched by kind below, so this count is what notices a row that is added or
    // dropped.
    ASSERT_EQ(g_zefNameParserFormatTableSize, 7u);
    typedef std::vector<std::uint16_t> Ids;
    const ZefNameParserFormatRow& device = zefNameParserFormat(ZefNameParserKind::Device);
    EXPECT_EQ(device.objectType, 10075);
    EXPECT_EQ(zefNameFormatOf(device), (Ids{10002, 10004, 20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}));
    const ZefNameParserFormatRow& fluid = zefNameParserFormat(ZefNameParserKind::FluidDevice);
    EXPECT_EQ(fluid.objectType, 10083);
    EXPECT_EQ(zefNameFormatOf(fluid).size(), 11u);
    // One id more than the ten of the device format: 10063 comes third, where the device format
    // already has 20012.
    EXPECT_EQ(zefNameFormatOf(fluid)[2], 10063);
    // The format starts with an own part and not with 10002 or 10004, so a distributor tag that
    // names a plant is refused.
    EXPECT_EQ(zefNameFormatOf(zefNameParserFormat(ZefNameParserKind::Distributor)).front(), 20012);
    EXPECT_EQ(zefNameFormatOf(zefNameParserFormat(ZefNameParserKind::LocationBox)), (Ids{10002, 10004}));
    const ZefNameParserFormatRow& cable = zefNameParserFormat(ZefNameParserKind::Cable);
    EXPECT_EQ(cable.objectType, 10081);
    EXPECT_EQ(cable.count, 0) << "the cable parser keeps the host's default";
    EXPECT_EQ(zefNameParserFormat(ZefNameParserKind::Terminal).objectType, 10079);
    const ZefNameParserFormatRow& ip = zefNameParserFormat(ZefNameParserKind::InterruptionPoint);
    EXPECT_EQ(ip.objectType, 10071);
    EXPECT_EQ(zefNameFormatOf(ip), (Ids{10002, 10004, 20012, 20013, 20014, 20015}));
}

TEST(DeviceTables, ParserHierarchyLevels)
{
    // An ASSERT, because the lines below index rows 0 to 2 and would read past a shorter table.
    ASSERT_EQ(g_zefParserHierarchyTableSize, 3u);
    EXPECT_EQ(g_zefParserHierarchyTable[0].elementId, 10002);
    EXPECT_EQ(g_zefParserHierarchyTable[0].count, 3);
    // The last of three plant levels, which start at 1100. A fourth plant part, as in
    // "=A=B=C=D-K1", has no level left and the tag is refused.
    EXPECT_EQ(g_zefParserHierarchyTable[0].levels[2], 1102);
    EXPECT_EQ(g_zefParserHierarchyTable[1].elementId, 10004);
    EXPECT_EQ(g_zefParserHierarchyTable[1].count, 6);
    EXPECT_EQ(g_zefParserHierarchyTable[1].levels[5], 1205);
    EXPECT_EQ(g_zefParserHierarchyTable[2].elementId, 10005);
    EXPECT_EQ(g_zefParserHierarchyTable[2].levels[0], 1700);
}

TEST(DeviceTables, CableNameRules)
{
    ASSERT_EQ(g_zefCableNameRuleTableSize, 11u);
    struct Case {
        int format;
        ZefCableNameRule rule;
    };
    // Formats 3 and 7 share one destination rule and 6 has the other. 42 lies beyond the eleven
    // rows, so it pins the fallback: an unknown format switches the mode off.
    const Case cases[] = {
        {0, ZefCableNameRule::ModeOff},           {1, ZefCableNameRule::ReportAndModeOff},
        {2, ZefCableNameRule::ReportAndModeOff},  {3, ZefCableNameRule::DestinationsKind1},
        {6, ZefCableNameRule::DestinationsKind2}, {7, ZefCableNameRule::DestinationsKind1},
        {9, ZefCableNameRule::ModeOff},           {10, ZefCableNameRule::ModeOff},
        {42, ZefCableNameRule::ModeOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(zefCableNameRule(c.format), c.rule);
    }
}
