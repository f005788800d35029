// Conversion of old line and text attributes into host values.
#include "document/ZefGraphicalAttributes.h"
#include "document/ZefTextAttributes.h"

#include <corekit/EHostLog.h>
#include <gtest/gtest.h>
#include <projmodel/ConnectionHandle.h>
#include <projstore/EsDatabaseInterface.h>

#include <unistd.h>

#include <cmath>
#include <string>

namespace {
// Expected result wherever a value is left to the layer; the same -16002 comes back as the short
// style id and, further down, as a property text.
constexpr double BY_LAYER = -16002.0;
}

TEST(DocumentAttributes, LineTypeSignDecidesVisibility)
{
    ZefGraphicalAttributes attributes;
    EXPECT_TRUE(attributes.getVisibilityFlag());
    // The sign is split off: -3 is stored as type 3 plus a cleared visibility flag. The flag
    // follows each call, so the later positive 3 shows the line again.
    attributes.setLineType(-3);
    EXPECT_EQ(attributes.getLineType(), 3);
    EXPECT_FALSE(attributes.getVisibilityFlag());
    attributes.setLineType(3);
    EXPECT_TRUE(attributes.getVisibilityFlag());
}

TEST(DocumentAttributes, HostStyleWidthAndFactor)
{
    struct Case {
        int iLineType, iPen, iPattern, iWidth;
        bool bByLayer;
        short sStyle;
        double dWidth, dStyleFactor, dPatternFactor;
    };
    // A pattern length n above 0 gives the factor -4 * n (3 gives -12.0), and 0 leaves it by
    // layer. Line type 7 keeps its style factor by layer even with pattern length 5, while its
    // pattern factor is still -20.0. Pens 1 to 6 pick a width, pens 0 and 8 leave it by layer, and
    // pen 7 with a line width of 20 gives 0.5.
    const Case cases[] = {
        {1, 1, 0, 0, false, 2, 0.13, BY_LAYER, BY_LAYER},
        {2, 2, 1, 0, false, 1, 0.18, -4.0, -4.0},
        {3, 3, 2, 0, false, 5, 0.25, -8.0, -8.0},
        {4, 4, 0, 0, false, 3, 0.35, BY_LAYER, BY_LAYER},
        {5, 5, 0, 0, false, 6, 0.5, BY_LAYER, BY_LAYER},
        {6, 6, 0, 0, false, 4, 0.7, BY_LAYER, BY_LAYER},
        {7, 0, 5, 0, false, 0, BY_LAYER, BY_LAYER, -20.0}, // the default line: no pattern
        {7, 7, 0, 20, false, 0, 0.5, BY_LAYER, BY_LAYER},
        {8, 8, 3, 0, false, -16002, BY_LAYER, -12.0, -12.0},
        {3, 3, 2, 0, true, -16002, BY_LAYER, BY_LAYER, BY_LAYER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.iLineType << " pen " << c.iPen << " by layer " << c.bByLayer);
        ZefGraphicalAttributes attributes;
        attributes.setLineType(c.iLineType);
        attributes.setPenId(c.iPen);
        attributes.setPatternLength(c.iPattern);
        attributes.setLineWidth(c.iWidth);
        // The flags win over the other values: the last row has the inputs of the third, but its
        // 5, 0.25 and -8.0 all turn into the by layer value.
        attributes.setByLayerFlags(c.bByLayer);
        EXPECT_EQ(attributes.getStyleId(), c.sStyle);
        EXPECT_DOUBLE_EQ(attributes.getLineWidth(), c.dWidth);
        EXPECT_DOUBLE_EQ(attributes.getStyleFactor(), c.dStyleFactor);
        EXPECT_DOUBLE_EQ(attributes.getPatternFactor(), c.dPatternFactor);
    }
}

TEST(DocumentAttributes, DefaultIsLineTypeSevenWithPenZero)
{
    ZefGraphicalAttributes attributes;
    // A new object has pen 0 already but not line type 7, so setting the type alone is enough to
    // make it the default line, and any other pen ends that.
    EXPECT_FALSE(attributes.isDefault());
    attributes.setLineType(7);
    EXPECT_TRUE(attributes.isDefault());
    attributes.setPenId(1);
    EXPECT_FALSE(attributes.isDefault());
}

TEST(DocumentAttributes, TakeOverKeepsOwnByLayerFlags)
{
    ZefGraphicalAttributes source;
    source.setLineType(-4);
    source.setPenId(3);
    source.setLayer(310);
    source.setByLayerFlags(true);
    ZefGraphicalAttributes target;
    // Type, visibility, pen and layer are taken over, so the hidden -4 arrives as 4 and invisible.
    // The by layer flags of the target stay as they were; only the copy construction below carries
    // them along.
    target.takeOverValues(source);
    EXPECT_EQ(target.getLineType(), 4);
    EXPECT_FALSE(target.getVisibilityFlag());
    EXPECT_EQ(target.getPenId(), 3);
    EXPECT_EQ(target.getLayer(), 310);
    EXPECT_FALSE(target.isStyleByLayer());
    ZefGraphicalAttributes copy = source;
    EXPECT_TRUE(copy.isWidthByLayer());
}

TEST(DocumentAttributes, TextSizeByteAndHeights)
{
    struct Case {
        int iByte;
        int iSize;
        bool bHidden;
        bool bByLayer;
    };
    const Case cases[] = {{0x83, 125, true, false}, {0, 0, false, true}, {4, 4, false, false}, {-4, 4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iByte);
        ZefTextAttributes attributes;
        // The size is a signed byte: 0x83 is 131 as an int but -125 after the cast, which means
        // size 125, hidden. Without the cast the text would count as visible with size 131. Zero
        // is neither hidden nor a size of its own but selects the height of the layer.
        attributes.setTextSize(static_cast<signed char>(c.iByte));
        EXPECT_EQ(attributes.getTextSize(), c.iSize);
        EXPECT_EQ(attributes.isHidden(), c.bHidden);
        EXPECT_EQ(attributes.isSizeByLayer(), c.bByLayer);
    }

    struct Height {
        int iSize;
        double dHeight;
        double dWidth;
    };
    // The codes do not rise with the height: 8 and 9 are smaller than 2, and 0 and 1 share the
    // height of 9. The widths are no fixed share of the height either (6.65 / 10 is 0.665, 4.674 /
    // 7 about 0.668), so one factor cannot replace them.
    const Height heights[] = {{2, 1.8, 1.2008}, {3, 2.5, 1.672},  {4, 3.5, 2.3294}, {5, 5.0, 3.3288}, {6, 7.0, 4.674},
                              {7, 10.0, 6.65},  {8, 1.55, 1.033}, {9, 1.3, 0.8702}, {1, 1.3, 0.8702}, {0, 1.3, 0.8702}};
    for (const Height& h : heights) {
        SCOPED_TRACE(h.iSize);
        EXPECT_DOUBLE_EQ(ZefTextAttributes::sizeToTextHeight(h.iSize), h.dHeight);
        EXPECT_DOUBLE_EQ(ZefTextAttributes::sizeToCharWidth(h.iSize), h.dWidth);
    }
}

TEST(DocumentAttributes, HostTextHeightByScaleAndLayer)
{
    struct Case {
        double dScale;
        bool bSizeByLayer;
        bool bAllowed;
        double dHeight;
    };
    // Size 4 is 3.5 high, multiplied by the scale, where 0 counts as 1. The layer's height is used
    // only if the flag is set, the caller allows it and the scale changes nothing; with scale 2.0
    // the text needs a height of its own, 2 * 3.5 = 7.0.
    const Case cases[] = {
        {1.0, false, true, 3.5}, {0.0, false, true, 3.5}, {1.0, true, true, BY_LAYER}, {0.0, true, true, BY_LAYER},
        {1.0, true, false, 3.5}, {2.0, true, true, 7.0},  {0.5, false, false, 1.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dScale << " " << c.bSizeByLayer << " " << c.bAllowed);
        ZefTextAttributes attributes;
        attributes.setTextSize(4);
        attributes.setSizeByLayer(c.bSizeByLayer);
        EXPECT_DOUBLE_EQ(attributes.getHostTextHeight(c.dScale, c.bAllowed), c.dHeight);
    }
}

TEST(DocumentAttributes, JustificationCodesAndConversions)
{
    struct Case {
        int iCode;
        int iHost;
    };
    // The tens digit t picks the row and the ones digit u the column: host value = (3 - t) * 3 + u
    // + 1, so 21 gives 3 + 1 + 1 = 5. Codes outside the scheme, here 3 and -1, end at 10 like code
    // 0.
    const Case cases[] = {{30, 1}, {31, 2}, {32, 3}, {20, 4}, {21, 5}, {22, 6}, {10, 7},
                          {11, 8}, {12, 9}, {1, 11}, {2, 12}, {0, 10}, {3, 10}, {-1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iCode);
        ZefTextAttributes attributes;
        attributes.setJustification(c.iCode);
        EXPECT_EQ(attributes.getQ7Justification(), c.iHost);
    }

    ZefTextAttributes attributes;
    attributes.setJustification(1);
    // The shifts move a code without a row (0 to 2) into the row they are named after and keep its
    // column: 1 becomes 21, which is host value 5 instead of 11.
    attributes.shiftJustificationBy20();
    EXPECT_EQ(attributes.getJustification(), 21);
    EXPECT_EQ(attributes.getQ7Justification(), 5);
    attributes.setJustification(2);
    attributes.shiftJustificationBy30();
    EXPECT_EQ(attributes.getJustification(), 32);
    attributes.setJustification(0);
    attributes.shiftJustificationBy10();
    EXPECT_EQ(attributes.getJustification(), 10);

    // Emptied first because the number of assert entries is checked below.
    EHostLog::clear();
    attributes.setJustification(3);
    // A code outside 0 to 2 is left unchanged and leaves exactly one assert entry in the log;
    // execution goes on after it.
    attributes.shiftJustificationBy20();
    EXPECT_EQ(attributes.getJustification(), 3);
    const std::vector<EString> traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    // The entry quotes the condition as it is written in the code, so renaming the member or
    // rewording the condition makes this check fail.
    EXPECT_NE(traces[0].find(L"VEMASSERT ((m_iJustification >= 0) && (m_iJustification <= 2)) failed"), EString::npos);
}

TEST(DocumentAttributes, AngleInRadians)
{
    ZefTextAttributes attributes;
    // Angles are counted in quarter turns: 2 is pi, 1 is pi / 2.
    attributes.setAngle(2);
    EXPECT_NEAR(attributes.getAngleInRadians(), M_PI, 1e-12);
    attributes.setAngle(1);
    EXPECT_NEAR(attributes.getAngleInRadians(), M_PI / 2, 1e-12);
    EXPECT_EQ(ZefTextAttributes().getLayer(), 100);
}

TEST(DocumentAttributes, OntoAConnectionAsTheTextsOfItsProperties)
{
    // The process id keeps test processes running at the same time from using the same file.
    const EString file = EString::fromUtf8(::testing::TempDir() + "attributes_" + std::to_string(::getpid()) + ".q7p");
    const DbDatabaseId db = EsDatabaseInterface::create(file);
    ASSERT_NE(db, DB_ID_NONE);
    ConnectionHandle connection = DMConnection::create(db, false, 2147483647L);
    ZefGraphicalAttributes attributes;
    attributes.setLineType(3);
    attributes.setPenId(7);
    attributes.setLineWidth(20);
    attributes.setPatternLength(2);
    attributes.applyTo(connection);
    // The texts match the results of HostStyleWidthAndFactor: 5 is the style of line type 3, 0.5
    // the width for pen 7 with line width 20, and -8 the factor of pattern length 2. Whole numbers
    // are written without decimals.
    EXPECT_EQ(connection.getPropertyText(EPropDescr(31005, 0)), EString(L"-16002"));
    EXPECT_EQ(connection.getPropertyText(EPropDescr(31015, 0)), EString(L"5"));
    EXPECT_EQ(connection.getPropertyText(EPropDescr(31016, 0)), EString(L"0.5"));
    EXPECT_EQ(connection.getPropertyText(EPropDescr(31018, 0)), EString(L"-8"));
    // Reached even if a comparison above fails, since EXPECT does not leave the test; only the
    // ASSERT does, and then there is no database to remove.
    EsDatabaseInterface::remove(db);
}
