// Report pages of the old generation: the records that describe them (the values they collect,
// their kind of output, their device tag) and the evaluation blocks a group of consecutive
// compatible pages becomes, checked in the database file.

#include "FormTestSupport.h"

#include "devices/ZefTerminalNameParser.h"
#include "forms/ZefFormInfoTables.h"
#include "forms/ZefFormPagesInfo.h"
#include "forms/ZefOneFormAnalyseInfo.h"
#include "forms/ZefOnePlacedFormInfo.h"
#include "forms/ZefReportSchemaTables.h"
#include "frame/ZefSettings.h"
#include "frame/ZefV5GetParameterSet.h"
#include "project/ProjectImport.h"

#include <attrlib/EPropertyList.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <modelfilters/DMPddObjectFilter.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMGroupReference.h>
#include <projmodel/FunctionBaseHandle.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>

namespace {

// A record of a page kind that the tests fill by hand.
class AnalyseRecord : public ZefOneFormAnalyseInfo {
public:
    explicit AnalyseRecord(unsigned char type) { setType(type); }
};

} // namespace

class ReportPages : public FormTest {
protected:
    void TearDown() override
    {
        ProjectImport::s_parameterSets.clear();
        ZefSettings::clearProjectSettings();
        FormTest::TearDown();
    }

    // A page of the project database with its type, its form (11015) and its name (in plant A1
    // and location L1 unless the structure names others: plant 1100, location 1200, KKS 1500).
    PageHandle page(unsigned char type, const EString& name, const EString& form = L"F",
                    const std::vector<std::pair<unsigned short, EString>>& structure = {{1100, L"A1"}, {1200, L"L1"}})
    {
        DMTransactionHelper transaction(false);
        PageHandle page = DMPage::create(database(), false, 2147483647);
        page.setPageType(static_cast<char>(type));
        EPropertyList list;
        list.setStringProperty(EPropDescr(11012, 0), name);
        for (const auto& level : structure)
            list.setStringProperty(EPropDescr(level.first, 0), level.second);
        page.setName(list);
        page.setProperty(EPropDescr(11015, 0), form);
        page.setProperty(EPropDescr(11020, 0), EString(L"J. Smith"));
        page.setProperty(EPropDescr(11021, 0), ETime(2024, 3, 1, 10, 0, 0));
        transaction.commit();
        return page;
    }

    // The record of a page as the page import makes it.
    ZefOneFormPageInfo record(const PageHandle& p, std::initializer_list<const wchar_t*> values = {},
                              const EString& outputGroup = EString())
    {
        ZefOneFormPageInfo info;
        info.readPageData(p);
        const int key = p.getPageType() == 19 ? 0 : -1404;
        for (const wchar_t* value : values)
            key == 0 ? info.addValue(key, EString(value)) : info.addFilteredValue(key, EString(value));
        info.setOutputGroup(outputGroup);
        return info;
    }

    // A parameter set registered the way the project import registers the sets of its folder.
    void registerSet(const std::string& file, const std::vector<std::string>& records)
    {
        const EString path = writeFile(file, records);
        auto set = std::make_shared<ZefV5GetParameterSet>(path);
        set->readData(0);
        ProjectImport::s_parameterSets[EString::fromUtf8(file).upper()] = set;
    }

    // The evaluation blocks in the database, in the order they were made.
    std::vector<nlohmann::json> blocks() const { return objectsOf("DMEvaluationBlock"); }
};

TEST_F(ReportPages, TablesHoldTheirRows)
{
    ASSERT_EQ(g_zefFormValueFilterTableSize, 15u);
    EXPECT_EQ(g_zefFormValueFilterTable[0].pageType, 9);
    EXPECT_EQ(g_zefFormValueFilterTable[0].key, -1404);
    EXPECT_EQ(g_zefFormValueFilterTable[14].pageType, 4);
    EXPECT_EQ(g_zefFormValueFilterTable[14].key, -2799);
    ASSERT_EQ(g_zefSortSchemaTableSize, 12u);
    EXPECT_EQ(EString(g_zefSortSchemaTable[10].data), EString(L"20006;1220;;1120"));
    ASSERT_EQ(g_zefValueFilterTableSize, 12u);
    EXPECT_EQ(g_zefValueFilterTable[11].value, 1025);
    EXPECT_EQ(g_zefValueFilterTable[11].operatorValue, 1037);
    ASSERT_EQ(g_zefConnectionListTableSize, 4u);
    EXPECT_EQ(g_zefConnectionListTable[0].schemaNameText.number, 137u);
}

// Every report kind whose kind of output a project setting gives: the report page of its type
// reads it, and once a report page of a terminal or plug report (or of a cable report) had an
// output group, the settings of every report of that group kind say "by output group" (16) and
// the others are left alone.
TEST_F(ReportPages, EveryReportKindReadsAndSetsItsKindOfOutputSetting)
{
    enum Group { None, TerminalAndPlug, Cable };
    const struct {
        const char* kind;
        unsigned char pageType; // 0: no report page reads the setting
        Group group;
    } cases[] = {
        {"TERMINALDIAGRAM", 9, TerminalAndPlug},
        {"TERMINALCONNECTIONDIAGRAM", 10, TerminalAndPlug},
        {"TERMINALLINEUPDIAGRAM", 12, TerminalAndPlug},
        {"TERMINALSTRIPOVERVIEW", 15, TerminalAndPlug},
        {"PLUGOVERVIEW", 23, TerminalAndPlug},
        {"PLUGCONNECTIONDIAGRAM", 27, TerminalAndPlug},
        {"PLUGDIAGRAM", 28, TerminalAndPlug},
        {"INTERCONNECTDIAGRAM", 11, Cable},
        {"CABLEOVERVIEW", 21, Cable},
        {"CABLECONNECTIONDIAGRAM", 0, Cable},
        {"TABLEOFCONTENTS", 14, None},
        {"CONNECTIONLIST", 19, None},
        {"DEVICECONNECTIONDIAGRAM", 25, None},
    };
    ASSERT_EQ(g_zefKindOfOutputTableSize, std::size(cases));
    auto setting = [](const char* kind) { return std::string("FormGeneratorGui.KqfForm_") + kind + ".KindOfOutput"; };
    int value = 100;
    for (const auto& c : cases)
        DMSettingNodeHandle(database(), EString()).setIntSetting(EString::fromUtf8(setting(c.kind)), value++);
    value = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const int own = value++;
        if (c.pageType != 0) {
            EXPECT_EQ(EString(zefKindOfOutputSetting(c.pageType)).toUtf8(), setting(c.kind));
            EXPECT_EQ(record(page(c.pageType, L"1")).getKindOfOutput(), own);
        }
    }
    // Other page types keep the kind of output they have.
    for (unsigned char other : {0, 4, 13, 22, 26, 29, 30}) {
        EXPECT_EQ(zefKindOfOutputSetting(other), nullptr) << int(other);
        EXPECT_EQ(record(page(other, L"1")).getKindOfOutput(), 0) << int(other);
    }

    // A terminal diagram, then a cable overview (kind of output 0), each with an output group.
    std::map<std::string, int> expected;
    value = 100;
    for (const auto& c : cases)
        expected[c.kind] = value++;
    DMSettingNodeHandle(database(), EString()).setIntSetting(EString::fromUtf8(setting("CABLEOVERVIEW")), 0);
    expected["CABLEOVERVIEW"] = 0;
    for (const auto& [group, type] : {std::pair<Group, unsigned char>{TerminalAndPlug, 9}, {Cable, 21}}) {
        SCOPED_TRACE(int(type));
        ZefFormPagesInfo groups;
        groups.addFormPageInfo(record(page(type, L"2"), {}, L"OG"));
        groups.createFormEvaluationBlocks();
        for (const auto& c : cases)
            if (c.group == group)
                expected[c.kind] = 16;
        const nlohmann::json settings = databaseFile()["settings"];
        for (const auto& c : cases)
            EXPECT_EQ(settings[setting(c.kind)]["values"], nlohmann::json::array({expected[c.kind]})) << c.kind;
    }
}

TEST_F(ReportPages, ARecordCollectsOnlyTheKeysOfItsPageType)
{
    AnalyseRecord terminals(9);
    terminals.addFilteredValue(-1404, EString(L"X1"));
    terminals.addFilteredValue(-1900, EString(L"X1"));
    std::vector<EString> values;
    terminals.getCollectedValues(values);
    EXPECT_EQ(values, std::vector<EString>{L"X1"});

    AnalyseRecord connections(10);
    connections.addFilteredValue(-1404, EString(L"X1"));
    connections.addFilteredValue(-1900, EMultiLangString(L"X2"));
    connections.addFilteredValue(-1900, EString());
    connections.getCollectedValues(values);
    EXPECT_EQ(values, std::vector<EString>{L"X2"}); // empty texts are no values
    EXPECT_EQ(connections.getMaxValueCount(), 2);

    // Two keys on one record: an internal check, and no values.
    connections.addValue(-1901, EString(L"Y"));
    EHostLog::clear();
    connections.getCollectedValues(values);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(countTraces(L"VEMASSERT (0) failed"), 1);
}

TEST_F(ReportPages, DeviceTagTextOfPagesAndPlacedForms)
{
    ZefOneFormPageInfo list = record(page(19, L"1"), {L"A", L"B"});
    EXPECT_EQ(list.getDeviceTagText(), EString(L"A ... B"));
    ZefOneFormPageInfo single = record(page(19, L"2"), {L"A"});
    EXPECT_EQ(single.getDeviceTagText(), EString(L"A ... A"));
    ZefOneFormPageInfo terminal = record(page(9, L"3"), {L"X1"});
    EXPECT_EQ(terminal.getDeviceTagText(), EString(L"X1"));

    DMTransactionHelper transaction(false);
    DMGroupReferenceHandle reference = DMGroupReference::create(database(), false, 2147483647);
    reference.setDocumentationType(29);
    transaction.commit();
    ZefOnePlacedFormInfo placed;
    placed.setPlacedForm(reference, DmgGroupHandle(), L"-K1");
    EXPECT_TRUE(placed.isValid());
    EXPECT_EQ(placed.getDeviceTagText(), EString(L"-K1"));
    placed.addValue(0, EString(L"-K2"));
    EXPECT_EQ(placed.getDeviceTagText(), EString()); // a device form of two devices names none
}

TEST_F(ReportPages, ConnectionListTypeByItsFirstLetter)
{
    const struct {
        const wchar_t* text;
        int type;
    } cases[] = {{L"K2", 2}, {L"H", 3}, {L"S:x", 4}, {L"P", 5}, {L"", 1}, {L"k", 1}, {L"X", 1}};
    for (const auto& c : cases) {
        ZefOneFormPageInfo info;
        info.setConnectionListType(c.text);
        EXPECT_EQ(info.getConnectionListType(), c.type) << EString(c.text).toUtf8();
    }
}

TEST_F(ReportPages, KindOfOutputFromSettingsParameterSetAndOutputType)
{
    DMSettingNodeHandle(database(), EString())
        .setIntSetting(L"FormGeneratorGui.KqfForm_TERMINALSTRIPOVERVIEW.KindOfOutput", 3);
    ZefOneFormPageInfo overview = record(page(15, L"1"));
    EXPECT_EQ(overview.getKindOfOutput(), 3);
    EXPECT_EQ(overview.getPlant(), EString(L"A1"));
    EXPECT_EQ(overview.getLocation(), EString(L"L1"));
    EXPECT_FALSE(overview.hasTerminalOrPlugOutPutGroups(15)); // only with kind of output 0

    registerSet("SET.LGO_", {"1200 5700", "1013 2"});
    registerSet("NONE.LGO_", {"1200 5700"});
    overview.setParameterSetString(L"SET.LGO_");
    EXPECT_EQ(overview.getKindOfOutput(), 1);
    overview.setParameterSetString(L"NONE.LGO_"); // a set without 1013
    EXPECT_EQ(overview.getKindOfOutput(), 0);
    EXPECT_TRUE(overview.hasTerminalOrPlugOutPutGroups(15));
    overview.setParameterSetString(L"set.lgo_"); // not registered under this name: unchanged
    EXPECT_EQ(overview.getKindOfOutput(), 0);
    EXPECT_EQ(overview.getParameterSet(), nullptr);

    ZefOneFormPageInfo contents = record(page(14, L"2"));
    contents.setParameterSetString(L"SET.LGO_");
    contents.setOutputType(L"1", 14);
    EXPECT_EQ(contents.getKindOfOutput(), 1);
    contents.setOutputType(L"2", 13);
    EXPECT_EQ(contents.getKindOfOutput(), 1);
    contents.setOutputType(L"2", 14);
    EXPECT_EQ(contents.getKindOfOutput(), 0);
    EXPECT_EQ(contents.getOutputType(), EString(L"2"));
}

TEST_F(ReportPages, AnInteractivePageIsNoReportPage)
{
    PageHandle p = page(9, L"1");
    EXPECT_TRUE(record(p).isValid());
    p.setInteractive(true);
    EXPECT_FALSE(record(p).isValid());
    EXPECT_FALSE(ZefOneFormPageInfo().isValid());
}

// Consecutive terminal diagrams of one strip form one group; a page of another strip starts
// the next. Every page of a group gets a block that lists the whole group.
TEST_F(ReportPages, ConsecutiveCompatiblePagesShareTheirBlocks)
{
    ZefFormPagesInfo groups;
    const PageHandle p1 = page(9, L"1"), p2 = page(9, L"2"), p3 = page(9, L"3");
    groups.addFormPageInfo(record(p1, {L"X1"}, L"OG"));
    groups.addFormPageInfo(record(p2, {L"X1"}, L"OG"));
    EXPECT_EQ(groups.getGroup().size(), 2u);
    EXPECT_TRUE(blocks().empty());
    groups.addFormPageInfo(record(p3, {L"X2"}, L"OG")); // flushes the first two
    std::vector<nlohmann::json> made = blocks();
    ASSERT_EQ(made.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const nlohmann::json& block = made[static_cast<std::size_t>(i)];
        EXPECT_EQ(block["owner"], i == 0 ? p1.getObjectId() : p2.getObjectId());
        EXPECT_EQ(block["pages"], nlohmann::json::array({p1.getObjectId(), p2.getObjectId()}));
        EXPECT_EQ(block["deviceTag"], "X1");
        EXPECT_EQ(block["type"], 9);
        EXPECT_EQ(block["form"], "F");
        EXPECT_EQ(block["hierarchyFilter"], "20033,OG;");
        EXPECT_EQ(block["kindOfOutput"], 16);
        EXPECT_EQ(block["creator"], "J. Smith");
        EXPECT_EQ(block["createDate"], "2024-03-01 10:00:00");
        EXPECT_EQ(block["autoDescribe"], true);
    }
    // (The settings of the kinds that go by output group from now on: the table test above.)

    // The end of the project flushes the last group; a flush of nothing makes nothing.
    groups.createFormEvaluationBlocks();
    groups.createFormEvaluationBlocks();
    made = blocks();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2]["pages"], nlohmann::json::array({p3.getObjectId()}));
    EXPECT_EQ(made[2]["deviceTag"], "X2");
}

TEST_F(ReportPages, WhatEndsAGroup)
{
    const struct {
        const char* name;
        unsigned char secondType;
        const wchar_t* secondValue;
        const wchar_t* secondGroup;
        std::size_t groupsAfter; // blocks made when the second page arrives
    } cases[] = {
        {"same page type, tag and group", 9, L"X1", L"OG", 0},
        {"other page type", 10, L"X1", L"OG", 1},
        {"other output group", 9, L"X1", L"OH", 1},
        {"other strip", 9, L"X2", L"OG", 1},
    };
    database(); // the project the pages belong to
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = blocks().size();
        ZefFormPagesInfo groups;
        groups.addFormPageInfo(record(page(9, L"1"), {L"X1"}, L"OG"));
        ZefOneFormPageInfo second = record(page(c.secondType, L"2"), {}, c.secondGroup);
        second.addValue(c.secondType == 9 ? -1404 : -1900, EString(c.secondValue));
        groups.addFormPageInfo(second);
        EXPECT_EQ(blocks().size() - before, c.groupsAfter);
        groups.createFormEvaluationBlocks();
    }
    // A page that is no report page ends the group and is dropped.
    ZefFormPagesInfo groups;
    const std::size_t before = blocks().size();
    groups.addFormPageInfo(record(page(9, L"7"), {L"X1"}));
    groups.addFormPageInfo(record(page(0, L"8")));
    EXPECT_EQ(blocks().size() - before, 1u);
    EXPECT_TRUE(groups.getGroup().empty());
}

TEST_F(ReportPages, ConnectionListsFilterTheirConnections)
{
    ZefFormPagesInfo groups;
    ZefOneFormPageInfo cooling = record(page(19, L"1"), {L"A", L"B"});
    cooling.setConnectionListType(L"K1");
    groups.addFormPageInfo(cooling);
    ZefOneFormPageInfo moreCooling = record(page(19, L"2"), {L"C"});
    moreCooling.setConnectionListType(L"K");
    groups.addFormPageInfo(moreCooling);
    ZefOneFormPageInfo other = record(page(19, L"3"));
    other.setConnectionListType(L"E");
    groups.addFormPageInfo(other);
    groups.createFormEvaluationBlocks();
    const std::vector<nlohmann::json> made = blocks();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0]["filterSchemaName"], "Cooling");
    EXPECT_EQ(made[0]["filterSchemaData"],
              "C(0,1,0,20466.0,0,4,0,1);C(0,1,0,20121.0,0,1,0,1);D(4.1.15,0);OR;D(4.1.16,0)");
    EXPECT_EQ(made[0]["newPageSchemaName"], "Cooling");
    EXPECT_EQ(made[0]["newPageSchemaData"], "20466;");
    EXPECT_EQ(made[0]["kindOfOutput"], 0);
    EXPECT_EQ(made[0]["useFormForUpdate"], true);
    // The two cooling lists share a group: its range runs from the first value of its first page
    // to the last of its last.
    EXPECT_EQ(made[0]["pages"], made[1]["pages"]);
    EXPECT_EQ(made[0]["deviceTag"], "A ... C");
    EXPECT_EQ(made[1]["deviceTag"], "A ... C");
    EXPECT_EQ(made[2]["filterSchemaName"], "Electrical");
    EXPECT_EQ(made[2]["filterSchemaData"],
              "C(0,1,0,20466.0,0,0,0,1);C(0,1,0,20121.0,0,1,0,1);C(0,1,0,31058.0,0,0,0,1);!D(4.1.7,0)");
    EXPECT_EQ(made[2]["deviceTag"], "..."); // no values collected
    // Only the first block of each group goes to the report generator's log.
    int logged = 0;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
        logged += e.text == L"IXFgFormGeneratorLog::logBlock";
    EXPECT_EQ(logged, 2);
}

// Lists of the whole project (tables of contents and the like) go by the kind of output the
// project's settings give: pages of one plant or location share a group, and the block filters
// by that structure.
TEST_F(ReportPages, KindOfOutputGivesTheHierarchyFilterAndEndsGroupsByStructure)
{
    const struct {
        int kind;
        const char* filter; // of the first group's blocks
        int kindWritten;
        std::size_t groups; // pages in A1+L1, A1+L2 and A2+L2 (KKS K1, K1, K2)
    } cases[] = {
        {1, "10002,A1;10004,L1;", 1, 3}, {8, "10002,A1;10004,L1;", 1, 3}, {3, "10002,A1;", 3, 2},
        {5, "10004,L1;", 5, 2},          {7, "10006,K1;", 7, 2},          {2, "", 0, 1},
    };
    database();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        DMSettingNodeHandle(database(), EString())
            .setIntSetting(L"FormGeneratorGui.KqfForm_TABLEOFCONTENTS.KindOfOutput", c.kind);
        const std::size_t before = blocks().size();
        ZefFormPagesInfo groups;
        for (const auto& structure :
             {std::vector<std::pair<unsigned short, EString>>{{1100, L"A1"}, {1200, L"L1"}, {1500, L"K1"}},
              std::vector<std::pair<unsigned short, EString>>{{1100, L"A1"}, {1200, L"L2"}, {1500, L"K1"}},
              std::vector<std::pair<unsigned short, EString>>{{1100, L"A2"}, {1200, L"L2"}, {1500, L"K2"}}})
            groups.addFormPageInfo(record(page(14, EString::number(static_cast<long long>(++n)), L"F", structure)));
        groups.createFormEvaluationBlocks();
        const std::vector<nlohmann::json> made = blocks();
        ASSERT_EQ(made.size() - before, 3u);
        std::set<nlohmann::json> lists;
        for (std::size_t i = before; i < made.size(); ++i)
            lists.insert(made[i]["pages"]);
        EXPECT_EQ(lists.size(), c.groups);
        const nlohmann::json& first = made[before];
        EXPECT_EQ(first.contains("hierarchyFilter") ? first["hierarchyFilter"].get<std::string>() : "", c.filter);
        EXPECT_EQ(first["kindOfOutput"], c.kindWritten);
        EXPECT_EQ(first["deviceTag"], "...");
    }
}

// Cable reports with an output group go by output group, for every cable report from now on.
TEST_F(ReportPages, CableReportsByOutputGroup)
{
    ZefFormPagesInfo groups;
    groups.addFormPageInfo(record(page(21, L"1"), {}, L"W"));
    groups.createFormEvaluationBlocks();
    const nlohmann::json block = blocks().at(0);
    EXPECT_EQ(block["hierarchyFilter"], "20033,W;");
    EXPECT_EQ(block["kindOfOutput"], 16);
    // (Which settings it sets: the table test of the kinds of output.)
}

// A parameter set gives the sort and filter schemas of parts lists (13), table-of-contents
// like reports (22) and cable-layout lists (30).
TEST_F(ReportPages, ParameterSetBecomesSortAndFilterSchemas)
{
    registerSet("SET.LGO_", {"1200 5700", "1005 15", "1003 1", "1012 5", "1015 A||B", "1027 1", "1016 A&&B||C",
                             "1017 *", "1025 =A1+L2||+L3=A3"});
    ZefFormPagesInfo groups;
    ZefOneFormPageInfo info = record(page(22, L"1"));
    info.setParameterSetString(L"SET.LGO_");
    groups.addFormPageInfo(info);
    groups.createFormEvaluationBlocks();
    const nlohmann::json block = blocks().at(0);
    EXPECT_EQ(block["sortSchemaName"], "SET");
    EXPECT_EQ(block["sortSchemaData"], "20006;1220;;1120");
    EXPECT_EQ(block["dissectAssemblies"], 1);
    EXPECT_EQ(block["filterSchemaName"], "SET");
    const std::string data = block["filterSchemaData"];
    // crafts 1 and 4; "A||B" negated; "A&&B||C" as an and-block; 1017 "*" left out; plant and
    // location pairs in either order.
    EXPECT_EQ(data.find("C(0,1,0,20466.0,0,2;5;,0,1);C(0,1,1,20489.0,0,A;B,0,1);"), 0u) << data;
    EXPECT_NE(data.find("AND(C(0,1,0,20490.0,0,A,0,1);C(0,1,0,20490.0,0,B,0,1));OR;C(0,1,0,20490.0,0,C,0,1)"),
              std::string::npos)
        << data;
    EXPECT_EQ(data.find("22140"), std::string::npos) << data;
    EXPECT_NE(data.find("AND(C(0,1,0,1120.0,0,A1,0,1);C(0,1,0,1220.0,0,L2,0,1));OR;C(0,1,0,1120.0,0,A3,0,1);"
                        "C(0,1,0,1220.0,0,L3,0,1)"),
              std::string::npos)
        << data;
    EXPECT_EQ(block["useFormForUpdate"], true);
}

// Cable-layout lists (30) filter by the range, cable type and shield of their parameter set;
// parts lists (13) take their three inclusions.
TEST_F(ReportPages, RangeAndShieldFiltersOfCableLayoutListsAndInclusionsOfPartsLists)
{
    const struct {
        std::vector<std::string> values;
        const char* filter; // after the crafts condition "C(0,1,0,20466.0,0,0,0,1);"
    } cases[] = {
        {{"1005 2", "1042 W1", "1043 W9", "1044 LIYY", "1014 257"},
         "C(0,1,0,20481.0,3,W1,0,1);C(0,1,0,20481.0,4,W9,0,1);C(0,1,0,22008.0,0,LIYY,0,1);C(0,1,1,20092.0,0,*,0,1)"},
        {{"1005 16", "1043 W9", "1014 258"}, "C(0,1,0,22003.0,4,W9,0,1);C(0,1,0,20092.0,0,*,0,1)"},
        {{"1042 *", "1044 *", "1014 259"}, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        const std::string file = "L" + std::to_string(++n) + ".LGU_";
        // A set of the old generation names all of its value filters; "*" takes everything.
        std::vector<std::string> records = {"1200 5700"};
        for (int value = 1015; value <= 1026; ++value)
            records.push_back(std::to_string(value) + " *");
        records.insert(records.end(), c.values.begin(), c.values.end());
        registerSet(file, records);
        ZefFormPagesInfo groups;
        ZefOneFormPageInfo info = record(page(30, EString::number(static_cast<long long>(n))));
        info.setParameterSetString(EString::fromUtf8(file));
        groups.addFormPageInfo(info);
        groups.createFormEvaluationBlocks();
        const nlohmann::json block = blocks().back();
        EXPECT_EQ(block["filterSchemaData"],
                  std::string("C(0,1,0,20466.0,0,0,0,1)") + (*c.filter ? ";" : "") + c.filter);
        EXPECT_EQ(block["dissectAssemblies"], -1);
    }

    registerSet("P.LGP_", {"1200 5700", "1004 0", "1045 1"});
    ZefFormPagesInfo groups;
    ZefOneFormPageInfo parts = record(page(13, L"9"));
    parts.setParameterSetString(L"P.LGP_");
    groups.addFormPageInfo(parts);
    groups.createFormEvaluationBlocks();
    const nlohmann::json block = blocks().back();
    EXPECT_EQ(block["includeDeviceTagsWithoutPartNumber"], 0);
    EXPECT_EQ(block["includeTerminalParts"], 1);
    EXPECT_EQ(block["includeCableParts"], 2);
    EXPECT_FALSE(block.contains("dissectAssemblies"));
}

TEST_F(ReportPages, SortSchemaChoices)
{
    const struct {
        unsigned char type;
        const char* record1005;
        const char* named; // parameter 1745 or 1748
        const char* sort;
    } cases[] = {
        {22, "1005 2", "", "22008;"},     {30, "1005 2", "", "20481;"},     {22, "1005 14", "", "20006;1120;1220;"},
        {22, "1005 14", "S14", "20006;"}, {30, "1005 14", "s14", "20006;"}, {22, "1005 99", "", ""},
        {13, "1200 5700", "", ""}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        std::vector<std::string> parameters = {"1200 5700"};
        if (*c.named)
            parameters.push_back(std::string(c.type == 22 ? "1745 " : "1748 ") + c.named);
        writeFile("projekt.v5s", parameters);
        ZefSettings::readProjectSettings(ELocalPath::toModulePath(m_dir.string()));
        const std::string file = std::string("S14.") + (c.type == 22 ? "LGO_" : c.type == 30 ? "LGU_" : "LGP_");
        registerSet(file, {"1200 5700", c.record1005});
        ZefFormPagesInfo groups;
        ZefOneFormPageInfo info = record(page(c.type, EString::number(static_cast<long long>(++n))));
        info.setParameterSetString(EString::fromUtf8(file).upper());
        groups.addFormPageInfo(info);
        groups.createFormEvaluationBlocks();
        EXPECT_EQ(blocks().back()["sortSchemaData"], c.sort);
    }
    // A parts list takes its three inclusions, with 2 for each one missing.
    EXPECT_EQ(blocks().back()["includeTerminalParts"], 2);
}

TEST_F(ReportPages, PlantAndLocationParts)
{
    const struct {
        const wchar_t* part;
        const char* filter;
    } cases[] = {{L"=A1+L2", "C(0,1,0,1120.0,0,A1,0,1);C(0,1,0,1220.0,0,L2,0,1)"},
                 {L"+L2=A1", "C(0,1,0,1120.0,0,A1,0,1);C(0,1,0,1220.0,0,L2,0,1)"},
                 {L"=A1", "C(0,1,0,1120.0,0,A1,0,1)"},
                 {L"+L2", "C(0,1,0,1220.0,0,L2,0,1)"},
                 {L"", ""}};
    for (const auto& c : cases) {
        DMPddObjectFilter filter;
        ZefFormPagesInfo::pushAOData(filter, c.part);
        EXPECT_EQ(filter.getEStringFromConditions().toUtf8(), c.filter) << EString(c.part).toUtf8();
    }
    DMPddObjectFilter empty;
    ZefFormPagesInfo::convertAOParameterSetFilter(empty, EString(), true);
    EXPECT_EQ(empty.getEStringFromConditions(), EString(L"!AND()"));
}

// A strip overview that shows terminal strips and plugs is marked for the host.
TEST_F(ReportPages, StripOverviewOfTerminalsAndPlugs)
{
    auto strip = [this](const wchar_t* tag, short category) {
        EPropertyList name;
        s_terminalNameParser.parseName(tag, name);
        DMTransactionHelper transaction(false);
        DMFunctionHandle function = DMFunction::create(database(), false, 2147483647);
        function.setFctDefTag(DMFctDefTag(category, 1, 1));
        function.setBothNames(name, name, EString());
        transaction.commit();
    };
    strip(L"-X1", 100);
    strip(L"-X2", 102);
    strip(L"-XS1", 101);
    ZefFormPagesInfo groups;
    ZefOneFormPageInfo terminalsOnly = record(page(15, L"1"));
    terminalsOnly.setTerminalStripsOrPlugDesignation(L"-X1");
    terminalsOnly.setTerminalStripsOrPlugDesignation(L"-X2");
    terminalsOnly.setTerminalStripsOrPlugDesignation(L"");
    groups.addFormPageInfo(terminalsOnly);
    groups.createFormEvaluationBlocks();
    ZefOneFormPageInfo mixed = record(page(15, L"2"));
    mixed.setTerminalStripsOrPlugDesignation(L"-X1");
    mixed.setTerminalStripsOrPlugDesignation(L"-XS1");
    groups.addFormPageInfo(mixed);
    groups.createFormEvaluationBlocks();
    const std::vector<nlohmann::json> made = blocks();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_FALSE(made[0].contains("supplementaryField"));
    EXPECT_EQ(made[1]["supplementaryField"], "VEMORA5");
    EXPECT_EQ(countMessages(L"2A1L1", 1), 1); // message 598 names the page
}

TEST_F(ReportPages, ACableLayoutPageTakesTheCableNameOfThePageBefore)
{
    ZefFormPagesInfo groups;
    ZefOneFormPageInfo first = record(page(4, L"1"));
    first.addFilteredValue(-2799, EString(L"W1"));
    first.setCableLayout(true);
    groups.addFormPageInfo(first);
    ZefOneFormPageInfo next = record(page(4, L"2"));
    next.setCableLayout(true);
    groups.correctCableLayoutFormPageInfo(next);
    std::vector<EString> values;
    next.getCollectedValues(values);
    EXPECT_EQ(values, std::vector<EString>{L"W1"});
    // One that has a name of its own keeps it.
    ZefOneFormPageInfo named = record(page(4, L"3"));
    named.setCableLayout(true);
    named.addFilteredValue(-2799, EString(L"W9"));
    groups.correctCableLayoutFormPageInfo(named);
    named.getCollectedValues(values);
    EXPECT_EQ(values, std::vector<EString>{L"W9"});
}
