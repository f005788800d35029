// Page sizes and the conversion of old drawing coordinates (0.025 mm, y downwards from the
// top of the page) into host millimetres.
#include "DocumentSupport.h"

#include "document/ZefPageFormatTable.h"

#include <gtest/gtest.h>

using namespace zefdoc;

TEST(DocumentPageFormat, TableHoldsTheNineFormatsAndAnyOtherCharacterGivesTheDefaultSize)
{
    EXPECT_EQ(ZefPageFormatTable::getRowCount(), 9);
    struct Case {
        wchar_t cFormat;
        double dWidth;
        double dHeight;
    };
    // The first nine rows are the table's own formats. The last three characters are not in it and
    // get 399.25 x 271.5; the lookup minds case, so 'p' does not find the upright 'P'.
    const Case cases[] = {
        {L'1', 841.0, 594.0}, {L'2', 594.0, 420.0},  {L'3', 420.0, 297.0},  {L'4', 297.0, 210.0},
        {L'B', 431.8, 279.4}, {L'C', 558.8, 431.8},  {L'D', 863.6, 558.8},  {L'L', 355.6, 215.9},
        {L'P', 210.0, 297.0}, {L'0', 399.25, 271.5}, {L'A', 399.25, 271.5}, {L'p', 399.25, 271.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.cFormat)));
        TestDocument document;
        document.setFormatCharacter(c.cFormat);
        EXPECT_DOUBLE_EQ(document.getPageXSize(), c.dWidth);
        EXPECT_DOUBLE_EQ(document.getPageYSize(), c.dHeight);
    }
}

TEST(DocumentPageFormat, NewDocumentHasFormatZero)
{
    TestDocument document;
    // '0' is not a row of the table, so a document whose format was never set has the default
    // size.
    EXPECT_EQ(document.getFormatCharacter(), L'0');
    EXPECT_DOUBLE_EQ(document.getPageYSize(), 271.5);
}

TEST(DocumentCoordinates, PagePositionByFormatScaleAndPoint)
{
    struct Case {
        wchar_t cFormat;
        double dScale;
        double x, y;   // old units
        double mx, my; // millimetres
    };
    // x = old x * 0.025 * scale and y = (page height - old y * 0.025) * scale, with scale 0 taken
    // as 1. The page height is scaled too: format '1' at 0.5 gives (594 - 1) * 0.5 = 296.5.
    const Case cases[] = {
        {L'4', 0.0, 400, 40, 10.0, 209.0},
        {L'4', 1.0, 400, 40, 10.0, 209.0},
        {L'4', 2.0, 400, 40, 20.0, 418.0}, // 2 * 210 - 2 * 1
        {L'0', 1.0, 0, 0, 0.0, 271.5},
        {L'P', 1.0, 4000, 4000, 100.0, 197.0},
        {L'1', 0.5, 40, 40, 0.5, 296.5},
        // Points left of and above the page stay there.
        {L'4', 1.0, -40, -40, -1.0, 211.0},
        {L'4', 2.0, -400, 0, -20.0, 420.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << static_cast<char>(c.cFormat) << " scale " << c.dScale << " ("
                                        << c.x << ", " << c.y << ")");
        TestDocument document;
        document.setFormatCharacter(c.cFormat);
        document.setScale(c.dScale);
        const EPoint p = document.pagePosition(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.getX(), c.mx);
        EXPECT_DOUBLE_EQ(p.getY(), c.my);
    }
}

TEST(DocumentCoordinates, RelativePointsAreScaledUnlessTheScaleIsZero)
{
    EPoint p;
    // The static form knows no document and so no scale: 40 units are 1 mm. A relative point only
    // changes the sign of y; no page height is added.
    ZefBaseDocument::s_computeRelativePoint(40, 40, p);
    EXPECT_EQ(p, EPoint(1.0, -1.0));

    struct Case {
        double dScale;
        int x, y;
        EPoint expected;
    };
    // Scale 0 gives the same result as scale 1, not a point collapsed to the origin. For (-80,
    // 120) both signs matter: -80 * 0.025 = -2.0, and 120 downwards becomes -3.0.
    const Case cases[] = {
        {2.0, 40, 40, EPoint(2.0, -2.0)},
        {0.0, 40, 40, EPoint(1.0, -1.0)},
        {1.0, -80, 120, EPoint(-2.0, -3.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dScale);
        TestDocument document;
        document.setScale(c.dScale);
        document.computeRelativePoint(c.x, c.y, p);
        EXPECT_EQ(p, c.expected);
    }
}

// Before, a component 1 mm left of the origin was converted from its unsigned bits and
// landed about 107 km to the right of the page.
TEST(DocumentCoordinates, ComponentPositionsStaySignedInMillimetres)
{
    struct Case {
        int x, y;
        double mx, my;
    };
    // Format '4' is 210 mm high, so y = -40 lies 1 mm above the top edge at 210 + 1 = 211.
    const Case cases[] = {
        {-40, 0, -1.0, 210.0},
        {0, -40, 0.0, 211.0},
        {-40, -40, -1.0, 211.0},
        {400, 40, 10.0, 209.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        TestDocument document;
        document.setFormatCharacter(L'4');
        TestPlacedComponent component(&document, false);
        ZefEntry entry = record(850, {std::to_wstring(c.x), std::to_wstring(c.y), L"0", L"0", L"-400", L"0"});
        // Stops here on failure, because the position checked below comes from this record.
        ASSERT_TRUE(component.addEntry(entry));
        EPoint p;
        document.computeSzPos(component, p);
        EXPECT_DOUBLE_EQ(p.getX(), c.mx);
        EXPECT_DOUBLE_EQ(p.getY(), c.my);
        // The stored bits stay available unsigned for the callers that compare them so.
        EXPECT_EQ(component.xPos(), static_cast<unsigned int>(c.x));
    }
}

TEST(DocumentCoordinates, ComponentRecordReadsOnlyTheValuesItHas)
{
    TestDocument document;
    TestPlacedComponent component(&document, false);
    // The six values are x, y, symbol file, component type, symbol number and angle. They all
    // differ, so a value read from the wrong place would show.
    ZefEntry full = record(850, {L"10", L"20", L"3", L"120", L"-288", L"2"});
    component.addEntry(full);
    // With four values the record replaces only the first four members. The number and the angle
    // must not fall back to 0, so a reader has to check how many values there are before it stores
    // the fifth and sixth.
    ZefEntry shortRecord = record(850, {L"30", L"40", L"9", L"99"});
    component.addEntry(shortRecord);
    EXPECT_EQ(component.getSignedXPos(), 30);
    EXPECT_EQ(component.getSignedYPos(), 40);
    EXPECT_EQ(component.getSymbolFile(), 9);
    EXPECT_EQ(component.getBauteilTyp(), 99);
    EXPECT_EQ(component.getSchaltzeichenNummer(), -288); // kept from the first record
    EXPECT_EQ(component.getSymbolWinkel(), 2);
}
