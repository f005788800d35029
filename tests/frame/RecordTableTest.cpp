// The record definition table decides how every record of every file is split; these
// tests hold it against the format's published table: its size, a sample of rows taken
// from every kind of table line, and the lookup rules.

#include "frame/ZefRecordDefinition.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Row {
    int record, preceding, count, kind, report;
};

bool operator==(const ZefRecordDefinition& a, const Row& b)
{
    return a.m_iRecordNumber == b.record && a.m_iPrecedingRecord == b.preceding && a.m_iFieldCount == b.count &&
           static_cast<int>(a.m_eKind) == b.kind && static_cast<int>(a.m_eReport) == b.report;
}

std::string show(const ZefRecordDefinition& r)
{
    return "{" + std::to_string(r.m_iRecordNumber) + ", " + std::to_string(r.m_iPrecedingRecord) + ", " +
           std::to_string(r.m_iFieldCount) + ", " + std::to_string(static_cast<int>(r.m_eKind)) + ", " +
           std::to_string(static_cast<int>(r.m_eReport)) + "}";
}

} // namespace

TEST(RecordTable, HasAllRowsOfTheFormatAndEndsWithRecordZero)
{
    // 137 table lines expand to 264 rows (ranges such as "16 to 24" give one row per number),
    // followed by the closing row of record 0.
    ASSERT_EQ(ZefRecordDefinition::getRowCount(), 264);
    EXPECT_EQ(ZefRecordDefinition::getTable()[264].m_iRecordNumber, 0);
    // 1111, and the records that may leave off their last fields: articles 16 to 25, the text
    // positions 28, 251 and 252, 202, 950, 997030, 997034, 997035 and -290.
    ASSERT_EQ(ZefShortRecordDefinition::getRowCount(), 20);
    EXPECT_EQ(ZefShortRecordDefinition::getTable()[0].m_iRecordNumber, 1111);
    EXPECT_EQ(ZefShortRecordDefinition::getTable()[0].m_iLeastFieldCount, 10);
    EXPECT_EQ(ZefShortRecordDefinition::getTable()[20].m_iRecordNumber, 0);
}

TEST(RecordTable, RowsAtTheirPlacesInTableOrder)
{
    // (row index, expected row): first and last rows, both ends of ranges, the alternate row
    // of 24, the preceding-record rows of 103 and 109, and rows of every kind and count.
    const struct {
        int index;
        Row row;
    } cases[] = {
        {0, {4001, -1, 0, 4, 1}},     {1, {940, -1, 1, 0, 1}},       {2, {999, -1, 1, 1, 0}},
        {3, {-1, -1, 5, 2, 0}},       {4, {10, -1, 1, 1, 0}},        {6, {12, -1, 1, 2, 0}},
        {9, {15, -1, 1, 1, 0}},       {10, {16, -1, 18, 1, 0}},      {18, {24, -1, 18, 1, 0}},
        {19, {24, -1, 1, 2, 0}},      {20, {25, -1, 18, 1, 0}},      {23, {28, -1, 5, 0, 0}},
        {24, {251, -1, 5, 0, 0}},     {26, {29, -1, 1, 1, 1}},       {35, {103, 103007, 1, 1, 0}},
        {39, {103, 103001, 1, 1, 0}}, {40, {103, 103, 1, 1, 0}},     {41, {103, -1, 12, 0, 1}},
        {45, {103007, -1, 1, 1, 0}},  {55, {109, 109, 1, 1, 0}},     {56, {109, -1, 12, 0, 1}},
        {91, {850, -1, 6, 0, 0}},     {92, {851, -1, -1, 1, 0}},     {104, {901, -1, 1, 1, 0}},
        {137, {954001, -1, 1, 2, 0}}, {157, {964, -1, 0, 4, 0}},     {183, {30, -1, 1, 1, 0}},
        {184, {31, -1, 1, 3, 1}},     {193, {997006, -1, 20, 0, 1}}, {208, {997040, -1, 9, 1, 1}},
        {209, {600, -1, 1, 1, 0}},    {234, {1110001, -1, 5, 0, 1}}, {248, {1111, -1, 12, 0, 1}},
        {251, {1151, -1, 0, 4, 0}},   {259, {997999, -1, 2, 1, 0}},  {263, {997048, -1, 1, 0, 1}},
    };
    ASSERT_EQ(ZefRecordDefinition::getRowCount(), 264);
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
        {"24 normally", 24, 0, false, true, {24, -1, 18, 1, 0}},
        {"24 with the alternate flag", 24, 0, true, true, {24, -1, 1, 2, 0}},
        {"the flag touches only 24", 25, 0, true, true, {25, -1, 18, 1, 0}},
        {"103 after 103002", 103, 103002, false, true, {103, 103002, 1, 1, 0}},
        {"103 after 103", 103, 103, false, true, {103, 103, 1, 1, 0}},
        {"103 after 103005 (no row of its own)", 103, 103005, false, true, {103, -1, 12, 0, 1}},
        {"103 first in the file", 103, 0, false, true, {103, -1, 12, 0, 1}},
        {"109 after 109", 109, 109, false, true, {109, 109, 1, 1, 0}},
        {"109 after 850", 109, 850, false, true, {109, -1, 12, 0, 1}},
        {"a negative number uses the row of -1", -290, 0, false, true, {-1, -1, 5, 2, 0}},
        {"-1 itself", -1, 0, false, true, {-1, -1, 5, 2, 0}},
        {"1111", 1111, 0, false, true, {1111, -1, 12, 0, 1}},
        {"997010", 997010, 0, false, true, {997010, -1, 1, 0, 1}},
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
        EXPECT_TRUE(static_cast<int>(r.m_eKind) >= 0 && static_cast<int>(r.m_eKind) <= 4);
        EXPECT_TRUE(static_cast<int>(r.m_eReport) == 0 || static_cast<int>(r.m_eReport) == 1);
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

TEST(RecordTable, PaddingValueIsZeroForKindZeroExceptRecords28And251)
{
    const struct {
        int record;
        const wchar_t* padding;
    } cases[] = {
        {850, L"0"}, // kind 0
        {252, L"0"}, // kind 0, same line as 28 and 251
        {28, L""},   // kind 0, but always empty
        {251, L""},  // kind 0, but always empty
        {16, L""},   // kind 1
        {-1, L""},   // kind 2
        {913, L""},  // kind 3
        {4001, L""}, // kind 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(std::wstring(r->paddingValue()), std::wstring(c.padding));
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
        {851, -1},  // count -1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefRecordDefinition* r = ZefRecordDefinition::findRecordDefinition(c.record, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->splitLimit(), c.limit);
    }
    EXPECT_EQ(ZefShortRecordDefinition::findShortRecordDefinition(1111)->m_iLeastFieldCount, 10);
    EXPECT_EQ(ZefShortRecordDefinition::findShortRecordDefinition(850), nullptr);
    EXPECT_EQ(ZefShortRecordDefinition::findShortRecordDefinition(20)->m_iLeastFieldCount, 1);
    EXPECT_EQ(ZefShortRecordDefinition::findShortRecordDefinition(-290)->m_iLeastFieldCount, 1);
    EXPECT_EQ(ZefShortRecordDefinition::findShortRecordDefinition(-2101), nullptr);
}
