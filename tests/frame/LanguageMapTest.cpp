// The property, placeholder and function-definition maps read from the company's settings.

#include "frame/ZefBaseObject.h"
#include "frame/ZefLanguageMap.h"

#include <attrlib/DMPropertyDefTable.h>
#include <attrlib/EPropertyDef.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <corekit/ETraceState.h>
#include <projmodel/DMFctDefTag.h>

#include <gtest/gtest.h>

namespace {

// Loads mapping lists from the settings into ZefLanguageMap and checks what its lookups answer.
// Each test builds its lists with setList, runs initMapTable or initFunctionDefMapping, and then
// queries by old number. The map, the settings, the property table and the host log are reached
// through static calls and outlive a test, so the fixture resets them around each one. A list must
// be set before the load, because later changes to it do not reach a property map already read.
const wchar_t* const kNode = L"COMPANY.ZefImport.PropertyMapping.";

// Test properties of the host table: a typed one, a second typed one and one without type.
const unsigned short kTyped = 61001, kOther = 61002, kUntyped = 61003;

// Every test starts with three known properties, an unread map and an empty log, so counts of log
// entries cover that test alone.
class LanguageMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table must be available before getInstance is asked for it, as the null check below
        // expects an instance.
        DMPropertyDefTable::setAvailable(true);
        DMPropertyDefTable* table = DMPropertyDefTable::getInstance();
        ASSERT_NE(table, nullptr);
        table->define(kTyped, L"TESTNAME", 7);
        table->define(kOther, L"OTHERNAME", 15);
        table->define(kUntyped, L"NOTYPE", 0);
        // Without this reset a map loaded by an earlier test would stay, and initMapTable would
        // not read the new lists.
        ZefLanguageMap::reset();
        EHostLog::clear();
    }
    void TearDown() override
    {
        // Runs after a failed assertion too, so neither changed settings nor a table switched off
        // reaches the next test.
        ESettings::reset();
        DMPropertyDefTable::setAvailable(true);
        ZefLanguageMap::reset();
    }
    // Calling it again for the same list replaces the lines; an empty vector leaves a list without
    // values.
    static void setList(const wchar_t* list, const std::vector<EString>& defaults)
    {
        ESettings::defineSetting(EString(kNode) + list, ESettings::TypeString, defaults);
    }
};

TEST_F(LanguageMap, PropertyListLinesMapOldNumbersToHostProperties)
{
    // A line is number=name with an optional .index. 123=TESTNAME.2 gives property 61001 with
    // index 2, and 124, which has no index, gives index 0 once its comment is cut off.
    setList(L"V5TOQ7PROPID", {
                                 L"; a comment line",
                                 L"   ",
                                 L"",
                                 L"123=TESTNAME.2",
                                 L"124=TESTNAME ; the rest is a comment",
                                 L"  125=OTHERNAME  ",
                                 L"126=OTHERNAME.1",
                                 L"126=TESTNAME.3", // a later value for the same number wins
                                 L"127=NOTYPE",
                                 L"128=UNKNOWNNAME",
                             });
    ZefLanguageMap::initMapTable();
    // A name the table does not know still counts as mapped: 128 answers true with property 0 and
    // index 0. True therefore does not promise a usable property; 129, which has no line, answers
    // false.
    const struct {
        int old;
        bool mapped;
        unsigned short id;
        short index;
    } cases[] = {
        {123, true, kTyped, 2},   {124, true, kTyped, 0}, {125, true, kOther, 0}, {126, true, kTyped, 3},
        {127, true, kUntyped, 0}, {128, true, 0, 0},      {129, false, 0, 0},     {0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        // The start value 999 with index 9 equals no expected result, so a lookup that wrote
        // nothing, or wrote when it should not, shows up.
        EPropDescr out(999, 9);
        ASSERT_EQ(ZefLanguageMap::getMappedPropertyId(c.old, out), c.mapped);
        if (c.mapped) {
            EXPECT_EQ(out, EPropDescr(c.id, c.index));
        } else {
            EXPECT_EQ(out, EPropDescr(999, 9)) << "untouched when not mapped";
        }
    }
}

TEST_F(LanguageMap, PropertyDefinitionNeedsAMappingAndATypedProperty)
{
    setList(L"V5TOQ7PROPID", {L"123=TESTNAME.2", L"127=NOTYPE"});
    ZefLanguageMap::initMapTable();
    // Switched on before the first lookup, so that the empty debug log after number 127 shows that
    // an untyped property is not traced, not merely that tracing was off.
    ETraceState::setOn(L"ZefImport", true);
    EPropertyDef def;
    EPropDescr descr;
    EXPECT_TRUE(ZefLanguageMap::getZefPropertyDef(0, 123, def, descr));
    EXPECT_EQ(def.getId(), kTyped);
    EXPECT_EQ(descr, EPropDescr(kTyped, 2));

    // A mapped property without a type: false, the descriptor is given anyway, no trace.
    EPropDescr untyped;
    EXPECT_FALSE(ZefLanguageMap::getZefPropertyDef(5, 127, def, untyped));
    EXPECT_EQ(untyped, EPropDescr(kUntyped, 0));
    EXPECT_TRUE(EHostLog::entriesOf(EHostLogEntry::Kind::Debug).empty());

    // An unmapped number: false and, with the trace switch on, a debug trace naming it.
    EXPECT_FALSE(ZefLanguageMap::getZefPropertyDef(0, 4711, def, descr));
    const auto traces = EHostLog::entriesOf(EHostLogEntry::Kind::Debug);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].text.find(L"4711"), std::wstring::npos);
    ETraceState::setOn(L"ZefImport", false);
    EXPECT_FALSE(ZefLanguageMap::getZefPropertyDef(0, 4712, def, descr));
    // The log is not cleared in between, so the one entry is still that of 4711.
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Debug).size(), 1u) << "no trace while the switch is off";

    // The object base answers the same through its own look-up.
    struct Object : ZefBaseObject {
        bool addEntry(ZefEntry&) override { return true; }
    } object;
    EXPECT_TRUE(object.getZefPropertyDef(77, 123, def, descr));
}

TEST_F(LanguageMap, SettingsAreReadOnceForTheModulesLife)
{
    setList(L"V5TOQ7PROPID", {L"123=TESTNAME"});
    ZefLanguageMap::initMapTable();
    setList(L"V5TOQ7PROPID", {L"123=OTHERNAME", L"124=TESTNAME"});
    // This second load changes nothing: 123 keeps TESTNAME and 124 stays unmapped until reset is
    // called.
    ZefLanguageMap::initMapTable();
    EPropDescr out;
    ASSERT_TRUE(ZefLanguageMap::getMappedPropertyId(123, out));
    EXPECT_EQ(out.getId(), kTyped);
    EXPECT_FALSE(ZefLanguageMap::getMappedPropertyId(124, out));
}

TEST_F(LanguageMap, NoPropertyTableLeavesTheMapEmpty)
{
    setList(L"V5TOQ7PROPID", {L"123=TESTNAME"});
    DMPropertyDefTable::setAvailable(false);
    ZefLanguageMap::initMapTable();
    // Available again before the lookup, so the miss comes from the load without a table and not
    // from the lookup itself.
    DMPropertyDefTable::setAvailable(true);
    EPropDescr out;
    EXPECT_FALSE(ZefLanguageMap::getMappedPropertyId(123, out));
}

TEST_F(LanguageMap, PlaceholderLinesGiveRelationAndProperty)
{
    // The value is property,relation, each with an optional index, and the property may be a name
    // or a number. 7=TESTNAME.2,40.1 gives property 61001 index 2 and relation 40 index 1;
    // 8=61002,41 gives index 0 for both.
    setList(L"PLACEHOLDER", {
                                L"; placeholders", L"7=TESTNAME.2,40.1", L"8=61002,41",
                                L"9=TESTNAME", // no relation part: traced and skipped
                            });
    ZefLanguageMap::initMapTable();
    ZefQ7PlaceholderId id;
    ASSERT_TRUE(ZefLanguageMap::getMappedPlaceholderId(7, id));
    EXPECT_EQ(id.getProperty(), EPropDescr(kTyped, 2));
    EXPECT_EQ(id.getRelation(), DMRelationDescr(40, 1));
    ASSERT_TRUE(ZefLanguageMap::getMappedPlaceholderId(8, id));
    EXPECT_EQ(id.getProperty(), EPropDescr(kOther, 0));
    EXPECT_EQ(id.getRelation(), DMRelationDescr(41, 0));
    // The constructor takes the relation first, the reverse of the order in a settings line.
    ZefQ7PlaceholderId untouched(DMRelationDescr(5, 5), EPropDescr(5, 5));
    EXPECT_FALSE(ZefLanguageMap::getMappedPlaceholderId(9, untouched));
    EXPECT_EQ(untouched, ZefQ7PlaceholderId(DMRelationDescr(5, 5), EPropDescr(5, 5)));
    const auto asserts = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_EQ(asserts[0], EString(L"VEMASSERT (pos != string::npos) failed"));
}

TEST_F(LanguageMap, FunctionDefinitionsGrowWithEveryLoad)
{
    // The value has three parts, and keys and parts may be negative: -91=300,1,-1 gives the tag
    // (300, 1, -1).
    setList(L"COMMON", {L"12=101,2,4 ; contactor", L"13=101,2", L"; only a comment", L"-91=300,1,-1"});
    EXPECT_TRUE(ZefLanguageMap::initFunctionDefMapping(L"COMMON"));
    // An unmapped number answers with a null pointer, so this is asserted before the result is
    // dereferenced.
    ASSERT_NE(ZefLanguageMap::getMappedFunctionDef(12), nullptr);
    EXPECT_EQ(*ZefLanguageMap::getMappedFunctionDef(12), DMFctDefTag(101, 2, 4));
    EXPECT_EQ(ZefLanguageMap::getMappedFunctionDef(13), nullptr) << "a value without two commas maps nothing";
    EXPECT_EQ(*ZefLanguageMap::getMappedFunctionDef(-91), DMFctDefTag(300, 1, -1));
    EXPECT_EQ(ZefLanguageMap::getMappedFunctionDef(14), nullptr);

    // Unlike initMapTable, this load reads the list again and merges it: 12 is replaced, 14 is
    // added and -91 remains from the first load.
    setList(L"COMMON", {L"12=102,3,5", L"14=1,1,1"});
    EXPECT_TRUE(ZefLanguageMap::initFunctionDefMapping(L"COMMON"));
    EXPECT_EQ(*ZefLanguageMap::getMappedFunctionDef(12), DMFctDefTag(102, 3, 5));
    EXPECT_EQ(*ZefLanguageMap::getMappedFunctionDef(-91), DMFctDefTag(300, 1, -1)) << "earlier values stay";
    EXPECT_NE(ZefLanguageMap::getMappedFunctionDef(14), nullptr);

    setList(L"COMMON", {});
    // A list without values makes the load answer false.
    EXPECT_FALSE(ZefLanguageMap::initFunctionDefMapping(L"COMMON"));
}

TEST_F(LanguageMap, ShippedMappingGivesTypedPropertiesForProjectAndPageRecords)
{
    // The default settings of the installation: every header and page record number that the
    // project import writes must reach a host property that has a type.
    ESettings::reset();
    ZefLanguageMap::initMapTable();
    const int records[] = {15,    16,     27,  28001, 28014,  29001,  29014,  30,     31,     33,
                           34001, 951,    952, 953,   954001, 954007, 955008, 955010, 959,    962,
                           968,   997020, 903, 904,   905,    908001, 908002, 908003, 908009, 913,
                           914,   915,    917, 918,   920001, 920002, 920003, 997047};
    for (int record : records) {
        SCOPED_TRACE(record);
        EPropertyDef def;
        EPropDescr descr;
        // Fails for a number without a mapping as well as for one mapped to an unknown or untyped
        // property.
        EXPECT_TRUE(ZefLanguageMap::getZefPropertyDef(0, record, def, descr));
    }
}

TEST_F(LanguageMap, ConversionSettingsFileLiesInTheInstallation)
{
    const EString name = ZefLanguageMap::getConvIniFilename();
    EXPECT_TRUE(name.endsWith(L"\\bin\\vem5ToQ7.ini")) << name;
    // The name must be longer than the suffix alone, so a directory has to stand before it.
    EXPECT_GT(name.getLength(), static_cast<int>(std::wstring(L"\\bin\\vem5ToQ7.ini").size()));
}

} // namespace
