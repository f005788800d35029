// What a placed symbol's records say about its connection points and the position of its
// property texts.
#include "ZefRecord.h"

#include "devices/ZefConnDefLineData.h"
#include "devices/ZefConnectionPoint.h"
#include "devices/ZefPropInstPosition.h"

#include <gtest/gtest.h>

// Field 0 packs two values: 266 is 256 + 10, so the flag is set and the kind is 10. The sign of
// field 1 decides visibility: -3 gives line type 3, invisible. Field 2 is the pen, and a record
// that ends early leaves it 0. Among these cases only line type 7 makes the attributes the default
// ones.
TEST(DeviceConnectionRecords, Record852SetsDirectionsFlagAndLine)
{
    struct Case {
        std::vector<std::wstring> fields;
        int iKind;
        bool bFlag;
        int iLineType;
        bool bVisible;
        int iPen;
        bool bDefault;
    };
    const Case cases[] = {
        {{L"266", L"-3", L"2", L"4", L"1"}, 10, true, 3, false, 2, false}, // directions 2 and 8, special
        {{L"8", L"7", L"0", L"0", L"0"}, 8, false, 7, true, 0, true},
        {{L"", L"7"}, 0, false, 7, true, 0, true}, // empty field 0 reads as 0
        {{}, 0, false, 0, true, 0, false},         // no field 0: kind and flag stay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.size());
        ZefConnectionPoint point(L"A1");
        point.readEntry(record(852, c.fields));
        EXPECT_EQ(point.getKind(), c.iKind);
        EXPECT_EQ(point.getFlag(), c.bFlag);
        EXPECT_EQ(point.getLineAttributes().getLineType(), c.iLineType);
        EXPECT_EQ(point.getLineAttributes().getVisibilityFlag(), c.bVisible);
        EXPECT_EQ(point.getLineAttributes().getPenId(), c.iPen);
        EXPECT_EQ(point.getLineAttributes().isDefault(), c.bDefault);
        EXPECT_TRUE(point.isFilled());
        EXPECT_EQ(point.getName(), EString(L"A1"));
    }
}

// Record 206 has no kind field, so its line type stands in field 0 where record 852 has it in
// field 1. The kind 1 and the flag, both from 257 = 256 + 1, must therefore survive in the copy,
// while -4, 6 and 8 replace the line values.
TEST(DeviceConnectionRecords, Record206KeepsNameKindAndFlag)
{
    ZefConnectionPoint point(L"13");
    point.readEntry(record(852, {L"257", L"5", L"1", L"3", L"2"}));
    ZefConnectionPoint copy = point;
    copy.readEntry(record(206, {L"-4", L"6", L"8"}));
    EXPECT_EQ(copy.getName(), EString(L"13"));
    EXPECT_EQ(copy.getKind(), 1);
    EXPECT_TRUE(copy.getFlag());
    EXPECT_EQ(copy.getLineAttributes().getLineType(), 4);
    EXPECT_FALSE(copy.getLineAttributes().getVisibilityFlag());
    EXPECT_EQ(copy.getLineAttributes().getPenId(), 6);
    EXPECT_EQ(copy.getLineAttributes().getPatternLength(), 8);
    EXPECT_EQ(copy.getLineAttributes().getV5LineWidth(), 0); // the default width
}

// A record 28 is accepted even when it holds nothing usable, so acceptance says nothing about what
// was found.
TEST(DeviceConnectionRecords, PositionRecordFindsWhatItHolds)
{
    struct Case {
        std::vector<std::wstring> fields;
        bool bFound;
        bool bOffset;
        bool bAngle;
        bool bJustification;
        bool bSize;
        int iSize;
    };
    // Zero and empty fields both count as not found. One non-zero coordinate is enough for the
    // offset, and a size keeps its sign, as -128 shows.
    const Case cases[] = {
        {{L"0", L"0"}, false, false, false, false, false, 0},
        {{L"40"}, false, false, false, false, false, 0}, // fewer than two fields: nothing
        {{L"0", L"-20"}, true, true, false, false, false, 0},
        {{L"0", L"0", L"1", L"", L"-128"}, true, false, true, false, true, -128},
        {{L"", L"", L"", L"2"}, true, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.size());
        ZefPropInstPosition position;
        ZefEntry entry = record(28, c.fields);
        EXPECT_TRUE(position.addEntry(entry));
        EXPECT_EQ(position.hasBeenFound(), c.bFound);
        EXPECT_EQ(position.isOffsetFound(), c.bOffset);
        EXPECT_EQ(position.isAngleFound(), c.bAngle);
        EXPECT_EQ(position.isJustificationFound(), c.bJustification);
        EXPECT_EQ(position.isSizeFound(), c.bSize);
        EXPECT_EQ(position.getSize(), c.iSize);
    }
    // A scale factor counts as a find by itself, without any record.
    ZefPropInstPosition scaled;
    scaled.setScaleFactor(2.0);
    EXPECT_TRUE(scaled.hasBeenFound());
}

// Without a unit the plain cross-section 31002 is shown; unit 1 switches to 31007. The copy has to
// carry the unit, or it would fall back to 31002.
TEST(DeviceConnectionRecords, LineDataShowsTheCrossSectionWithItsUnit)
{
    ZefConnDefLineData line;
    EXPECT_EQ(line.getCrossSectionPropIdToDisplay(), 31002);
    line.m_iCrossSectionUnit = 1;
    EXPECT_EQ(line.getCrossSectionPropIdToDisplay(), 31007);
    ZefConnDefLineData copy(line);
    EXPECT_EQ(copy.getCrossSectionPropIdToDisplay(), 31007);
    EXPECT_FALSE(copy.m_displayText.containsData());
}
