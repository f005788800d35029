// Definition texts of terminal strips (-91) and plugs (-92): the text split into device tag
// and description, the strip's function with its three property texts laid out as the old
// text was, and the strip's data (flags, text, terminal templates, a damaged terminal count).
#include "../project/PageTestSupport.h"

#include "devices/ZefKlemmenleiste.h"
#include "devices/ZefStripRecordTable.h"
#include "devices/ZefSteckerLeiste.h"

#include <services/HostServices.h>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

// Feeding and importing are separate steps here, because some tests look at what the strip read
// from its records without importing it, and others need the function that the import leaves in
// the database.
class DeviceStrips : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        // An empty project header is enough for these tests; the plug test at the end adds its
        // catalogue records to this same project.
        importProjectHeader({});
    }

    ZefPage& page() { return importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}}); }

    // The strip's records after its component record; the answer of its import.
    template <class T> bool feed(T& strip, int n, const Records& records, bool expectTaken = true)
    {
        // The header has to be the first record of the strip. Its fifth field carries the number,
        // -91 for a terminal strip and -92 for a plug.
        ZefEntry header = record(850, {L"2000", L"2000", L"0", L"0", std::to_wstring(n), L"0"});
        EXPECT_TRUE(strip.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            // The expected answer holds for the whole list, so false fits only a list in which the
            // strip refuses each record. The header above is expected to be taken in either case.
            EXPECT_EQ(strip.addEntry(e), expectTaken) << r.first;
        }
        return true;
    }
    template <class T> nlohmann::json import(T& strip, ZefPage& onPage)
    {
        EXPECT_TRUE(strip.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        // Functions of earlier cases stay in the database, so the newest one, at the end of the
        // list, is taken as the strip's. With no function at all the answer is a null value, not
        // an access to an empty list.
        const auto functions = objects("DMFunction");
        return functions.empty() ? nlohmann::json() : functions.back();
    }
    std::vector<nlohmann::json> textsOf(std::uint32_t owner) const
    {
        return objectsOwnedBy("DMContextPropertyInstance", owner);
    }
    static std::vector<std::wstring> definition(int justification, const std::wstring& text)
    {
        // The fourth field is the justification (0 left, 1 centred, 2 right) and the fifth the
        // text: definition(1, L"-X1=Power") gives 0, 3, 0, 1, -X1=Power. Record 107 of strips and
        // record 108 of plugs share this layout.
        return {L"0", L"3", L"0", std::to_wstring(justification), text};
    }
};

} // namespace

TEST(DeviceStripTable, RecordsOfStripsAndPlugs)
{
    // Checked before the first entry is read by its index.
    ASSERT_EQ(g_zefStripRecordTableSize, 5u);
    EXPECT_EQ(g_zefStripRecordTable[0].iRecord, 95);
    EXPECT_EQ(g_zefStripRecordTable[0].kind, ZefStripDataKind::Both);
    // A lookup needs both the record number and the kind of strip: 107001 is the terminal count of
    // a strip but gives null for a plug, while 95 is marked for both and is found for a plug as
    // well.
    EXPECT_EQ(zefStripRecordOf(107001, ZefStripDataKind::Strip)->role, ZefStripRecordRole::TerminalCount);
    EXPECT_EQ(zefStripRecordOf(107001, ZefStripDataKind::Plug), nullptr);
    EXPECT_EQ(zefStripRecordOf(108000, ZefStripDataKind::Plug)->role, ZefStripRecordRole::PlugType);
    EXPECT_EQ(zefStripRecordOf(95, ZefStripDataKind::Plug)->role, ZefStripRecordRole::Flags);
}

TEST_F(DeviceStrips, TheTextIsSplitIntoTagAndDescription)
{
    struct Case {
        const char* name;
        // An empty string leaves record 853 out altogether; it does not send an empty tag.
        const wchar_t* full; // record 853 before the text; "" none
        std::wstring text;
        const wchar_t* visible;
        const wchar_t* description;
        bool before;
        bool after;
    };
    // With the full tag =A1+B1-X1, the text =A1=Terminal strip 1 is cut at its second =, as the
    // first belongs to the plant =A1. In =A2=Strip the plant does not match, the first = stands at
    // position 0, and nothing is cut. A line feed before the = is dropped from the tag; one after
    // it stays in the description unless there is one on both sides. The last text is written as
    // two literals because \x1fD would be read as one longer hexadecimal character.
    const Case cases[] = {
        {"the plant of the full tag leads the text", L"=A1+B1-X1", L"=A1=Terminal strip 1", L"=A1", L"Terminal strip 1",
         false, false},
        {"another plant: the first = at the start keeps the whole text", L"=A1+B1-X1", L"=A2=Strip", L"=A2=Strip", L"",
         false, false},
        {"a plain tag", L"", L"-X1=Power", L"-X1", L"Power", false, false},
        {"no = at all", L"", L"-X2", L"-X2", L"", false, false},
        {"a line feed before the split", L"", L"-X1\n=Power", L"-X1", L"Power", true, false},
        {"a line feed after the split stays in the description", L"", L"-X1=\nPower", L"-X1", L"\nPower", false, true},
        {"line feeds on both sides", L"", L"-X1\n=\nPower", L"-X1", L"Power", true, true},
        {"a language part that begins on a new line", L"",
         L"-X1=\x1f"
         L"D\nKlemmen",
         L"-X1", L"Klemmen", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& p = page();
        ZefKlemmenleiste strip(&p);
        Records records;
        // The full tag goes in ahead of the text, since the split compares the text with its
        // plant.
        if (*c.full)
            records.push_back({853, {c.full}});
        records.push_back({107, definition(0, c.text)});
        feed(strip, -91, records);
        // No import has run at this point: tag, description and line feed flags come from the
        // records alone.
        EXPECT_EQ(strip.getDesignation().getVisibleBmk(), EString(c.visible));
        EXPECT_EQ(strip.getDefinitionText().getFirstString(), EString(c.description));
        EXPECT_EQ(strip.hasLineFeedBefore(), c.before);
        EXPECT_EQ(strip.hasLineFeedAfter(), c.after);
    }
}

TEST_F(DeviceStrips, TheThreeTextsAreLaidOutAsTheOldTextWas)
{
    struct Case {
        const char* name;
        int justification;
        std::wstring text;
        // The property numbers in the order the texts are stored. 20011 is the description, so
        // "reversed" means that a centred single line starts with the description and ends with
        // 20010.
        int order[3];
        int docking;
        bool centred;
        bool thirdDocksAlone;
    };
    // The docking value follows the justification alone: 64 centred, 32 left, 8 right. The third
    // text docks by itself only when the single line feed comes after the =; with line feeds on
    // both sides it hangs on the second text again.
    const Case cases[] = {
        {"centred, one line: reversed", 1, L"-X1=Power", {20011, 20099, 20010}, 64, true, false},
        {"left, one line", 0, L"-X1=Power", {20010, 20099, 20011}, 32, false, false},
        {"right, both line feeds", 2, L"-X1\n=\nPower", {20010, 20099, 20011}, 8, false, false},
        {"centred, description on its own line", 1, L"-X1=\nPower", {20099, 20010, 20011}, 64, true, true},
        {"left, description on its own line", 0, L"-X1=\nPower", {20010, 20099, 20011}, 32, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& p = page();
        ZefKlemmenleiste strip(&p);
        feed(strip, -91, {{107, definition(c.justification, c.text)}});
        const nlohmann::json function = import(strip, p);
        ASSERT_FALSE(function.is_null());
        const auto texts = textsOf(function["id"]);
        // Has to stop the case on another count, as the loop reads three entries by index.
        ASSERT_EQ(texts.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(texts[k]["propId"], c.order[k]);
            EXPECT_EQ(texts[k]["layer"], 202);
            EXPECT_EQ(texts[k]["contextType"], 15);
            EXPECT_EQ(texts[k]["location"], nlohmann::json::array({0.0, -2.0}));
            // The texts form a chain: the first is docked, each further one names the text before
            // it as its master. For "left, description on its own line" the second text hangs on
            // the first and the third is docked anew. As the first one always docks, k - 1 below
            // never falls under 0.
            const bool docks = k == 0 || (k == 2 && c.thirdDocksAlone);
            if (docks) {
                EXPECT_EQ(texts[k]["dockingStyle"], c.docking);
                EXPECT_EQ(texts[k].value("dockingBlockCentered", false), c.centred);
            } else {
                EXPECT_EQ(texts[k]["master"], texts[k - 1]["id"]);
            }
        }
        EXPECT_EQ(function["useLocalPropertyInstances"], true);
    }
}

TEST_F(DeviceStrips, TheStripFunctionCarriesNamesDescriptionAndData)
{
    ZefPage& p = page();
    ZefKlemmenleiste strip(&p);
    // Each record ends in its own place: 107 gives the description 20011, the 6 of record 95 sets
    // both 20851 and 20853, 107002 gives 20806, and the part number of record 16 becomes 20100
    // with index 1.
    feed(strip, -91,
         {{853, {L"-X1"}},
          {107, definition(0, L"-X1=Terminals of the cabinet")},
          {95, {L"6"}},
          {107002, {L"strip text"}},
          {28, {L"0", L"0", L"", L"", L"-128"}},
          {16, {L"STRIP-1", L"1"}}});
    const nlohmann::json function = import(strip, p);
    EXPECT_EQ(function["fctDefTag"], "102.2.1");
    EXPECT_FALSE(function["fullName"].empty());
    const nlohmann::json& props = function["properties"];
    EXPECT_EQ(props["20011.0"], nlohmann::json({{"0", "Terminals of the cabinet"}}));
    EXPECT_EQ(props["20851.0"], true);
    EXPECT_EQ(props["20853.0"], true);
    EXPECT_EQ(props["20806.0"], "strip text");
    EXPECT_EQ(props["20100.1"], "STRIP-1");
    // Size -128 of record 28 hides the texts.
    for (const auto& text : textsOf(function["id"]))
        EXPECT_EQ(text["invisible"], true);

    // A record that neither the text nor the strip data takes is refused by a terminal strip
    // and dropped by a plug.
    ZefKlemmenleiste other(&p);
    // Record 104 is sent to both kinds with the same content, so the differing answer comes from
    // the kind of strip: false from the terminal strip, true from the plug.
    feed(other, -91, {{104, {L"1"}}}, false);
    ZefSteckerLeiste plug(&p);
    feed(plug, -92, {{104, {L"1"}}}, true);
}

TEST_F(DeviceStrips, ADamagedTerminalCountMakesNoTemplatesAndIsReported)
{
    ZefPage& p = page();
    ZefKlemmenleiste strip(&p);
    // Cleared before the records are fed, so that the single message counted below can only come
    // from this strip, whether it is written while reading or while importing.
    EHostLog::clear();
    feed(strip, -91, {{853, {L"-X9"}}, {107, definition(0, L"-X9=Big")}, {107001, {L"40000"}}});
    const nlohmann::json function = import(strip, p);
    // A count of 40000 leaves the function without any template entry, rather than with a
    // shortened list. The function itself is still made.
    EXPECT_FALSE(function.contains("templates"));
    const std::vector<EHostLogEntry> messages = EHostLog::entriesOf(EHostLogEntry::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].severity, 2);
    // The message has to quote the count as it stood in the record.
    EXPECT_NE(messages[0].text.find(L"40000"), EString::npos);
}

TEST_F(DeviceStrips, ThePlugStripTakesItsOwnRecords)
{
    ZefPage& p = page();
    ZefSteckerLeiste plug(&p);
    // Records 108, 108000 and 108002 do for a plug what 107, 107001 and 107002 do for a terminal
    // strip, except that a plug names a type instead of a count. The free text ends in property
    // 20806 for both.
    feed(plug, -92,
         {{853, {L"-X20"}}, {108, definition(0, L"-X20=Service plug")}, {108000, {L"UNKNOWN"}}, {108002, {L"text"}}});
    const nlohmann::json function = import(plug, p);
    EXPECT_EQ(function["fctDefTag"], "103.2.1");
    EXPECT_EQ(function["properties"]["20806.0"], "text");
    EXPECT_FALSE(function.contains("templates")) << "a plug type the catalogue does not know adds no templates";
    for (const auto& text : textsOf(function["id"]))
        EXPECT_EQ(text["layer"], 203);
}

namespace {

// Property 20030 of a template as the database file holds it ("" when it has none).
std::string designationOf(const nlohmann::json& functionTemplate)
{
    // A template keeps its properties as a list of prop and value pairs, unlike a function, whose
    // properties are read directly by key. Hence the search; the first match wins.
    for (const auto& p : functionTemplate["properties"])
        if (p["prop"] == "20030.0")
            return p["value"].get<std::string>();
    return std::string();
}

} // namespace

TEST_F(DeviceStrips, TerminalCountAndPlugTypeGiveTemplates)
{
    struct Case {
        const char* what;
        const wchar_t* count;
        std::vector<std::string> numbers;
    };
    // The templates are numbered from 1 in ascending order, so a count of 3 gives 1, 2, 3. Zero
    // and an unreadable count both give none.
    const Case cases[] = {
        {"three terminals", L"3", {"1", "2", "3"}},
        {"no terminals", L"0", {}},
        {"a count that is no number", L"x", {}},
    };
    ZefPage& p = page();
    const DMFctDefTag* terminal = ZefLanguageMap::getMappedFunctionDef(100);
    // The pointer is used for each template below, so a missing mapping must end the test here.
    ASSERT_NE(terminal, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZefKlemmenleiste strip(&p);
        feed(strip, -91, {{853, {L"-X3"}}, {107, definition(0, L"-X3=Terminals")}, {107001, {c.count}}});
        const nlohmann::json function = import(strip, p);
        std::vector<std::string> numbers;
        // The templates entry can be absent from the function; the empty default then leaves the
        // list of numbers empty, as the last two cases expect.
        for (const auto& t : function.value("templates", nlohmann::json::array())) {
            EXPECT_EQ(t["tag"], terminal->getAsString().toUtf8());
            numbers.push_back(designationOf(t));
        }
        EXPECT_EQ(numbers, c.numbers);
    }

    // A plug whose type the project's plug catalogue knows: the plug, then one template per pin.
    for (const auto& r : Records{{997015, {L"PLUG-A", L"Service plug", L"2"}}, {997016, {L"1"}}, {997016, {L"PE"}}}) {
        // The catalogue records go to the project before the plug is fed. Record 997015 opens the
        // plug type and the 997016 records after it name its pins, so their order is the order of
        // the pins.
        ZefEntry e = record(r.first, r.second);
        ASSERT_TRUE(m_project->addEntry(e));
    }
    ZefSteckerLeiste plug(&p);
    feed(plug, -92, {{853, {L"-X21"}}, {108, definition(0, L"-X21=Plug")}, {108000, {L"PLUG-A"}}});
    const nlohmann::json function = import(plug, p);
    ASSERT_TRUE(function.contains("templates"));
    std::vector<std::string> pins;
    for (const auto& t : function["templates"])
        pins.push_back(designationOf(t));
    // The leading empty string is the plug's own template, which has no property 20030; the two
    // pins follow in catalogue order.
    EXPECT_EQ(pins, (std::vector<std::string>{"", "1", "PE"}));
}
