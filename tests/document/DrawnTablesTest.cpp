// The two constant tables of the drawn content: the layout numbers of special
// texts on forms and the text offsets of connection designations.
#include "document/ZefConnectionDesignationOffsets.h"
#include "document/ZefFormLayoutValues.h"
#include "document/ZefSonderTextLayoutTable.h"

#include <gtest/gtest.h>

#include <set>

// Four angles times three justifications give the twelve rows. Each is fetched by its pair, and
// the pair is read back from the row to show that the lookup did not answer with another one.
TEST(DrawnTables, DesignationOffsetTableHasTwelveRowsInAngleJustificationOrder)
{
    ASSERT_EQ(g_designationTextOffsetCount, 12);
    struct Case {
        int angle, j;
        double dx, dy;
        int attachment;
    };
    const Case cases[] = {
        {0, 0, 1.0, 0.5, 10},  {0, 1, 0.0, 0.5, 11},  {0, 2, -0.5, 0.5, 12},  {1, 0, 0.0, 0.0, 1},
        {1, 1, -0.5, 0.0, 11}, {1, 2, -0.5, 0.0, 12}, {2, 0, -1.0, -0.5, 10}, {2, 1, 0.0, -0.5, 11},
        {2, 2, 1.0, -0.5, 12}, {3, 0, 0.5, -0.5, 10}, {3, 1, 0.5, 0.0, 11},   {3, 2, 0.0, 0.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " justification " << c.j);
        const ZefDesignationTextOffset& row = findDesignationTextOffset(c.angle, c.j);
        EXPECT_EQ(row.angle, c.angle);
        EXPECT_EQ(row.justification, c.j);
        EXPECT_DOUBLE_EQ(row.dx, c.dx);
        EXPECT_DOUBLE_EQ(row.dy, c.dy);
        EXPECT_EQ(row.attachment, c.attachment);
    }
}

// The lookup returns a reference and has no way to report a miss, so it maps any input to a row.
// The angle wraps around by 4, also for negative values: 9 becomes 1 and -1 becomes 3. A
// justification outside 0 to 2 is read as 0, so (9, 99) gives row (1, 0).
TEST(DrawnTables, DesignationOffsetOutsideTheTableStaysInside)
{
    struct Case {
        int angle, j;
        int expAngle, expJ;
    };
    const Case cases[] = {{4, 1, 0, 1}, {-1, 2, 3, 2}, {7, 0, 3, 0}, {0, 3, 0, 0}, {2, -1, 2, 0}, {9, 99, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " justification " << c.j);
        const ZefDesignationTextOffset& row = findDesignationTextOffset(c.angle, c.j);
        EXPECT_EQ(row.angle, c.expAngle);
        EXPECT_EQ(row.justification, c.expJ);
    }
}

// Numbers are collected in a set, so a number entered twice makes the set smaller than the row
// count. The lookup goes by number alone and could not tell two such rows apart.
TEST(DrawnTables, LayoutNumberTableHoldsSeventyFiveDistinctNumbers)
{
    ASSERT_EQ(g_layoutNumberRowCount, 75);
    std::set<int> numbers;
    for (int i = 0; i < g_layoutNumberRowCount; ++i)
        numbers.insert(g_layoutNumberRows[i].number);
    EXPECT_EQ(numbers.size(), 75u);
    // An unknown number answers null, so callers have to test the pointer before using the row.
    EXPECT_EQ(findLayoutNumberRow(-1403), nullptr); // a placeholder, not a layout value
    EXPECT_EQ(findLayoutNumberRow(-2500), nullptr); // corner text, handled apart
}

TEST(DrawnTables, LayoutNumberSampleRows)
{
    using T = ZefLayoutTarget;
    struct Case {
        int number;
        T target;
        double factor;
        int index;
        unsigned flags;
        bool handled;
    };
    // Factor 0.1 turns tenths into millimetres, and index picks the column for the column rows.
    // Flags can be combined, as for -2680. handled false marks numbers whose text is still drawn
    // after its value or position has been taken.
    const Case cases[] = {
        {-2882, T::HeightValue, 0.1, 0, 0, true},
        {-2380, T::HeightValue, 1.0, 0, 0, true},
        {-1982, T::HeightColumnStepDirection, 0.1, 0, 0, true},
        {-2381, T::NumberValue, 1.0, 0, 0, true},
        {-2382, T::TableDirectionFromZero, 1.0, 0, 0, true},
        {-2684, T::TableDirection, 1.0, 0, 0, true},
        {-1479, T::None, 1.0, 0, 0, true},
        {-2782, T::FirstSize, 0.1, 0, ZefLayoutDirectValues, true},
        {-2680, T::FirstCount, 1.0, 0, ZefLayoutDirectValues | ZefLayoutFirstCountFixed, true},
        {-2608, T::NoTableHeader, 1.0, 0, 0, false},
        {-2582, T::SecondCount, 2.0, 0, ZefLayoutSecondValues, true},
        {-1385, T::TableDirectionFromZero, 1.0, 0, ZefLayoutDirectValues, true},
        {-1904, T::TableStart, 1.0, 0, 0, false},
        {-1838, T::XOrigin, 1.0, 0, ZefLayoutPositions, false},
        {-1831, T::YOrigin, 1.0, 0, ZefLayoutPositions, false},
        {-1490, T::ColumnSize, 0.1, 3, ZefLayoutColumnValues, true},
        {-1484, T::ColumnSize, 0.1, 0, ZefLayoutColumnValues, true},
        {-1487, T::ColumnCount, 1.0, 2, ZefLayoutColumnValues, true},
        {-1400, T::TextSizeValue, 0.1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "number " << c.number);
        const ZefLayoutNumberRow* row = findLayoutNumberRow(c.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->target, c.target);
        EXPECT_DOUBLE_EQ(row->factor, c.factor);
        EXPECT_EQ(row->index, c.index);
        EXPECT_EQ(row->flags, c.flags);
        EXPECT_EQ(row->handled, c.handled);
    }
}

namespace {
// Sets the whole and the decimal value alike, so a row finds its number whichever of the two it
// reads. The second value stays unset.
ZefFormLayoutValues::Reading whole(long v)
{
    ZefFormLayoutValues::Reading r;
    r.whole = v;
    r.decimal = double(v);
    return r;
}
// Stands for a text that holds no number.
ZefFormLayoutValues::Reading nothing() { return {}; }
}

TEST(DrawnTables, LayoutValuesWrittenByNumbers)
{
    struct Case {
        const char* what;
        int number;
        ZefFormLayoutValues::Reading value;
        int documentType;
        bool handled;
        int firstCount, secondCount, tableDirection;
        double height, columnStep, firstSize, textSize;
        bool direct, second, fixed, noHeader;
    };
    // Traced for -1982 with 50: 50 * 0.1 = 5 goes into both height and column step, and a value
    // other than 0 sets the direction to 1. The "from zero" numbers work the other way round: 0
    // gives 1 and 5 gives 0. A number without a value still sets its flag, and -1406 is the case
    // where the document type decides.
    const Case cases[] = {
        {"first count 12 given directly", -2781, whole(12), 0, true, 12, 0, 0, 0, 0, 0, 0, true, false, false, false},
        {"first count fixed", -2680, whole(3), 0, true, 3, 0, 0, 0, 0, 0, 0, true, false, true, false},
        {"second count doubled", -2582, whole(4), 0, true, 0, 8, 0, 0, 0, 0, 0, false, true, false, false},
        {"direction from zero", -2584, whole(0), 0, true, 0, 0, 1, 0, 0, 0, 0, false, true, false, false},
        {"direction from non-zero", -1385, whole(5), 0, true, 0, 0, 0, 0, 0, 0, 0, true, false, false, false},
        {"height in tenths", -2882, whole(45), 0, true, 0, 0, 0, 4.5, 0, 0, 0, false, false, false, false},
        {"height in millimetres", -2380, whole(45), 0, true, 0, 0, 0, 45, 0, 0, 0, false, false, false, false},
        {"height, column step and direction", -1982, whole(50), 0, true, 0, 0, 1, 5, 5, 0, 0, false, false, false,
         false},
        {"first size in tenths", -2782, whole(70), 0, true, 0, 0, 0, 0, 0, 7, 0, true, false, false, false},
        {"no value still handled", -2781, nothing(), 0, true, 0, 0, 0, 0, 0, 0, 0, true, false, false, false},
        {"no table header is drawn", -2608, nothing(), 0, false, 0, 0, 0, 0, 0, 0, 0, false, false, false, true},
        {"text size in tenths, drawn", -1400, whole(25), 0, false, 0, 0, 0, 0, 0, 0, 2.5, false, false, false, false},
        {"-1406 dropped on type 15", -1406, nothing(), 15, true, 0, 0, 0, 0, 0, 0, 0, false, false, false, false},
        {"-1406 dropped on type 23", -1406, nothing(), 23, true, 0, 0, 0, 0, 0, 0, 0, false, false, false, false},
        {"-1406 drawn on type 9", -1406, nothing(), 9, false, 0, 0, 0, 0, 0, 0, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZefLayoutNumberRow* row = findLayoutNumberRow(c.number);
        ASSERT_NE(row, nullptr);
        // A new object for each case, because apply() adds to what earlier numbers have left. The
        // fields a case does not name must keep their starting values.
        ZefFormLayoutValues v;
        EXPECT_EQ(v.apply(*row, c.value, 0.0, 0.0, c.documentType), c.handled);
        EXPECT_EQ(v.m_iFirstCount, c.firstCount);
        EXPECT_EQ(v.m_iSecondCount, c.secondCount);
        EXPECT_EQ(v.m_iTableDirection, c.tableDirection);
        EXPECT_DOUBLE_EQ(v.m_dHeightValue, c.height);
        EXPECT_DOUBLE_EQ(v.m_dColumnStep, c.columnStep);
        EXPECT_DOUBLE_EQ(v.m_dFirstSize, c.firstSize);
        EXPECT_DOUBLE_EQ(v.m_dTextSizeValue, c.textSize);
        EXPECT_EQ(v.m_bDirectValuesGiven, c.direct);
        EXPECT_EQ(v.m_bSecondValuesGiven, c.second);
        EXPECT_EQ(v.m_bFirstCountFixed, c.fixed);
        EXPECT_EQ(v.m_bNoTableHeader, c.noHeader);
    }
}

// -1981 derives the number from its own x, the x of the table start and the column step. The start
// and the step therefore have to be applied before it.
TEST(DrawnTables, NumberFromColumnStepNeedsAStep)
{
    // Before, a form without a -1982 text divided by a zero column step.
    ZefFormLayoutValues v;
    // Set to something other than the starting value, so that leaving it alone can be told from
    // writing 0.
    v.m_iNumberValue = 7;
    const ZefLayoutNumberRow* start = findLayoutNumberRow(-1904);
    const ZefLayoutNumberRow* count = findLayoutNumberRow(-1981);
    const ZefLayoutNumberRow* step = findLayoutNumberRow(-1982);
    ASSERT_TRUE(start && count && step);
    EXPECT_FALSE(v.apply(*start, nothing(), 20.0, 100.0, 0));
    EXPECT_TRUE(v.apply(*count, nothing(), 95.0, 100.0, 0));
    EXPECT_EQ(v.m_iNumberValue, 7) << "a column step of 0 leaves the number value as it is";
    // 250 tenths make a step of 25 mm. The count is then applied again, since it is not worked out
    // anew when the step changes.
    EXPECT_TRUE(v.apply(*step, whole(250), 0.0, 0.0, 0)); // 25 mm
    EXPECT_TRUE(v.apply(*count, nothing(), 95.0, 100.0, 0));
    EXPECT_EQ(v.m_iNumberValue, 3) << "(95 - 20) / 25";
}

// Text i stands at (10 * (i + 1), i + 1), so each result shows which texts went into it. -1881 at
// (40, 4) counts twice: its x goes off the second size, its y off the y position.
TEST(DrawnTables, PositionNumbersAddUpWhereTheTextsStand)
{
    ZefFormLayoutValues v;
    const int numbers[] = {-1885, -1884, -1883, -1881, -1880, -1838, -1831};
    const bool handled[] = {true, true, true, true, true, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v.apply(*findLayoutNumberRow(numbers[i]), nothing(), 10.0 * (i + 1), 1.0 * (i + 1), 0), handled[i]);
    // The x origin is the sixth text and comes after the positions it shifts, yet 10 - 60 = -50 is
    // right: each text adds or takes away its share, so the order does not matter.
    EXPECT_DOUBLE_EQ(v.m_dFirstXPos, 10.0 - 60.0);
    EXPECT_DOUBLE_EQ(v.m_dSecondXPos, 20.0 - 60.0);
    EXPECT_DOUBLE_EQ(v.m_dFirstSize, -3.0 + 7.0);
    EXPECT_DOUBLE_EQ(v.m_dSecondSize, -40.0 + 50.0);
    EXPECT_DOUBLE_EQ(v.m_dYPos, -4.0 + 7.0);
    EXPECT_TRUE(v.m_bPositionsGiven);
}

// The second value of -1782 is the first row. Applying the number again without one sets the row
// back to 1 instead of keeping the 4 from before.
TEST(DrawnTables, HeightAndFirstRow)
{
    ZefFormLayoutValues v;
    ZefFormLayoutValues::Reading r = whole(30);
    r.secondWhole = 4;
    EXPECT_TRUE(v.apply(*findLayoutNumberRow(-1782), r, 0, 0, 0));
    EXPECT_DOUBLE_EQ(v.m_dHeightValue, 3.0);
    EXPECT_EQ(v.m_iFirstRow, 4);
    EXPECT_TRUE(v.apply(*findLayoutNumberRow(-1782), whole(50), 0, 0, 0));
    EXPECT_EQ(v.m_iFirstRow, 1) << "without a second value the first row is 1";
}

// Corner texts work in pairs: the first one is remembered and drawn, the second one is dropped and
// leaves the distance between the two.
TEST(DrawnTables, CornerTextsStoreTheirDistance)
{
    ZefFormLayoutValues v;
    EXPECT_FALSE(v.applyCornerText(-2500, 10.0, 20.0)) << "the first corner text is drawn";
    EXPECT_TRUE(v.applyCornerText(-2502, 40.0, 25.0));
    // Second text minus first: 40 - 10 = 30 across and 25 - 20 = 5 up.
    EXPECT_DOUBLE_EQ(v.m_dFirstCornerX, 30.0);
    EXPECT_DOUBLE_EQ(v.m_dFirstCornerY, 5.0);
    // The pair above is complete, so -2501 counts as a first text again. The same number a second
    // time then completes its pair.
    EXPECT_FALSE(v.applyCornerText(-2501, 0, 0));
    EXPECT_TRUE(v.applyCornerText(-2501, 0, 0));
    EXPECT_FALSE(v.applyCornerText(-2505, 1.0, 2.0));
    EXPECT_TRUE(v.applyCornerText(-2504, 3.0, 2.0));
    // -2505 and -2504 fill the second corner, 3 - 1 = 2, here with the higher number last.
    EXPECT_DOUBLE_EQ(v.m_dSecondCornerX, 2.0);
    // A number that is no corner text answers false, just like a first corner text, so the caller
    // goes on to draw it.
    EXPECT_FALSE(v.applyCornerText(-1403, 0, 0));
}
