// The constant tables of the symbol-library import: each checked for its size, a few rows
// against their source and the answer for values without a row.

#include "symbols/V5DerivedSymbolTable.h"
#include "symbols/V5PropertyTextTable.h"
#include "symbols/V5SymbolHostTypeTable.h"
#include "symbols/V5SymbolKindTable.h"
#include "symbols/V5SymbolLayerTable.h"
#include "symbols/V5TermTextStyleTable.h"
#include "symbols/V5TerminalOrderTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A kind without a row is answered with type 7 instead of an error, so the cases may reach outside
// the table. Kinds 2 to 27 are 26 numbers, the same as the row count, and 1 and 28 just beyond
// them both give 7.
TEST(SymbolTables, StandardLibraryKindGivesSymbolType)
{
    EXPECT_EQ(g_v5SymbolKindTableSize, 26u);
    const int cases[][2] = {{2, 1},
                            {3, 0},
                            {9, 13},
                            {12, 19},
                            {24, 18},
                            {25, 4},
                            {27, 28},
                            // kinds without a row
                            {1, 7},
                            {0, 7},
                            {28, 7},
                            {-1, 7}};
    for (const auto& c : cases) {
        // Without the trace a failure would show only the expression c[0], not which kind of the
        // list it was.
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(zefLookupStandardSymbolType(c[0]), c[1]);
    }
}

// Types without a row get layer 300. Type 7, the answer for an unknown kind, is one of them, so
// kind 28 leads to type 7 and from there to layer 300.
TEST(SymbolTables, SymbolTypeGivesDefaultLayer)
{
    EXPECT_EQ(g_v5SymbolLayerTableSize, 23u);
    const int cases[][2] = {{0, 311},
                            {29, 311},
                            {2, 302},
                            {4, 303},
                            {20, 301},
                            {6, 312},
                            {19, 314},
                            {22, 309},
                            // types without a row
                            {7, 300},
                            {12, 300},
                            {16, 300},
                            {23, 300},
                            {30, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(zefLookupSymbolLayer(static_cast<V5SymbolType>(c[0])), c[1]);
    }
}

TEST(SymbolTables, SymbolTypeGivesHostTypeAndExtras)
{
    EXPECT_EQ(g_v5SymbolHostTypeTableSize, 25u);
    // insert() reports false in second for a value already present, so a symbol type that occurs
    // in two rows fails here. The lookup returns a single row and could not answer with both.
    std::set<int> seen;
    for (std::size_t i = 0; i < g_v5SymbolHostTypeTableSize; ++i)
        EXPECT_TRUE(seen.insert(g_v5SymbolHostTypeTable[i].symbolType).second);
    // This lookup returns a reference, so there is no null to test for: a type without a row gets
    // the shared default row.
    const V5SymbolHostTypeRow& four = zefLookupSymbolHostType(static_cast<V5SymbolType>(4));
    EXPECT_EQ(four.hostType, 1);
    EXPECT_EQ(four.placementType, 2);
    EXPECT_EQ(four.tag[0], 300);
    EXPECT_TRUE(four.adjustTerminals);
    const V5SymbolHostTypeRow& six = zefLookupSymbolHostType(static_cast<V5SymbolType>(6));
    EXPECT_EQ(six.stdTagCode, -198);
    const V5SymbolHostTypeRow& nineteen = zefLookupSymbolHostType(static_cast<V5SymbolType>(19));
    EXPECT_EQ(nineteen.hostType, 10);
    EXPECT_EQ(nineteen.stdTagCode, kStdTagComponentFlag);
    EXPECT_TRUE(nineteen.cableData);
    EXPECT_EQ(zefLookupSymbolHostType(static_cast<V5SymbolType>(24)).hostType, kHostTypeNotSet);
    for (int type : {7, 9, 10, 11, 12, 23}) {
        SCOPED_TRACE(type);
        const V5SymbolHostTypeRow& row = zefLookupSymbolHostType(static_cast<V5SymbolType>(type));
        // Comparing addresses shows that the default row itself came back. Equal values would not
        // prove it, since the row of type 4 also has host type 1.
        EXPECT_EQ(&row, &g_v5SymbolHostTypeDefaultRow);
        EXPECT_EQ(row.hostType, 1);
        EXPECT_EQ(row.placementType, kPlacementOrdinary);
    }
    EXPECT_EQ(g_v5SymbolNumberTypeTableSize, 8u);
    // The number has to match exactly: 70 gives 2 although its neighbours 69 and 71 give 20 and 4.
    const int numbers[][2] = {{15, 14}, {64, 17}, {69, 20}, {71, 4}, {70, 2}, {0, 2}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(zefLookupHostTypeByNumber(c[0]), c[1]);
    }
}

TEST(SymbolTables, VariantNumberGivesTerminalOrder)
{
    EXPECT_EQ(g_v5TerminalOrderTableSize, 8u);
    const V5TerminalOrderRow* zero = zefLookupTerminalOrder(0);
    ASSERT_NE(zero, nullptr);
    // Variants 0 and 5 are opposite in all three flags, so a flag stuck at one value fails for one
    // of them.
    EXPECT_TRUE(zero->xFirst && zero->firstAscending && !zero->secondAscending);
    const V5TerminalOrderRow* five = zefLookupTerminalOrder(5);
    ASSERT_NE(five, nullptr);
    EXPECT_TRUE(!five->xFirst && !five->firstAscending && five->secondAscending);
    EXPECT_EQ(zefLookupTerminalOrder(8), nullptr);
    // The cast wraps -1 to 255, which lies far beyond the eight rows and gives null just as 8
    // does.
    EXPECT_EQ(zefLookupTerminalOrder(static_cast<unsigned char>(-1)), nullptr);
}

TEST(SymbolTables, SymbolTypeGivesConnectionTextStyle)
{
    EXPECT_EQ(g_v5TermTextStyleTableSize, 14u);
    const V5TermTextStyleRow* p = zefLookupTermTextStyle(static_cast<V5SymbolType>(18));
    // A type without a row gives null here, not a default row, so the assertion must end the test
    // before the pointer is read.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->flagP && !p->flagS && !p->invisible);
    const V5TermTextStyleRow* s = zefLookupTermTextStyle(static_cast<V5SymbolType>(19));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(!s->flagP && s->flagS && s->invisible);
    const V5TermTextStyleRow* three = zefLookupTermTextStyle(static_cast<V5SymbolType>(3));
    ASSERT_NE(three, nullptr);
    EXPECT_TRUE(three->byPlacementType);
    for (int type : {0, 1, 5, 6, 8, 13, 16, 21, 25, 29}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(zefLookupTermTextStyle(static_cast<V5SymbolType>(type)), nullptr);
    }
}

TEST(SymbolTables, StandardPropertyTextsByTypeAndNumber)
{
    EXPECT_EQ(g_v5PropertyTextTableSize, 9u);
    const V5PropertyTextRow* zero = zefLookupPropertyText(static_cast<V5SymbolType>(0));
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->mainProperty, 20010);
    EXPECT_EQ(zero->secondProperty, 24300);
    const V5PropertyTextRow* eleven = zefLookupPropertyText(static_cast<V5SymbolType>(11));
    ASSERT_NE(eleven, nullptr);
    EXPECT_EQ(eleven->place, V5PropertyTextPlace::MainLeft);
    EXPECT_EQ(eleven->moreProperty, 20030);
    EXPECT_EQ(eleven->moreLayer, 423);
    EXPECT_EQ(zefLookupPropertyText(static_cast<V5SymbolType>(7)), nullptr);

    EXPECT_EQ(g_v5PropertyTextNumberTableSize, 28u);
    const V5PropertyTextNumberRow* p3000 = zefLookupPropertyTextNumber(3000);
    ASSERT_NE(p3000, nullptr);
    // 5.0 and the -2.0 below have exact binary forms, so plain equality needs no tolerance.
    EXPECT_EQ(p3000->y, 5.0);
    EXPECT_EQ(p3000->attachment, 8);
    const V5PropertyTextNumberRow* p2860 = zefLookupPropertyTextNumber(2860);
    ASSERT_NE(p2860, nullptr);
    EXPECT_EQ(p2860->x, -2.0);
    // There is no fallback to a nearby number: 3000 has a row, 3010 gives null.
    EXPECT_EQ(zefLookupPropertyTextNumber(3010), nullptr);

    EXPECT_EQ(g_v5PropertyTextChainTableSize, 5u);
    // The chain rows are read by position, so inserting or reordering rows changes what indexes 1
    // and 4 refer to.
    EXPECT_EQ(g_v5PropertyTextChainTable[1].property, 20901);
    EXPECT_EQ(g_v5PropertyTextChainTable[1].index, 1);
    EXPECT_EQ(g_v5PropertyTextChainTable[4].layer, 503);
}

TEST(SymbolTables, DerivedSymbolOffsetsAndWireConnections)
{
    EXPECT_EQ(g_v5DerivedOffsetTableSize, 15u);
    for (std::size_t i = 0; i < g_v5DerivedOffsetTableSize; ++i) {
        const V5DerivedOffsetRow& row = g_v5DerivedOffsetTable[i];
        EXPECT_TRUE(row.variant == 0 || row.variant == 2 || row.variant == 4 || row.variant == 6 || row.variant == 16);
        if (row.variant < 16) {
            // Below variant 16 the distance in x grows by 4 with the table number, to either side:
            // table 3 allows 12 or -12.
            EXPECT_EQ(std::abs(row.x), 4.0 * row.table);
        }
    }
    EXPECT_EQ(g_v5WireConnectionTableSize, 10u);
    const V5WireConnectionRow& concol = g_v5WireConnectionTable[9];
    // Building a std::wstring compares the characters; two wide pointers would be compared by
    // address.
    EXPECT_EQ(std::wstring(concol.otherName), L"CONCOL");
    EXPECT_EQ(concol.otherNumber, 0);
    EXPECT_EQ(concol.numberOffset, 560);
    EXPECT_EQ(concol.offsetTable, 3);
    std::set<int> numbers;
    for (std::size_t i = 0; i < g_v5WireConnectionTableSize; ++i)
        EXPECT_TRUE(numbers.insert(g_v5WireConnectionTable[i].numberOffset).second);
    // The set is sorted, so its ends are the smallest and largest offset. Ten different whole
    // numbers from 551 to 560 leave no gap, so each number in that range belongs to exactly one
    // row.
    EXPECT_EQ(*numbers.begin(), 551);
    EXPECT_EQ(*numbers.rbegin(), 560);
}

} // namespace
