// Table-driven checks of the constant tables of the project and page import: size
// and a sample of rows of each, and the look-up functions over them.
#include <gtest/gtest.h>

#include "FileBytes.h"

#include "project/ZefAnalysedRecordTable.h"
#include "project/ZefFinishPassTable.h"
#include "project/ZefFormParameterTable.h"
#include "project/ZefPageRecordTable.h"
#include "project/ZefPageTypeTable.h"
#include "project/ZefProjectRecordTable.h"
#include "project/ZefStructureTables.h"

#include <cwchar>
#include <set>
#include <string>
#include <vector>

namespace {

// Copies the counted list into a vector, so that EXPECT_EQ compares length, values and order at
// once and prints both lists on a mismatch. The list is a pointer and a count without an end mark,
// so a count of 0 gives an empty vector.
std::vector<unsigned short> ids(const ZefIdList& l) { return std::vector<unsigned short>(l.ids, l.ids + l.count); }

} // namespace

// Checks the mapping from two sides: the look-up function is asked about listed and unlisted
// types, then the raw table is walked for its size and for repeated keys, which look-ups alone
// would not show.
TEST(PageTypeTable, EveryOldTypeMapsAsListed)
{
    struct Case {
        unsigned oldType;
        unsigned hostType;
    };
    // Several old types share one host type (1 and 14 both give 1), so the mapping cannot be
    // reversed. The unlisted numbers sit at the edges of the listed ones: 0 below the first, 11 in
    // the gap between 10 and 12, 29 just above 28 and 104 just above 103.
    const Case cases[] = {
        {1, 1},
        {14, 1},
        {2, 7},
        {15, 7},
        {100, 7},
        {103, 7},
        {3, 9},
        {4, 12},
        {5, 10},
        {6, 11},
        {7, 22},
        {8, 13},
        {9, 8},
        {10, 14},
        {12, 31},
        {24, 31},
        {13, 21},
        {16, 15},
        {17, 17},
        {18, 3},
        {19, 30},
        {20, 2},
        {21, 5},
        {26, 5},
        {22, 34},
        {23, 19},
        {25, 35},
        {27, 4},
        {28, 25},
        // not listed: host type 0
        {0, 0},
        {11, 0},
        {29, 0},
        {99, 0},
        {104, 0},
        {0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldType);
        EXPECT_EQ(zefLookupHostPageType(c.oldType), c.hostType);
    }
    EXPECT_EQ(g_zefPageTypeTableSize, 31u);
    // insert() returns false in its second value when the old type is already in the set. With no
    // old type twice, at most one row can match a look-up, whatever the order of the rows.
    std::set<unsigned> seen;
    for (std::size_t i = 0; i < g_zefPageTypeTableSize; ++i)
        EXPECT_TRUE(seen.insert(g_zefPageTypeTable[i].oldType).second) << "duplicate " << g_zefPageTypeTable[i].oldType;
}

TEST(FormParameterTable, FifteenRowsInReadingOrder)
{
    // Stops the test when the size differs, because the checks below read up to index 14 and would
    // run past the end of a shorter table.
    ASSERT_EQ(g_zefFormParameterTableSize, 15u);
    EXPECT_EQ(g_zefFormParameterTable[0].parameter, 1388);
    EXPECT_EQ(g_zefFormParameterTable[0].hostDocumentType, 22);
    EXPECT_EQ(g_zefFormParameterTable[0].oldType, 7);
    // The parameters do not ascend with the index: row 0 holds 1388, row 6 holds 1384 and row 7
    // holds 1385. Sorting the table by parameter would therefore fail here.
    EXPECT_EQ(g_zefFormParameterTable[6].parameter, 1384);
    EXPECT_EQ(g_zefFormParameterTable[7].parameter, 1385);
    EXPECT_EQ(g_zefFormParameterTable[7].hostDocumentType, 23);
    EXPECT_EQ(g_zefFormParameterTable[7].oldType, 16);
    EXPECT_EQ(g_zefFormParameterTable[14].parameter, 1755);
    EXPECT_EQ(g_zefFormParameterTable[14].hostDocumentType, 25);
    EXPECT_EQ(g_zefFormParameterTable[14].oldType, 28);
}

// The order the passes run in is checked where it shows: the progress parts of an import
// (FinishingRunsItsPartsInOrder in the end-to-end tests).
TEST(FinishPassTable, ConditionsAndErrorHandlingOfSelectedPasses)
{
    struct Case {
        // The key of the row, leading blank and brackets included; it has to equal the label in
        // the table exactly.
        const wchar_t* label;
        ZefPassCondition condition;
        ZefPassErrors errors;
    };
    // The sample holds Always together with all three kinds of error handling ([2] Propagate, [15]
    // Swallow, [18] ReportHostFailure), so a table that derived one column from the other would
    // fail.
    const Case cases[] = {
        {L" [2]", ZefPassCondition::Always, ZefPassErrors::Propagate},
        {L" [8]", ZefPassCondition::NotSuppressed, ZefPassErrors::Propagate},
        {L" [15]", ZefPassCondition::Always, ZefPassErrors::Swallow},
        {L" [16]", ZefPassCondition::CreateCables, ZefPassErrors::ReportHostFailure},
        {L" [17]", ZefPassCondition::TagTextsPresent, ZefPassErrors::Propagate},
        {L" [18]", ZefPassCondition::Always, ZefPassErrors::ReportHostFailure},
        {L" [19]", ZefPassCondition::NotSuppressed, ZefPassErrors::Propagate},
        {L" [21a]", ZefPassCondition::FluidWireNumbering, ZefPassErrors::Propagate},
        {L" [22]", ZefPassCondition::Always, ZefPassErrors::Propagate},
    };
    EXPECT_EQ(ZefFinishPasses::count, 24u);
    for (const Case& c : cases) {
        // Narrows the label character by character for the trace message, which works because the
        // labels hold plain ASCII characters.
        SCOPED_TRACE(std::string(c.label, c.label + wcslen(c.label)));
        const ZefFinishPassRow* row = nullptr;
        // Finds the row by its label and not by its position, so moving a row does not disturb
        // this test. The std::wstring makes the comparison one of text; two bare pointers would be
        // compared by address.
        for (std::size_t i = 0; i < ZefFinishPasses::count; ++i)
            if (std::wstring(ZefFinishPasses::rows[i].label) == c.label)
                row = &ZefFinishPasses::rows[i];
        // The row is dereferenced next, so a label that is not in the table has to end the test
        // here.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->condition, c.condition);
        EXPECT_EQ(row->errors, c.errors);
    }
    // only the generated-forms pass asks for a step count of its own; every row names its work,
    // and the rows that open their transaction only for work name how they know
    for (std::size_t i = 0; i < ZefFinishPasses::count; ++i) {
        const ZefFinishPassRow& row = ZefFinishPasses::rows[i];
        SCOPED_TRACE(std::string(row.label, row.label + wcslen(row.label)));
        EXPECT_EQ(row.neededSteps, row.id == ZefPassId::RemoveGeneratedForms ? 4 : 0);
        EXPECT_NE(row.run, nullptr);
        // Comparing the two conditions with each other checks both directions: a row with
        // OwnWhenWork but no hasWork fails, and so does a row with hasWork and another kind of
        // transaction.
        EXPECT_EQ(row.hasWork != nullptr, row.transaction == ZefPassTransaction::OwnWhenWork);
    }
}

namespace {

// The text of a source file of the project ("" when it cannot be read).
std::string projectSource(const std::string& file)
{
    // Reads the source tree while the test runs, so ZEF_SOURCE_DIR must name a directory that
    // still exists then. Callers have to tell an unreadable file from one that lacks the text they
    // look for.
    return readWholeFile(std::string(ZEF_SOURCE_DIR) + "/zefimport/project/" + file);
}

// The project function that the row of a label names as its work in the table's source: the
// first "z.<name>(" in the row's ".work(" ("" when the row has none before the next row).
std::string workOfRow(const std::string& table, const std::string& label)
{
    // Matches the label as the last argument of a call in the source text, closing quote and
    // parenthesis included. Writing the rows of the table in another form breaks this search even
    // when the compiled table is unchanged.
    const std::size_t row = table.find("L\"" + label + "\")");
    if (row == std::string::npos)
        return std::string();
    // Start of the following row, which bounds the search. For the last row it is npos and no
    // bound applies.
    const std::size_t next = table.find("pass(Pass::", row);
    const std::size_t work = table.find(".work(", row);
    // A missing ".work(" is handed on as npos, so the one check below covers both a row without
    // work and work without a "z." call.
    const std::size_t call = work == std::string::npos ? work : table.find("z.", work);
    // A call found beyond the start of the next row belongs to that row; without this bound a row
    // that has no work would be given its neighbour's function.
    if (call == std::string::npos || (next != std::string::npos && call > next))
        return std::string();
    const std::size_t end = table.find('(', call);
    // Skips the two characters of "z." and stops before the parenthesis. For "z.run(" found at 10
    // the parenthesis is at 15, so 3 characters are taken from 12: "run".
    return end == std::string::npos ? std::string() : table.substr(call + 2, end - call - 2);
}

} // namespace

// The rules of single rows are columns of the table: only the wire-numbering parts are hidden
// where their pass does not run, the connection pairs give the finishing's answer, and the cable
// creation is followed by the finishing's title; and the work every row names is a project
// function of the file of its group (ZefProjectFinish<group>.cpp).
TEST(FinishPassTable, RowRulesAndGroups)
{
    struct Case {
        const wchar_t* label;
        const char* group;
    };
    // Listed in table order, because the loop compares by index. The labels have no [12] and split
    // 21 into [21a] and [21b], so a label's number does not give its index.
    const Case cases[] = {
        {L" [2]", "Templates"},    {L" [3]", "Functions"},    {L" [4]", "Cables"},        {L" [5]", "Forms"},
        {L" [6]", "Connections"},  {L" [7]", "Placeholders"}, {L" [8]", "Functions"},     {L" [9]", "Functions"},
        {L" [10]", "Functions"},   {L" [11]", "Functions"},   {L" [13]", "Placeholders"}, {L" [14]", "Cables"},
        {L" [15]", "Connections"}, {L" [16]", "Cables"},      {L" [17]", "Functions"},    {L" [18]", "Forms"},
        {L" [19]", "Plc"},         {L" [20]", "Templates"},   {L" [21a]", "Numbering"},   {L" [21b]", "Numbering"},
        {L" [22]", "Numbering"},   {L" [23]", "Boxes"},       {L" [24]", "Boxes"},        {L" [25]", "Plc"},
    };
    const std::string table = projectSource("ZefFinishPassTable.cpp");
    // Without this stop an unreadable source file would show up as a first row that has no work.
    ASSERT_FALSE(table.empty());
    // Guards cases[i] in the loop below, which runs to the count of the table.
    ASSERT_EQ(ZefFinishPasses::count, sizeof(cases) / sizeof(cases[0]));
    std::set<std::string> works;
    for (std::size_t i = 0; i < ZefFinishPasses::count; ++i) {
        const ZefFinishPassRow& row = ZefFinishPasses::rows[i];
        const std::string label(row.label, row.label + wcslen(row.label));
        SCOPED_TRACE(label);
        EXPECT_EQ(std::wstring(row.label), cases[i].label);
        const std::string work = workOfRow(table, label);
        // An empty name would turn the search of the group's file into one for " ZefProject::("
        // and give a misleading message.
        ASSERT_FALSE(work.empty());
        EXPECT_TRUE(works.insert(work).second) << work << " is the work of two rows";
        // The blank before the class name asks for the form of a definition after its return type,
        // and the parenthesis after the name keeps it from matching the start of a longer one. A
        // group file that cannot be read is an empty text, so it fails here too.
        EXPECT_NE(
            projectSource(std::string("ZefProjectFinish") + cases[i].group + ".cpp").find(" ZefProject::" + work + "("),
            std::string::npos)
            << work << " is not in the file of group " << cases[i].group;
        // These three checks compare two conditions each, so they fail both when the named rows
        // lack the setting and when another row has it.
        EXPECT_EQ(row.part == ZefPassPart::WhenRun, row.condition == ZefPassCondition::FluidWireNumbering);
        EXPECT_EQ(row.answer == ZefPassAnswer::Finishing, row.id == ZefPassId::ConnectionPairs);
        EXPECT_EQ(row.title == ZefPassTitle::Reset, row.id == ZefPassId::CableCreation);
    }
}

TEST(StructureTables, LevelUseOfEachRecord)
{
    struct Case {
        const ZefLevelUseRow* table;
        std::size_t size;
        int value;
        // When found is false the flags after it are placeholders that are not compared.
        bool found, plant, location, describes, takeOver;
    };
    // The same value means different things in different tables: 5 uses the plant alone for pages
    // and strips, but the location alone for devices. Each case therefore carries its own table
    // and size.
    const Case cases[] = {
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 2, true, true, true, true, false},
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 3, true, true, true, false, false},
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 4, true, false, true, false, false},
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 5, true, true, false, false, false},
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 6, true, true, true, false, false},
        {g_zefPageLevelUse, g_zefPageLevelUseSize, 1, false, false, false, false, false},
        {g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, 1, true, false, false, false, true},
        {g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, 4, true, true, false, false, false},
        {g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, 5, true, false, true, false, false},
        {g_zefDeviceLevelUse, g_zefDeviceLevelUseSize, 6, false, false, false, false, false},
        {g_zefStripLevelUse, g_zefStripLevelUseSize, 5, true, true, false, false, false},
        {g_zefStripLevelUse, g_zefStripLevelUseSize, 7, true, false, true, false, false},
        {g_zefStripLevelUse, g_zefStripLevelUseSize, 1, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ZefLevelUseRow* row = zefFindLevelUse(c.table, c.size, c.value);
        ASSERT_EQ(row != nullptr, c.found);
        // Reached with a null row only when the case expects none, since the assertion above has
        // already ended the test for any other mismatch.
        if (!row)
            continue;
        EXPECT_EQ(row->plant, c.plant);
        EXPECT_EQ(row->location, c.location);
        EXPECT_EQ(row->describesLocations, c.describes);
        EXPECT_EQ(row->takeOverPageNumber, c.takeOver);
    }
}

TEST(StructureTables, FormatRows)
{
    ASSERT_EQ(g_zefPageFormatTableSize, 5u);
    EXPECT_EQ(ids(g_zefPageFormatTable[0].structure), (std::vector<unsigned short>{10002}));
    EXPECT_EQ(ids(g_zefPageFormatTable[0].nameFormat), (std::vector<unsigned short>{10002, 10004}));
    // The order of the ids counts as well: 10006 has to come before 10002 and 10004.
    EXPECT_EQ(ids(g_zefPageFormatTable[4].nameFormat), (std::vector<unsigned short>{10006, 10002, 10004}));
    ASSERT_EQ(g_zefDeviceFormatTableSize, 4u);
    EXPECT_EQ(ids(g_zefDeviceFormatTable[1].structure), (std::vector<unsigned short>{10002}));
    EXPECT_EQ(ids(g_zefDeviceFormatTable[1].nameFormat), (std::vector<unsigned short>{10002, 10004}));
    EXPECT_FALSE(g_zefDeviceFormatTable[3].plantInTags);
    ASSERT_EQ(g_zefStripFormatTableSize, 6u);
    EXPECT_TRUE(g_zefStripFormatTable[0].followsDeviceTags);
    EXPECT_TRUE(g_zefStripFormatTable[0].specialDin);
    EXPECT_FALSE(g_zefStripFormatTable[1].specialDin);
    EXPECT_EQ(ids(g_zefStripFormatTable[4].structure), (std::vector<unsigned short>{10004}));
    ASSERT_EQ(g_zefStructureDescriptionTableSize, 27u);
    EXPECT_EQ(g_zefStructureDescriptionTable[0].id, 10002);
    // The rows are not sorted by id: 10055 stands at index 5, before 10053 at index 6.
    EXPECT_EQ(g_zefStructureDescriptionTable[5].id, 10055);
    EXPECT_EQ(g_zefStructureDescriptionTable[6].id, 10053);
    EXPECT_EQ(g_zefStructureDescriptionTable[26].id, 10084);
    ASSERT_EQ(g_zefSeparatorSettingTableSize, 9u);
    EXPECT_EQ(std::wstring(g_zefSeparatorSettingTable[6].key), L"ESBase.BmkSet.SetSeparatorAtCableDevTags");
    EXPECT_EQ(g_zefSeparatorSettingTable[8].source, ZefSeparatorSource::Never);
}

TEST(ProjectRecordTable, KindsOfSelectedRecords)
{
    using K = ZefProjectRecordKind;
    struct Case {
        int record;
        bool known;
        K kind;
    };
    // 28 is unknown although 28001 is known, so the find must match whole record numbers and not
    // their leading digits. The kind given for an unknown record is not compared.
    const Case cases[] = {
        {15, true, K::LanguageText},
        {16, true, K::Text},
        {20, true, K::LanguageText},
        {27, true, K::Text},
        {28001, true, K::HeaderBlock1},
        {29014, true, K::HeaderBlock2},
        {954004, true, K::LanguageArray},
        {955009, true, K::TextIfField},
        {959, true, K::State},
        {997008, true, K::CableDefinition},
        {997040, true, K::CableDefinition},
        {997025, true, K::CableDetail},
        {997016, true, K::PlugDetail},
        {997999, true, K::ExporterMessage},
        {967003, true, K::Ignored},
        {997035, true, K::Analysed},
        {28, false, K::Ignored},
        {954008, false, K::Ignored},
        {901, false, K::Ignored},
        {997010, false, K::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefReaderRow* row = g_zefProjectRecordTable.find(c.record);
        ASSERT_EQ(row != nullptr, c.known);
        if (row) {
            // The row type is shared by the record tables, each with its own enum of kinds, so the
            // caller has to name the enum that belongs to the table it searched.
            EXPECT_EQ(row->kind<K>(), c.kind);
            // A record without effect is silent and says why.
            if (c.kind == K::Ignored || c.kind == K::Analysed) {
                // Checked in one direction only: a record of another kind may be silent too, and
                // then it needs a note as well.
                EXPECT_EQ(row->use, ZefRecordUse::Silent);
            }
            if (row->use == ZefRecordUse::Silent) {
                EXPECT_STRNE(row->pszNote, "");
            }
        }
    }
}

TEST(PageRecordTable, KindsOfSelectedRecords)
{
    using K = ZefPageRecordKind;
    struct Case {
        int record;
        bool known;
        K kind;
    };
    // Ignored records such as 911 are still known and give a row, while 919 gives none.
    // NotConverted is a kind apart: 930 has no converted value, yet its row must not be silent.
    const Case cases[] = {
        {902, true, K::PageType},
        {904, true, K::LanguageText},
        {908002, true, K::LanguageText},
        {908005, true, K::LanguageArray},
        {909, true, K::Raster},
        {911, true, K::Ignored},
        {915, true, K::Flag},
        {916, true, K::Ignored},
        {930, true, K::NotConverted},
        {920001, true, K::TextNoBackslash},
        {920003, true, K::Text},
        {923, true, K::FormatCharacter},
        {926, true, K::GraphicalFormPage},
        {997047, true, K::Text},
        {901, true, K::Designation},
        {906, true, K::Designation},
        {907, true, K::Designation},
        {919, false, K::Ignored},
        {925, false, K::Ignored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefReaderRow* row = g_zefPageRecordTable.find(c.record);
        ASSERT_EQ(row != nullptr, c.known);
        if (row) {
            EXPECT_EQ(row->kind<K>(), c.kind);
            // A record without effect is silent and says why; one that holds a value is not.
            EXPECT_EQ(row->use == ZefRecordUse::Silent, c.kind == K::Ignored);
            if (row->use == ZefRecordUse::Silent) {
                EXPECT_STRNE(row->pszNote, "");
            }
        }
    }
}

TEST(AnalysedRecordTable, RecordsWhoseNumberOnlyTheAnalysePassTakes)
{
    // The structure values, the kind of a strip and the number of a plant or location: the
    // analyse pass takes them and the process pass checks their number field.
    using U = ZefAnalysedRecordUse;
    // Equals the number of known cases below, so a row added to the table calls for a new case
    // here.
    ASSERT_EQ(g_zefAnalysedRecordTable.size(), 8u);
    const struct {
        int record;
        bool known;
        // Index of the field that holds the number: 0 for the structure values and the strip kind,
        // 1 for the location descriptions. It is not compared for unknown records.
        int field;
        U use;
    } cases[] = {
        {956, true, 0, U::StructureValue},         {957, true, 0, U::StructureValue},
        {958, true, 0, U::StructureValue},         {963, true, 0, U::StructureValue},
        {966, true, 0, U::StructureValue},         {360017, true, 0, U::StripKind},
        {997034, true, 1, U::LocationDescription}, {997035, true, 1, U::LocationDescription},
        {959, false, 0, U::StructureValue},        {850, false, 0, U::StructureValue},
        {360018, false, 0, U::StructureValue},     {997036, false, 0, U::StructureValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        const ZefReaderRow* row = g_zefAnalysedRecordTable.find(c.record);
        ASSERT_EQ(row != nullptr, c.known);
        if (!row)
            continue;
        // Confirms from the row's side that it covers the record it was found for.
        EXPECT_TRUE(row->holds(c.record));
        EXPECT_EQ(zefAnalysedNumberField(*row), c.field);
        EXPECT_EQ(row->kind<U>(), c.use);
    }
}
