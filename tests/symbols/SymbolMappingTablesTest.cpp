// The symbol-mapping lists of the company settings: the Summary filter, a symbol mapping
// table and a standard function-definition table, read from the lists' defaults.

#include "SymbolsTestSupport.h"

#include "frame/ZefImportHelper.h"
#include "symbols/ZefSymbolMappingFilter.h"
#include "symbols/ZefSymbolMappingTable.h"
#include "symbols/ZefSymbolStdMappingTable.h"

using namespace symtest;

namespace {

using SymbolMappingTables = SymbolSettingsTest;

TEST_F(SymbolMappingTables, SummaryFilterFindsBasesByOriginPatterns)
{
    ZefSymbolMappingFilter filter;
    struct Case {
        const wchar_t* origin;
        bool found;
        const wchar_t* base;
        const wchar_t* target;
    } cases[] = {
        // BASE0 comes first but rejects ABCX by its negative pattern; BASE1 takes it.
        {L"ABCX1", true, L"BASE1", L"LIB1"},
        {L"ABC2", true, L"BASE0", L"LIB0"},
        // The second Summary entry of BASE0 is dropped, so its pattern ELEKTRO matches nothing.
        {L"ELEKTRO", false, L"", L""},
        // The patterns of BASE2 end at the empty one: ELEK is not used, Q is.
        {L"ELEK1", false, L"", L""},
        {L"Q1", true, L"BASE2", L"LIB2"},
        // Patterns are searched in the name, case-sensitively.
        {L"XABC", true, L"BASE0", L"LIB0"},
        {L"abc", false, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EString(c.origin).toUtf8()));
        ZefSymbolMappingFilterResult result;
        result.m_sBaseFile = L"untouched";
        EXPECT_EQ(filter.getByOriginFile(c.origin, result), c.found);
        EXPECT_EQ(text(result.m_sBaseFile), c.found ? std::wstring(c.base) : L"untouched");
        if (c.found) {
            EXPECT_EQ(text(result.m_sTargetName), c.target);
        }
    }
}

TEST_F(SymbolMappingTables, SummaryFilterByBaseAndListOfBases)
{
    ZefSymbolMappingFilter filter;
    ZefSymbolMappingFilterResult result;
    EXPECT_TRUE(filter.getByBaseFile(L"BASE0", result));
    EXPECT_EQ(text(result.m_sTargetName), L"LIB0"); // the first entry of BASE0, not SHADOW
    EXPECT_FALSE(filter.getByBaseFile(L"base0", result));
    // The user's values of the list are not read.
    EXPECT_FALSE(filter.getByBaseFile(L"BASEV", result));

    std::vector<EString> bases{L"stale"};
    filter.getAllBaseFiles(bases);
    EXPECT_EQ(bases, (std::vector<EString>{L"", L"BASE0", L"BASE1", L"BASE2", L"BASE3"}));
}

TEST_F(SymbolMappingTables, SummaryFilterWithoutEntriesReadsAgainOnEveryLookUp)
{
    ESettings::removeSetting(L"COMPANY.ZefImport.SymbolMapping.Summary");
    ZefSymbolMappingFilter filter;
    std::vector<EString> bases{L"stale"};
    filter.getAllBaseFiles(bases);
    EXPECT_TRUE(bases.empty());
    EXPECT_FALSE(filter.isInitialised());

    ESettings::defineSetting(L"COMPANY.ZefImport.SymbolMapping.Summary", ESettings::TypeString, {L"X=LATE;LATELIB"});
    ZefSymbolMappingFilterResult result;
    EXPECT_TRUE(filter.getByBaseFile(L"LATE", result));
    EXPECT_EQ(text(result.m_sTargetName), L"LATELIB");
}

// A Summary pattern that repeats a repetition answers for an old symbol file of a long name
// (before, asking for "E" and 40 "L" never ended: the search took exponential time).
TEST_F(SymbolMappingTables, SummaryPatternWithNestedRepetitionAnswersForALongName)
{
    std::string error;
    ASSERT_TRUE(ESettings::loadFile(fixture("mapping-nested-repetition.json"), &error)) << error;
    struct Case {
        std::wstring origin;
        bool found;
        const wchar_t* base;
        const wchar_t* target;
    } cases[] = {
        {L"C:\\OLD\\E" + std::wstring(40, L'L') + L".ASC", false, L"", L""},
        {L"C:\\OLD\\ELLLTRO.ASC", true, L"BASE6", L"LIB6"},
        {L"C:\\OLD\\DIN_" + std::wstring(40, L'L') + L".ASC", true, L"BASE7", L"LIB7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.origin).toUtf8());
        EString base, target, customer;
        bool hasTarget = false;
        EXPECT_EQ(ZefImportHelper::getSymbolDBsByOriginSymbolFile(c.origin, base, target, hasTarget, customer),
                  c.found);
        EXPECT_EQ(text(base), c.base);
        EXPECT_EQ(text(target), c.target);
    }
}

// A Summary pattern with a back-reference after a repeated repetition is searched under the
// bound of every search: on an old symbol file of a long name it cannot be decided, counts as not
// matching and is named in an error of the host log (before, the search ran for minutes and
// longer); on a short name it answers as before.
TEST_F(SymbolMappingTables, SummaryPatternWithBackReferenceIsBoundedForALongName)
{
    std::string error;
    ASSERT_TRUE(ESettings::loadFile(fixture("mapping-back-reference.json"), &error)) << error;
    struct Case {
        std::wstring origin;
        bool found;
        const wchar_t* base;
        bool warned;
    } cases[] = {
        {L"C:\\OLD\\E" + std::wstring(40, L'L') + L".ASC", false, L"", true},
        {L"C:\\OLD\\ELLLLTRO.ASC", true, L"BASE8", false},
        {L"C:\\OLD\\DIN_" + std::wstring(40, L'L') + L".ASC", true, L"BASE7", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.origin).toUtf8());
        EHostLog::clear();
        EString base, target, customer;
        bool hasTarget = false;
        EXPECT_EQ(ZefImportHelper::getSymbolDBsByOriginSymbolFile(c.origin, base, target, hasTarget, customer),
                  c.found);
        EXPECT_EQ(text(base), c.base);
        const std::vector<EString> messages = EHostLog::textsOf(EHostLogEntry::Kind::Message);
        ASSERT_EQ(messages.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(messages[0].find(L"\"E(L*)*\\1TRO\" could not be decided"), EString::npos)
                << messages[0].toUtf8();
        }
    }
}

TEST_F(SymbolMappingTables, MalformedSummaryEntriesAreStoredAsTheyRead)
{
    ESettings::defineSetting(L"COMPANY.ZefImport.SymbolMapping.Summary", ESettings::TypeString,
                             {L"NOEQUALS", L"(=BROKEN;B", L"=EMPTYORIGIN;E"});
    ZefSymbolMappingFilter filter;
    std::vector<EString> bases;
    filter.getAllBaseFiles(bases);
    // An entry without "=" gives the empty base.
    EXPECT_EQ(bases, (std::vector<EString>{L"", L"", L"BROKEN", L"EMPTYORIGIN"}));
    // A pattern that is no regular expression and a base without patterns match nothing.
    ZefSymbolMappingFilterResult result;
    EXPECT_FALSE(filter.getByOriginFile(L"(", result));
    EXPECT_FALSE(filter.getByOriginFile(L"", result));
}

TEST_F(SymbolMappingTables, MappingTableLookUps)
{
    ZefSymbolMappingTable table;
    ASSERT_TRUE(table.init(L"BASE0", L"LIB0"));
    struct Case {
        short number;
        const wchar_t* name;
        short variant;
        short newNumber;
        const wchar_t* newName;
    } cases[] = {
        // The second entry of (10, PE) is dropped; the variant takes no part in the look-up.
        {10, L"PE", 3, 20, L"PE2"},
        {10, L"PE", -1, 20, L"PE2"},
        {10, L"pe", 2, -1, L""},
        {11, L"K", -1, 12, L"K12"}, // defaults, not the user's value 99
        {12, L"K", -1, -1, L""},
        // A number that does not convert keeps -1.
        {-1, L"BAD", -1, 5, L"B"},
        {7, L"N7", -1, -1, L"NEW"},
        // An entry of a number only.
        {8, L"", -1, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + EString(c.name).toUtf8());
        const ZefSymbolMappingValue value = table.lookup(ZefSymbolMappingKey(c.number, c.name, c.variant));
        EXPECT_EQ(value.m_sNumber, c.newNumber);
        EXPECT_EQ(text(value.m_sName), c.newName);
    }
}

TEST_F(SymbolMappingTables, MappingTableWithoutNamesOrEntries)
{
    ZefSymbolMappingTable table;
    EXPECT_FALSE(table.init(L"", L"LIB0"));
    EXPECT_FALSE(table.init(L"BASE0", L""));
    EXPECT_FALSE(table.init(L"BASE0", L"NOSUCH"));
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.lookup(ZefSymbolMappingKey(10, L"PE")).m_sNumber, -1);
    // init empties what an earlier read left.
    ASSERT_TRUE(table.init(L"BASE0", L"LIB0"));
    EXPECT_FALSE(table.init(L"BASE0", L"NOSUCH"));
    EXPECT_EQ(table.size(), 0u);
}

TEST_F(SymbolMappingTables, StandardFunctionDefinitionTable)
{
    ZefSymbolStdMappingTable table;
    ASSERT_TRUE(table.init(L"BASE0"));
    EXPECT_EQ(table.size(), 3u);

    // Tag 101.2.4, variants B, none, A, none, locked; the later entry of (5, S5) is dropped.
    EXPECT_EQ(table.getStandardFctDefTag(L"S5", 5), DMFctDefTag(101, 2, 4));
    const int expected[] = {1, -1, 0, -1};
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(table.getNewVariantNumber(L"S5", 5, v), expected[v]) << "old variant " << v;
    EXPECT_EQ(table.getNewVariantNumber(L"S5", 5, 4), -1);
    EXPECT_EQ(table.getNewVariantNumber(L"S5", 5, -1), -1);
    EXPECT_TRUE(table.getDoLockSymbol(L"S5", 5));

    // The third number takes no part in the look-up; missing tokens give no variant, no lock.
    EXPECT_EQ(table.getStandardFctDefTag(L"S6", 6), DMFctDefTag(102, 3, 1));
    EXPECT_EQ(table.getNewVariantNumber(L"S6", 6, 0), 0);
    EXPECT_EQ(table.getNewVariantNumber(L"S6", 6, 1), -1);
    EXPECT_FALSE(table.getDoLockSymbol(L"S6", 6));

    // Letters are read by their code: Z gives 25, a lower-case a gives 32; "no" is no bool.
    EXPECT_EQ(table.getNewVariantNumber(L"S7", 7, 0), 25);
    EXPECT_EQ(table.getNewVariantNumber(L"S7", 7, 1), 32);
    EXPECT_FALSE(table.getDoLockSymbol(L"S7", 7));

    // Misses: name and number must both match; all misses share one empty tag.
    EXPECT_EQ(&table.getStandardFctDefTag(L"S5", 6), &table.getStandardFctDefTag(L"X", 99));
    EXPECT_EQ(table.getStandardFctDefTag(L"s5", 5), DMFctDefTag());
    EXPECT_EQ(table.getNewVariantNumber(L"S5", 6, 0), -1);
    EXPECT_FALSE(table.getDoLockSymbol(L"S6", 5));

    EXPECT_FALSE(table.init(L""));
    EXPECT_FALSE(table.init(L"NOSUCH"));
    EXPECT_EQ(table.size(), 0u);
}

} // namespace
