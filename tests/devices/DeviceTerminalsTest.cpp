// Terminals and pins (component types 100 to 149) checked through the project database:
// terminal properties of record 100, the four connection texts, terminal names, the strip or
// plug a terminal makes of its own data, and connection points the host says more about.
#include "../project/PageTestSupport.h"

#include "devices/ZefTerminal.h"
#include "devices/ZefTerminalConnectionTextTable.h"
#include "frame/ZefProjectMessageManager.h"

#include <appshell/AfInterfaceManager.h>
#include <services/HostServices.h>
#include <services/TrmnConnectionInfoState.h>

#include <algorithm>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

class DeviceTerminals : public PageTestBase {
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the settings of this fixture are made
        // and undone while the base's own are in place.
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        // Entries set for every function would otherwise also reach the terminals of later tests.
        TrmnConnectionInfoState::reset();
        importProjectHeader({});
        // The message manager is a singleton. It has to point to this test's project, or the
        // messages could not be read back through m_db.
        ZefProjectMessageManager::getInstance()->setProjectHandle(DMProject::getProject(m_db));
        MsgManagementState::clear();
    }
    void TearDown() override
    {
        // An empty handle keeps the singleton from holding on to the project of a finished test.
        ZefProjectMessageManager::getInstance()->setProjectHandle(ProjectHandle());
        TrmnConnectionInfoState::reset();
        // One test makes this interface unavailable. The manager is shared by the whole process,
        // so the interface is put back here, even if that test stops early.
        AfInterfaceManager::getInstance()->setAvailable(L"ITrmnConnectionInfo", true);
        PageTestBase::TearDown();
    }

    // The old page type goes into record 902. It matters for terminals: type 20 is a terminal
    // diagram, where tags and connection texts are treated differently.
    ZefPage& page(int iOldType = 1)
    {
        return importPage({{901, {L"1"}}, {902, {std::to_wstring(iOldType)}}, {909, {L"2"}}});
    }

    // A terminal of the component type with its records; the terminal function.
    DMFunctionHandle place(ZefPage& onPage, int iType, const Records& records)
    {
        ZefTerminal terminal(&onPage);
        // The header record comes before all others and carries the component type as its fourth
        // value.
        ZefEntry header = record(850, {L"4000", L"4000", L"0", std::to_wstring(iType), L"7", L"0"});
        EXPECT_TRUE(terminal.addEntry(header));
        // The records are added in the order the test lists them, and a failure names the number
        // of the record that was not taken.
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(terminal.addEntry(e)) << r.first;
        }
        // The import writes the terminal into the database. The importing object ends with this
        // method, so tests check the stored result through the returned handle.
        EXPECT_TRUE(terminal.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        return terminal.getFunctioHandle();
    }
    nlohmann::json propertiesOf(const DMHandleBase& h) const { return object(h.getObjectId())["properties"]; }
    // The functions made besides the terminal.
    std::vector<nlohmann::json> otherFunctions(const DMFunctionHandle& terminal) const
    {
        // Collects every function in the database but the given one, so terminals placed earlier
        // in the same test would be included. The tests that use it therefore place a single
        // terminal.
        std::vector<nlohmann::json> out;
        for (const auto& o : objects("DMFunction"))
            if (o["id"] != terminal.getObjectId())
                out.push_back(o);
        return out;
    }
};

} // namespace

TEST(DeviceTerminalTable, FourConnectionTexts)
{
    // An ASSERT, as the lines below index all four rows.
    ASSERT_EQ(g_zefTerminalConnectionTextTableSize, 4u);
    // The rows alternate between 20802 and 20801, first for index 1 and then for index 2. The
    // expected texts of the connection text test follow the same order.
    EXPECT_EQ(g_zefTerminalConnectionTextTable[0].propertyId, 20802);
    EXPECT_EQ(g_zefTerminalConnectionTextTable[1].propertyId, 20801);
    EXPECT_EQ(g_zefTerminalConnectionTextTable[2].index, 2);
    // The fourth row supplies the fixed text "0|0|D" of terminal diagram pages: its letter is D
    // and its first flag is off.
    EXPECT_EQ(g_zefTerminalConnectionTextTable[3].cFixedLetter, L'D');
    EXPECT_FALSE(g_zefTerminalConnectionTextTable[3].bFixedFirstFlag);
}

TEST_F(DeviceTerminals, Record100GivesTheTerminalsProperties)
{
    struct Case {
        const wchar_t* value;
        int i20808;  // -1: not written
        bool b20811; // bit 0
        bool b20810; // bit 1: instead of the first terminal text
        bool b20035; // bit 5
    };
    // For 20808 the value 8 gives 2, 12 gives 3 and 0 gives 4, while 20 writes no property. The
    // values 1, 2 and 32 set only bits 0, 1 and 5, so 20808 stays at 4 and one flag appears. The
    // text "x" is no number and comes out like 0.
    const Case cases[] = {
        {L"8", 2, false, false, false}, {L"0", 4, false, false, false}, {L"20", -1, false, false, false},
        {L"1", 4, true, false, false},  {L"2", 4, false, true, false},  {L"12", 3, false, false, false},
        {L"32", 4, false, false, true}, {L"x", 4, false, false, false},
    };
    // All cases share one page. The terminals pile up on it, but each is checked through its own
    // handle.
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.value).toUtf8());
        const DMFunctionHandle terminal =
            place(p, 100, {{853, {L"-X1:12/3/4"}}, {100, {c.value, L"0", L"0"}}, {232, {L"5"}}});
        const nlohmann::json props = propertiesOf(terminal);
        // A missing property has to be told from a wrong number here, so its presence is checked
        // before its value.
        if (c.i20808 < 0)
            EXPECT_FALSE(props.contains("20808.0"));
        else
            EXPECT_EQ(props["20808.0"], c.i20808);
        // A property that is missing counts as false, so the import may either leave an unset flag
        // out or write it as false.
        EXPECT_EQ(props.value("20811.0", false), c.b20811);
        EXPECT_EQ(props.value("20810.0", false), c.b20810);
        EXPECT_EQ(props.contains("20809.0"), !c.b20810);
        EXPECT_EQ(props.value("20035.0", 0), c.b20035 ? 1 : 0);
        EXPECT_EQ(props["20034.0"], 5);
        EXPECT_EQ(props["20030.0"], "4"); // the sort id after the last "/"
    }
    // Without record 100 there is no bit 1 to move the first terminal text, so it stays in 20809.
    EXPECT_EQ(propertiesOf(place(p, 100, {{853, {L"-X1:12/3/4"}}}))["20809.0"], "12/3");
}

// The four connection texts, and the names of the terminal: on a terminal diagram page (old
// type 20) the tags are read as strip tags, so the full tag "-X2:1" does not fit; the terminal
// keeps its visible tag and the project's message list names it (it used to keep no name).
TEST_F(DeviceTerminals, ConnectionTextsFromLettersAndBitsOrFixedOnTerminalDiagrams)
{
    struct Case {
        int iOldPageType;
        // One bit for each text, the lowest for the first. It becomes the middle number: 5 is
        // binary 0101, so the first and the third text get a 1.
        const wchar_t* bits;
        // Two bits for each text, the lowest pair first, with 0 to 3 for A to D. 228 is binary 11
        // 10 01 00 and gives A, B, C, D; 85 is 01 01 01 01 and gives B four times.
        const wchar_t* letters;
        const char* texts[4]; // 20802.1, 20801.1, 20802.2, 20801.2
        bool bFullNameKept;
        const char* pszRest; // of the visible name
    };
    // In these rows the first number goes with the letter, 1 for A and C and 0 for B and D. The
    // last row sets all four bits and asks for B throughout, yet the fixed texts A to D with a
    // middle 0 must appear.
    const Case cases[] = {
        {1, L"0", L"0", {"1|0|A", "1|0|A", "1|0|A", "1|0|A"}, true, ""},
        {1, L"0", L"85", {"0|0|B", "0|0|B", "0|0|B", "0|0|B"}, true, ""},
        {1, L"5", L"228", {"1|1|A", "0|0|B", "1|1|C", "0|0|D"}, true, ""},
        // On a terminal diagram page the texts are fixed.
        {20, L"15", L"85", {"1|0|A", "0|0|B", "1|0|C", "0|0|D"}, false, ":1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.iOldPageType << " " << EString(c.letters).toUtf8());
        // The messages are counted for each case, so those of the previous terminal have to go.
        MsgManagementState::clear();
        ZefPage& p = page(c.iOldPageType);
        // Record 853 holds the full tag and record 10 the visible one. They are equal here, so any
        // difference between the two stored names comes from how the tags are read.
        const DMFunctionHandle terminal =
            place(p, 101, {{853, {L"-X2:1"}}, {10, {L"-X2:1"}}, {100, {L"0", c.bits, c.letters}}});
        const nlohmann::json o = object(terminal.getObjectId());
        const nlohmann::json& props = o["properties"];
        EXPECT_EQ(props["20802.1"], c.texts[0]);
        EXPECT_EQ(props["20801.1"], c.texts[1]);
        EXPECT_EQ(props["20802.2"], c.texts[2]);
        EXPECT_EQ(props["20801.2"], c.texts[3]);
        // The expected name is the device part alone. The terminal number 1 is no part of it,
        // whether it was split off or left as the rest.
        const nlohmann::json x2 = nlohmann::json::array({{{"prop", "20012.0"}, {"type", 7}, {"value", "X2"}}});
        EXPECT_EQ(o["visibleName"], x2);
        // A strip tag is not split at the colon, so on the terminal diagram ":1" remains as the
        // rest. On the other pages it was taken as the terminal, and a missing rest counts as
        // empty.
        EXPECT_EQ(o.value("nameRest", ""), c.pszRest);
        const auto messages = MsgManagementState::entriesOf(m_db);
        if (c.bFullNameKept) {
            EXPECT_EQ(o["fullName"], x2);
            EXPECT_TRUE(messages.empty());
        } else {
            // The refused full tag leaves the full name empty. The message carries the tag's text
            // and the terminal's object id, so that a user can still find the terminal.
            EXPECT_TRUE(o["fullName"].empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].number, 10);
            EXPECT_EQ(messages[0].text, EString(L"-X2:1"));
            EXPECT_EQ(messages[0].object, terminal.getDbObjectId());
        }
    }
}

TEST_F(DeviceTerminals, TerminalNamesAndTheirNotations)
{
    struct Case {
        const wchar_t* full;
        const wchar_t* visible;
        const char* sortId;   // 20030, null: none
        const char* terminal; // 20809, null: none
        bool onlyTerminal;
    };
    // A terminal text without a slash goes into the sort id 20030 alone: "12" gives just that,
    // while "12/3/4" gives "4" there and "12/3" in 20809. A visible ":7" has no device part and
    // sets 20051.
    const Case cases[] = {
        {L"-X3:12", L"-X3:12", "12", nullptr, false},
        {L"-X3:12/3/4", L"-X3:12/3/4", "4", "12/3", false},
        {L"-X3:7", L":7", "7", nullptr, true},
        {L"", L"-X3:5", "5", nullptr, false}, // the visible tag stands in for a missing full tag
    };
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.visible).toUtf8());
        Records records;
        // An empty full tag means that record 853 is left out altogether, not that it is written
        // with an empty text.
        if (*c.full)
            records.push_back({853, {c.full}});
        records.push_back({10, {c.visible}});
        const DMFunctionHandle terminal = place(p, 100, records);
        const nlohmann::json o = object(terminal.getObjectId());
        if (c.sortId) {
            EXPECT_EQ(o["properties"]["20030.0"], c.sortId);
        } else {
            EXPECT_FALSE(o["properties"].contains("20030.0"));
        }
        if (c.terminal) {
            EXPECT_EQ(o["properties"]["20809.0"], c.terminal);
        }
        EXPECT_EQ(o["properties"].value("20051.0", false), c.onlyTerminal);
        // This holds for the last case too, where the full name can only come from the visible
        // tag.
        EXPECT_FALSE(o["fullName"].empty());
        EXPECT_EQ(o["fctDefTag"], "102.1.1");
    }
}

TEST_F(DeviceTerminals, ATerminalMakesItsOwnStripOrPlugWithTheSameNames)
{
    ZefPage& p = page();
    // Record 360017 is 1 for the strip here and 2 in the plug test below. The strip's text comes
    // from record 107002, its function text from record 13 and its article from record 16.
    const DMFunctionHandle terminal = place(p, 100,
                                            {{853, {L"-X4:1"}},
                                             {13, {L"Supply"}},
                                             {360017, {L"1"}},
                                             {107002, {L"cabinet strip"}},
                                             {95, {L"6"}},
                                             {16, {L"WDU-2,5", L"1"}}});
    const auto others = otherFunctions(terminal);
    // The terminal made exactly one further function. The ASSERT keeps the access to the first
    // entry within the list.
    ASSERT_EQ(others.size(), 1u);
    const nlohmann::json& strip = others[0];
    EXPECT_EQ(strip["fctDefTag"], "102.2.1");
    // Strip and terminal must have equal full names, since the shared name is what shows that they
    // belong together.
    EXPECT_EQ(strip["fullName"], object(terminal.getObjectId())["fullName"]);
    EXPECT_EQ(strip["properties"]["20011.0"], nlohmann::json({{"0", "Supply"}}));
    EXPECT_EQ(strip["properties"]["20806.0"], "cabinet strip");
    // Record 95 holds 6, binary 110, and its two set bits turn up as the two flags 20851 and
    // 20853.
    EXPECT_EQ(strip["properties"]["20851.0"], true);
    EXPECT_EQ(strip["properties"]["20853.0"], true);
    // The articles go to the strip, not to the terminal.
    EXPECT_EQ(strip["properties"]["20100.1"], "WDU-2,5");
    EXPECT_FALSE(propertiesOf(terminal).contains("20100.1"));
}

TEST_F(DeviceTerminals, ATerminalsOwnPlugGetsTheFlagsOfRecord95)
{
    // Record 95 went to the strip data only, so a terminal's plug never got its flags.
    ZefPage& p = page();
    // Type 112 with 360017 set to 2 makes a plug, whose text comes from record 108002 and not from
    // 107002. The definition becomes 103.2.1 where the strip has 102.2.1.
    const DMFunctionHandle terminal =
        place(p, 112, {{853, {L"-X5:1"}}, {360017, {L"2"}}, {108002, {L"service plug"}}, {95, {L"6"}}});
    const auto others = otherFunctions(terminal);
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0]["fctDefTag"], "103.2.1");
    EXPECT_EQ(others[0]["properties"]["20806.0"], "service plug");
    EXPECT_EQ(others[0]["properties"]["20851.0"], true);
    EXPECT_EQ(others[0]["properties"]["20853.0"], true);
}

TEST_F(DeviceTerminals, TheHostSaysWhichConnectionPointIsTargetAndWhichCarriesACable)
{
    ITrmnConnectionInfo::Entry target;
    target.terminalTarget = true;
    ITrmnConnectionInfo::Entry cable;
    cable.cableConnectionPoint = true;
    // The entries are set before the terminal is placed, because the import asks for them. They
    // apply to every function, as the new terminal's id is not known yet. The first argument is
    // the index of the connection point.
    TrmnConnectionInfoState::setEntryOfEveryFunction(0, target);
    TrmnConnectionInfoState::setEntryOfEveryFunction(1, cable);
    ZefPage& p = page();
    const DMFunctionHandle terminal = place(p, 100, {{853, {L"-X6:1"}}});
    // Each point takes over its own entry: the first becomes the terminal target and the second
    // the cable point, and neither flag spills over to the other.
    EXPECT_EQ(object(terminal.getObjectId())["logicalDefinition"],
              nlohmann::json::parse(R"([{"cableConnectionPoint":false,"signal":0,"terminalTarget":true,"type":0},)"
                                    R"({"cableConnectionPoint":true,"signal":0,"terminalTarget":false,"type":0}])"));

    // Without the host's information the points stay as they are.
    AfInterfaceManager::getInstance()->setAvailable(L"ITrmnConnectionInfo", false);
    // The entries set above are still there, so it is the missing interface alone that keeps the
    // import from writing connection point data.
    const DMFunctionHandle unchanged = place(p, 100, {{853, {L"-X6:2"}}});
    EXPECT_FALSE(object(unchanged.getObjectId()).contains("logicalDefinition"));

    // A terminal whose definition gives it no two points is reported and left alone.
    EHostLog::clear();
    // Component type 140 gets a definition without two connection points. The entries for index 0
    // and 1 then have no points to go to, so the import must write nothing.
    const DMFunctionHandle unmapped = place(p, 140, {{853, {L"-X6:3"}}});
    EXPECT_FALSE(object(unmapped.getObjectId()).contains("logicalDefinition"));
    const std::vector<EString> traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
    // Exactly one report is expected for the one terminal. Other assert entries may be in the log
    // and do not disturb the count.
    EXPECT_EQ(std::count(traces.begin(), traces.end(), EString(L"ConnPointCount of Terminal differs from two !")), 1);
    for (const EHostLogEntry& entry : EHostLog::entriesOf(EHostLogEntry::Kind::Assert)) {
        if (entry.text == L"ConnPointCount of Terminal differs from two !") {
            EXPECT_EQ(entry.line, 667);
        }
    }
}
