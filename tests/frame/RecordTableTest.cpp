// The record definition table decides how every record of every file is split; these
// tests hold it against the format's published table: its size, a sample of rows taken
// from every kind of table line, and the lookup rules. A row reads: record, preceding record,
// field count, split (0 whole text, 1 every separator, 2 the last field takes the rest),
// padding (0 none, 1 one "0", 2 one empty field, 3 empty fields up to the count), whole from.

#include "frame/ZefRecordDefinition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Row {
    int record, preceding, count, split, padding, wholeFrom;
};

bool operator==(const ZefRecordDefinition& a, const Row& b)
{
    return a.m_iRecordNumber == b.record && a.m_iPrecedingRecord == b.preceding && a.m_iFieldCount == b.count &&
           static_cast<int>(a.m_eSplit) == b.split && static_cast<int>(a.m_ePadding) == b.padding &&
           a.m_iWholeFrom == b.wholeFrom;
}

std::string show(const ZefRecordDefinition& r)
{
    return "{" + std::to_string(r.m_iRecordNumber) + ", " + std::to_string(r.m_iPrecedingRecord) + ", " +
           std::to_string(r.m_iFieldCount) + ", " + std::to_string(static_cast<int>(r.m_eSplit)) + ", " +
           std::to_string(static_cast<int>(r.m_ePadding)) + ", " + std::to_string(r.m_iWholeFrom) + "}";
}

} // namespace

TEST(RecordTable, HasAllRowsOfTheFormatAndEndsWithRecordZero)
{
    // 137 table lines expand to 264 rows (ranges such as "16 to 24" give one row per number),
    // and -290, the one negative record whose last fields may be left off, has a row of its own
    // beside the row of every other negative record; the closing row of record 0 follows.
    ASSERT_EQ(ZefRecordDefinition::getRowCount(), 265);
    EXPECT_EQ(ZefRecordDefinition::getTable()[265].m_iRecordNumber, 0);
    // 1111, and the records that may leave off their last fields: articles 16 to 25, the text
    // positions 28, 251 and 252, 202, 950, 997030, 997034, 997035 and -290 are whole with fewer
    // fields than their count; every other counted row is whole with its count.
    std::set<int> shorter;
    const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
    for (int i = 0; i < ZefRecordDefinition::getRowCount(); ++i)
        if (table[i].m_iWholeFrom < table[i].m_iFieldCount)
            shorter.insert(table[i].m_iRecordNumber);
    EXPECT_EQ(shorter, (std::set<int>{1111, 16, 17,  18,  19,  20,  21,     22,     23,     24,
                                      25,   28, 251, 252, 202, 950, 997030, 997034, 997035, -290}));
}

TEST(RecordTable, RowsAtTheirPlacesInTableOrder)
{
    // (row index, expected row): first and last rows, both ends of ranges, the alternate row
    // of 24, the preceding-record rows of 103 and 109, and rows of every kind and count.
    const struct {
        int index;
        Row row;
    } cases[] = {
        {0, {4001, -1, 0, 1, 0, 0}},     {1, {940, -1, 1, 0, 0, 1}},        {2, {999, -1, 1, 0, 0, 1}},
        {3, {-1, -1, 5, 2, 3, 5}},       {5, {10, -1, 1, 0, 0, 1}},         {7, {12, -1, 1, 0, 0, 1}},
        {10, {15, -1, 1, 0, 0, 1}},      {11, {16, -1, 18, 2, 3, 1}},       {19, {24, -1, 18, 2, 3, 1}},
        {20, {24, -1, 1, 0, 0, 1}},      {21, {25, -1, 18, 2, 3, 1}},       {24, {28, -1, 5, 1, 2, 2}},
        {25, {251, -1, 5, 1, 2, 2}},     {27, {29, -1, 1, 0, 0, 1}},        {36, {103, 103007, 1, 0, 0, 1}},
        {40, {103, 103001, 1, 0, 0, 1}}, {41, {103, 103, 1, 0, 0, 1}},      {42, {103, -1, 12, 1, 0, 12}},
        {46, {103007, -1, 1, 0, 0, 1}},  {56, {109, 109, 1, 0, 0, 1}},      {57, {109, -1, 12, 1, 0, 12}},
        {92, {850, -1, 6, 1, 1, 6}},     {93, {851, -1, 0, 1, 0, 0}},       {105, {901, -1, 1, 0, 0, 1}},
        {138, {954001, -1, 1, 0, 0, 1}}, {158, {964, -1, 0, 1, 0, 0}},      {184, {30, -1, 1, 0, 0, 1}},
        {185, {31, -1, 1, 0, 0, 1}},     {194, {997006, -1, 20, 1, 0, 20}}, {209, {997040, -1, 9, 2, 3, 9}},
        {210, {600, -1, 1, 0, 0, 1}},    {235, {1110001, -1, 5, 1, 0, 5}},  {249, {1111, -1, 12, 1, 0, 10}},
        {252, {1151, -1, 0, 1, 0, 0}},   {260, {997999, -1, 2, 2, 3, 2}},   {264, {997048, -1, 1, 0, 0, 1}},
    };
    ASSERT_EQ(ZefRecordDefinition::getRowCount(), 265);
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.index));
        const ZefRecordDefinition& r = ZefRecordDefinition::getTable()[c.index];
        EXPECT_TRUE(r == c.row) << show(r);
    }
}

TEST(RecordTable, LookupChoosesTheRowByNumberPrecedingRecordAndAlternateFlag)
{
    const struct {
        const char* what;
        int record, preceding;
        bool alternate;
        bool found;
        Row row;
    } cases[] = {
        {"24 normally", 24, 0, false, true, {24, -1, 18, 2, 3, 1}},
        {"24 with the alternate flag", 24, 0, true, true, {24, -1, 1, 0, 0, 1}},
        {"the flag touches only 24", 25, 0, true, true, {25, -1, 18, 2, 3, 1}},
        {"103 after 103002", 103, 103002, false, true, {103, 103002, 1, 0, 0, 1}},
        {"103 after 103", 103, 103, false, true, {103, 103, 1, 0, 0, 1}},
        {"103 after 103005 (no row of its own)", 103, 103005, false, true, {103, -1, 12, 1, 0, 12}},
        {"103 first in the file", 103, 0, false, true, {103, -1, 12, 1, 0, 12}},
        {"109 after 109", 109, 109, false, true, {109, 109, 1, 0, 0, 1}},
        {"109 after 850", 109, 850, false, true, {109, -1, 12, 1, 0, 12}},
        {"a negative number uses the row of -1", -5, 0, false, true, {-1, -1, 5, 2, 3, 5}},
        {"-290 has a row of its own", -290, 0, false, true, {-290, -1, 5, 2, 3, 1}},
        {"-1 itself", -1, 0, false, true, {-1, -1, 5, 2, 3, 5}},
        {"1111", 1111, 0, false, true, {1111, -1, 12, 1, 0, 10}},
        {"997010", 997010, 0, false, true, {997010, -1, 1, 0, 0, 1}},
        {"record 0 has no row (it closes the table)", 0, 0, false, false, {}},
        {"204 has no row", 204, 0, false, false, {}},
        {"360017 has no row", 360017, 0, false, false, {}},
        {"116 alone has no row", 116, 0, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, c.preceding, c.alternate);
        ASSERT_EQ(r != nullptr, c.found);
        if (r) {
            EXPECT_TRUE(*r == c.row) << show(*r);
        }
    }
}

TEST(RecordTable, EveryRowIsFoundByItsOwnNumberUnlessAnEarlierRowTakesIt)
{
    // A row that can never be chosen would mean a transcription slip (a duplicate number).
    // Only the preceding-record rows of 103 and 109 and the alternate row of 24 share their
    // number with another row.
    std::set<int> shared = {24, 103, 109};
    std::set<int> seen;
    const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
    for (int i = 0; i < ZefRecordDefinition::getRowCount(); ++i) {
        const ZefRecordDefinition& r = table[i];
        SCOPED_TRACE(show(r));
        EXPECT_TRUE(static_cast<int>(r.m_eSplit) >= 0 && static_cast<int>(r.m_eSplit) <= 2);
        EXPECT_TRUE(static_cast<int>(r.m_ePadding) >= 0 && static_cast<int>(r.m_ePadding) <= 3);
        EXPECT_NE(r.m_iRecordNumber, 0);
        if (!seen.insert(r.m_iRecordNumber).second) {
            EXPECT_TRUE(shared.count(r.m_iRecordNumber)) << "record number appears twice";
            continue;
        }
        if (r.m_iPrecedingRecord == -1) {
            EXPECT_EQ(ZefRecordDefinition::findRecordDefinition(r.m_iRecordNumber, 0), &r);
        }
    }
}

TEST(RecordTable, PaddingIsZeroForKindZeroExceptRecords28And251)
{
    // What a record with fewer fields than its count gets appended.
    const struct {
        int record;
        ZefFieldPadding padding;
    } cases[] = {
        {850, ZefFieldPadding::OneZero},     // kind 0
        {252, ZefFieldPadding::OneZero},     // kind 0, same line as 28 and 251
        {28, ZefFieldPadding::OneEmpty},     // kind 0, but always empty
        {251, ZefFieldPadding::OneEmpty},    // kind 0, but always empty
        {16, ZefFieldPadding::EmptyToCount}, // kind 1
        {-1, ZefFieldPadding::EmptyToCount}, // kind 2
        {913, ZefFieldPadding::None},        // kind 3, told as too short and not padded
        {4001, ZefFieldPadding::None},       // kind 4, not counted
        {1111, ZefFieldPadding::None},       // kind 0, told as too short below 10 fields
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_ePadding, c.padding);
    }
}

TEST(RecordTable, ColumnsAgreeWithEachOther)
{
    // A row of one field reads the whole text and is never padded; only a row whose last field
    // takes the rest is padded up to its count; no row is whole with more fields than it has.
    const ZefRecordDefinition* table = ZefRecordDefinition::getTable();
    for (int i = 0; i < ZefRecordDefinition::getRowCount(); ++i) {
        const ZefRecordDefinition& r = table[i];
        SCOPED_TRACE(show(r));
        EXPECT_EQ(r.m_eSplit == ZefFieldSplit::WholeText, r.m_iFieldCount == 1);
        if (r.m_eSplit == ZefFieldSplit::LastTakesRest) {
            EXPECT_GT(r.m_iFieldCount, 1);
        }
        if (r.m_iFieldCount <= 1) {
            EXPECT_EQ(r.m_ePadding, ZefFieldPadding::None);
        }
        EXPECT_EQ(r.m_ePadding == ZefFieldPadding::EmptyToCount, r.m_eSplit == ZefFieldSplit::LastTakesRest);
        EXPECT_GE(r.m_iFieldCount, 0);
        EXPECT_LE(r.m_iWholeFrom, r.m_iFieldCount);
        EXPECT_EQ(r.m_iWholeFrom == 0, r.m_iFieldCount == 0);
    }
}

TEST(RecordTable, SplitLimitFollowsCountAndKind)
{
    const struct {
        int record;
        int limit;
    } cases[] = {
        {16, 17},   // 18 fields, kind 1: 17 separators, then the rest
        {-5, 4},    // 5 fields, kind 2
        {850, -1},  // kind 0: every separator
        {913, -1},  // kind 3
        {4001, -1}, // count 0
        {851, -1},  // not counted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->splitLimit(), c.limit);
    }
    // From how many fields on a record is whole: fewer than its count only for the records whose
    // last fields may be left off.
    const struct {
        int record;
        int wholeFrom;
    } whole[] = {{1111, 10}, {850, 6}, {20, 1}, {-290, 1}, {-2101, 5}};
    for (const auto& c : whole) {
        SCOPED_TRACE(c.record);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->m_iWholeFrom, c.wholeFrom);
    }
}
