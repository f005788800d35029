// Cables (-93) and connection definition lines (-81, -82) of a page, checked through the
// project database as a user reads it: the cable function with its properties, its texts as
// one block or as a chain, cables of one name merged, the catalogue's data; lines handed to
// the cross-section points on them (their colours in the project's table are looked up in
// tests/e2e, through an import in a language).
#include "../project/PageTestSupport.h"
#include "BlockFormatTokens.h"

#include "devices/ZefCableInstance.h"
#include "devices/ZefCableNameParser.h"
#include "devices/ZefQuerschnittPunkt.h"
#include "document/ZefSonderText.h"

#include <services/XTrSettingsState.h>

using zefpage::PageTestBase;
using zefpage::Records;
using namespace blockformat;

namespace {

// An old multi-language text: German and English.
std::wstring oldTwoLanguages(const std::wstring& german, const std::wstring& english)
{
    return L"\x1f"
           L"D\n" +
           german +
           L"\n\x1f"
           L"E\n" +
           english;
}

// The line and text layout record of a cable (109) or line (103): line end (dx, 0), text
// offset (0, -80), size 3.
std::vector<std::wstring> layout(int dx)
{
    return {std::to_wstring(dx), L"0", L"7", L"0", L"0", L"0", L"0", L"-80", L"0", L"3", L"0", L"0"};
}

class DeviceCables : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        XTrSettingsState::reset();
        // Cable names as a project import sets them up: plant, location, identifier, counter.
        m_cableNameFormat = s_cableNameParser.getNameFormat();
        s_cableNameParser.setNameFormat({10002, 10004, 20012, 20013});
    }
    void TearDown() override
    {
        s_cableNameParser.setNameFormat(m_cableNameFormat);
        XTrSettingsState::reset();
        PageTestBase::TearDown();
    }

    ZefPage& page(int iOldType = 1)
    {
        return importPage({{901, {L"1"}}, {902, {std::to_wstring(iOldType)}}, {909, {L"2"}}});
    }

    // A cable or line of the old symbol number at (x, y) with its records; the cable's
    // function (invalid for a line).
    DMFunctionHandle place(ZefPage& onPage, int n, const Records& records, int x = 1000, int y = 4000)
    {
        ZefCableInstance instance(&onPage);
        ZefEntry header = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", std::to_wstring(n), L"0"});
        EXPECT_TRUE(instance.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(instance.addEntry(e)) << r.first;
        }
        EXPECT_TRUE(instance.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        return instance.getFunctioHandle();
    }
    ConnectionDefinitionPointHandle crossSectionPoint(ZefPage& onPage, int x, int y)
    {
        ZefQuerschnittPunkt point(&onPage);
        ZefEntry header = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", L"0", L"-308", L"0"});
        EXPECT_TRUE(point.addEntry(header));
        EXPECT_TRUE(point.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        const auto points = objects("DMConnectionDefinitionPoint");
        return points.empty() ? ConnectionDefinitionPointHandle()
                              : ConnectionDefinitionPointHandle(DbObjectId(m_db, points.back()["id"]), 0);
    }
    std::vector<nlohmann::json> textsOf(const DMHandleBase& owner) const
    {
        return objectsOwnedBy("DMContextPropertyInstance", owner.getObjectId());
    }
    nlohmann::json propertiesOf(const DMHandleBase& h) const { return object(h.getObjectId())["properties"]; }

    std::vector<std::uint16_t> m_cableNameFormat;
};

} // namespace

TEST_F(DeviceCables, ACableBecomesAFunctionWithItsLineAndProperties)
{
    ZefPage& p = page();
    const DMFunctionHandle cable = place(p, -93,
                                         {{853, {L"-W1"}},
                                          {109, layout(2000)},
                                          {109005, {L"NYM-J"}},
                                          {109006, {L"3x1,5"}},
                                          {109001, {L"1,5 mm\u00b2"}},
                                          {109002, {L"0,6/1 kV"}},
                                          {109003, {oldTwoLanguages(L"Steuerkabel", L"control cable")}},
                                          {109007, {L"feeds the pump"}},
                                          {109023, {L"1"}},
                                          {107002, {L"old text"}}});
    ASSERT_TRUE(cable.isValid());
    const nlohmann::json o = object(cable.getObjectId());
    EXPECT_EQ(o["class"], "DMFunction");
    EXPECT_EQ(o["fctDefTag"], "300.1.1");
    EXPECT_EQ(o["logicalArea"],
              nlohmann::json::array({nlohmann::json::array({0.0, 0.0}), nlohmann::json::array({50.0, 0.0})}));
    const nlohmann::json& props = o["properties"];
    EXPECT_EQ(props["20040.0"], "NYM-J");
    EXPECT_EQ(props["20041.0"], "0.6/1 kV"); // the decimal comma of the second value becomes a point
    EXPECT_EQ(props["20042.0"], "3x1,5");
    EXPECT_EQ(props["20043.0"], "1,5 ");
    EXPECT_EQ(props["20068.0"], 1);
    EXPECT_EQ(props["20044.0"], "control cable"); // the first language (by its code) of the cable text
    EXPECT_EQ(props["20045.0"], nlohmann::json({{"0", "feeds the pump"}}));
    EXPECT_EQ(props["20083.0"], "old text");
    EXPECT_EQ(props["20064.0"], true);
    EXPECT_EQ(props["20021.0"], true);
    EXPECT_EQ(props["20066.0"], false);
    EXPECT_FALSE(props.contains("20061.0"));

    // The embedded line of the placement spans the logical area on layer 304.
    const std::vector<nlohmann::json> lines = objectsOwnedBy("DmgLine", cable.getObjectId());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["end"], nlohmann::json::array({50.0, 0.0}));
    EXPECT_EQ(lines[0]["layer"], 304);
    EXPECT_TRUE(objects("DmgLine").size() == 1u) << "a cable draws no line of its own on the page";
}

TEST_F(DeviceCables, CrossSectionTextsWriteValueAndUnitOnlyWithAValue)
{
    struct Case {
        const wchar_t* text;
        const char* value; // null: neither value nor unit is written
        int unit;
    };
    const Case cases[] = {
        {L"2,5 mm\u00b2", "2,5 ", 1},
        {L"AWG 14", "14", 3}, // the gauge after the unit (it was lost before)
        {L"16", "16", 0},
        {L"3x1.5", "3x1.5", 0},
        {L"mm\u00b2", nullptr, 0},
    };
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.text).toUtf8());
        const DMFunctionHandle cable = place(p, -93, {{853, {L"-W2"}}, {109001, {c.text}}});
        const nlohmann::json props = propertiesOf(cable);
        if (c.value) {
            EXPECT_EQ(props["20043.0"], c.value);
            EXPECT_EQ(props["20068.0"], c.unit);
        } else {
            EXPECT_FALSE(props.contains("20043.0"));
            EXPECT_FALSE(props.contains("20068.0"));
        }
    }
}

TEST_F(DeviceCables, Record95DecidesTheTwoKeepFlags)
{
    struct Case {
        const wchar_t* field;
        bool b20085;
        bool b20086;
    };
    const Case cases[] = {
        {L"3", true, true}, {L"1", true, false}, {L"2", false, true}, {L"0", false, false}, {L"", false, false}};
    ZefPage& p = page();
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.field).toUtf8());
        const DMFunctionHandle cable = place(p, -93, {{853, {L"-W3"}}, {95, {c.field}}});
        const nlohmann::json props = propertiesOf(cable);
        EXPECT_EQ(props["20085.0"], c.b20085);
        EXPECT_EQ(props["20086.0"], c.b20086);
    }
}

TEST_F(DeviceCables, TextsAreOneBlockOrAChainOfSeven)
{
    struct Case {
        const char* name;
        Records records;
        std::wstring block; // empty: a chain of seven texts
    };
    const Case cases[] = {
        // The blank that leads the type and the line feed that leads the cable text move to
        // the text before them and become separators of the block.
        {"a text that does not end its line gives a block",
         {{109004, {L"-W4"}},
          {109005, {L" NYM-J"}},
          {109006, {L"3x"}},
          {109001, {L"1,5 mm\u00b2"}},
          {109003, {L"\nControl"}}},
         property(20010) + blanks(1) + property(20040) + property(20071) + lineBreaks(1) + property(20044) +
             property(20045) + s_comment},
        {"a wire count on a line of its own gives its own elements",
         {{109004, {L"-W4"}}, {109006, {L"3\n"}}, {109001, {L"1,5"}}},
         property(20010) + property(20042) + lineBreaks(1) + property(20070) + property(20045) + s_comment},
        {"texts that each end their line give the chain", {{109004, {L"-W4\n"}}, {109005, {L"NYM-J\n"}}}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& p = page();
        Records records = c.records;
        records.push_back({109, layout(800)});
        const DMFunctionHandle cable = place(p, -93, records);
        const nlohmann::json props = propertiesOf(cable);
        const std::vector<nlohmann::json> texts = textsOf(cable);
        if (!c.block.empty()) {
            EXPECT_EQ(props["20202.1"], EString(c.block).toUtf8());
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]["propId"], 20201);
            EXPECT_EQ(texts[0]["propIndex"], 1);
            EXPECT_EQ(texts[0]["layer"], 400);
            EXPECT_EQ(texts[0]["location"], nlohmann::json::array({0.0, 2.0}));
            continue;
        }
        EXPECT_FALSE(props.contains("20202.1"));
        EXPECT_EQ(props["20040.0"], "NYM-J") << "the chain's texts lose their trailing line feeds";
        ASSERT_EQ(texts.size(), 7u);
        const int ids[] = {20010, 20300, 20040, 20041, 20071, 20044, 20045};
        const int layers[] = {400, 440, 514, 514, 514, 514, 514};
        for (size_t i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(texts[i]["propId"], ids[i]);
            EXPECT_EQ(texts[i]["layer"], layers[i]);
            if (i == 0) {
                EXPECT_EQ(texts[i]["dockingStyle"], 8);
                EXPECT_EQ(texts[i]["location"], nlohmann::json::array({0.0, 2.0}));
            } else {
                EXPECT_EQ(texts[i]["master"], texts[i - 1]["id"]);
            }
        }
        EXPECT_EQ(object(cable.getObjectId())["useLocalPropertyInstances"], true);
    }
}

TEST_F(DeviceCables, ASecondCableOfANameFillsOnlyWhatTheFirstLacks)
{
    ZefPage& p = page();
    const DMFunctionHandle first = place(p, -93, {{853, {L"-W5"}}, {109001, {L"1,5 mm\u00b2"}}});
    const DMFunctionHandle second = place(
        p, -93, {{853, {L"-W5"}}, {109005, {L"NYY"}}, {109001, {L"AWG 12"}}, {109007, {L"second"}}, {109024, {L"1"}}});
    const nlohmann::json main = object(first.getObjectId());
    EXPECT_EQ(main["properties"]["20040.0"], "NYY");
    // The unit belongs to the cross-section value: copying the type used to overwrite the
    // first cable's unit with the second's.
    EXPECT_EQ(main["properties"]["20043.0"], "1,5 ");
    EXPECT_EQ(main["properties"]["20068.0"], 1);
    EXPECT_EQ(main["properties"]["20045.0"], nlohmann::json({{"0", "second"}}));
    EXPECT_EQ(main["properties"]["20066.0"], true);
    EXPECT_EQ(object(second.getObjectId())["mainFunction"], false);

    // The unit comes along with a value the first one lacks.
    const DMFunctionHandle third = place(p, -93, {{853, {L"-W6"}}, {109005, {L"NYY"}}});
    place(p, -93, {{853, {L"-W6"}}, {109001, {L"AWG 10"}}});
    EXPECT_EQ(propertiesOf(third)["20043.0"], "10");
    EXPECT_EQ(propertiesOf(third)["20068.0"], 3);
}

TEST_F(DeviceCables, ProjectAndPageKeepWhatTheirPassesNeed)
{
    ZefPage& cablePage = page(27); // host page type 4: a cable page
    const DMFunctionHandle cable = place(cablePage, -93,
                                         {{853, {L"-W7"}},
                                          {109005, {L"LIYY"}},
                                          {109006, {L"3x0,5"}},
                                          {109001, {L"0,5mm\u00b2"}},
                                          {109002, {L"1,0"}},
                                          {109003, {L"Sensor"}},
                                          {109024, {L"1"}},
                                          {109026, {L"K-7"}}});
    // The page's special text -2799 names the cable the page documents.
    ZefSonderText name(&cablePage);
    ZefEntry nameHeader = record(850, {L"400", L"400", L"0", L"0", L"-2799", L"0"});
    ASSERT_TRUE(name.addEntry(nameHeader));
    ZefEntry nameText = record(-2799, {L"0", L"3", L"0", L"0", L"-W7"});
    ASSERT_TRUE(name.addEntry(nameText));
    name.importComponentWithTXN(cablePage.getDmgDocumentHandle(), m_db);
    EXPECT_EQ(cablePage.getCableName(), EString(L"-W7"));

    const ZefPageCableData& data = cablePage.getPageCableData();
    EXPECT_EQ(data.m_sCableType, EString(L"LIYY"));
    EXPECT_EQ(data.m_sWireCount, EString(L"3x0,5"));
    EXPECT_EQ(data.m_sCableText, EString(L"Sensor"));
    EXPECT_EQ(data.m_sCrossSectionValue, EString(L"0,5"));
    EXPECT_EQ(data.m_iCrossSectionUnit, 1);
    EXPECT_EQ(data.m_sSecondValue, EString(L"1.0"));
    EXPECT_EQ(m_project->getCableFunctions(), std::vector<DMFunctionHandle>{cable});
    ASSERT_EQ(m_project->getCableFunctionNames().count(cable), 1u);
    EXPECT_EQ(m_project->getCableFunctionNames().at(cable), EString(L"K-7"));
    EXPECT_EQ(propertiesOf(cable)["20061.0"], true);
    EXPECT_EQ(propertiesOf(cable)["20092.0"], "K-7");

    // On a schematic page the cable is not the page's.
    ZefPage& schematic = page(1);
    place(schematic, -93, {{853, {L"-W8"}}, {109005, {L"NYY"}}});
    EXPECT_TRUE(schematic.getPageCableData().m_sCableType.isEmpty());
    EXPECT_EQ(m_project->getCableFunctions().size(), 1u);
}

TEST_F(DeviceCables, TheCatalogueCorrectsTheWireCountOrMarksAnInexactMatch)
{
    // LIYY3: three wires with names (flag kind 3); LIYY4: four coloured wires (flag kind 2).
    for (const auto& r : Records{{997008, {L"LIYY3", L"3", L"Control cable", L"3", L"0", L"0"}},
                                 {997009, {L"L1", L"0"}},
                                 {997009, {L"L2", L"0"}},
                                 {997009, {L"L3", L"0"}},
                                 {997008, {L"LIYY4", L"2", L"Control cable", L"4", L"0", L"0"}}}) {
        ZefEntry e = record(r.first, r.second);
        ASSERT_TRUE(m_project->addEntry(e));
    }
    ZefPage& p = page();
    const DMFunctionHandle exact = place(p, -93, {{853, {L"-W9"}}, {109005, {L"LIYY3"}}, {109006, {L"3x0,5"}}});
    // Named wires without inner shielding: the wire count is the catalogue's.
    EXPECT_EQ(propertiesOf(exact)["20042.0"], "3");
    const DMFunctionHandle coloured = place(p, -93, {{853, {L"-W12"}}, {109005, {L"LIYY4"}}, {109006, {L"4x0,5"}}});
    EXPECT_EQ(propertiesOf(coloured)["20042.0"], "4x0,5") << "coloured wires keep the drawn wire count";
    EXPECT_TRUE(m_project->getInexactCableFunctions().empty());

    const DMFunctionHandle inexact = place(p, -93, {{853, {L"-W10"}}, {109005, {L"LIYY3"}}, {109006, {L"5"}}});
    EXPECT_EQ(propertiesOf(inexact)["20042.0"], "5");
    place(p, -93, {{853, {L"-W13"}}, {109005, {L"LIYY4"}}, {109006, {L"7"}}});
    EXPECT_EQ(m_project->getInexactCableFunctions(), std::vector<DMFunctionHandle>{inexact});

    const DMFunctionHandle unknown = place(p, -93, {{853, {L"-W11"}}, {109005, {L"XYZ"}}, {109006, {L"4"}}});
    EXPECT_EQ(propertiesOf(unknown)["20042.0"], "4");

    // A cable the catalogue knows takes the templates of its definition: the cable and its wires.
    bool bNotExact = false;
    const ZefCableDefinition* pDefinition = m_project->findCableDefinition(L"LIYY3", L"3x0,5", bNotExact);
    ASSERT_NE(pDefinition, nullptr);
    std::vector<DMFunctionTemplate> expected;
    pDefinition->convertIntoTemplates(expected);
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(exact.getTemplates(), expected);
    EXPECT_EQ(inexact.getTemplateCount(), 4) << "an inexact match takes the templates of the definition found";
    EXPECT_EQ(unknown.getTemplateCount(), 0);
}

TEST_F(DeviceCables, ALineGivesItsDataToTheCrossSectionPointOnIt)
{
    ZefPage& p = page();
    const ConnectionDefinitionPointHandle point = crossSectionPoint(p, 2000, 4000);
    ASSERT_TRUE(point.isValid());
    place(p, -81,
          {{103, layout(2000)},
           {103004, {L"W1"}},
           {103001, {L"1,5 mm\u00b2"}},
           {103003, {L"BK"}},
           {103007, {L"to the pump"}},
           {16, {L"LIYY-0,5", L"1"}}},
          1000, 4000);
    // The line is drawn on the page; the data waits for the end of the page.
    const auto lines = objects("DmgLine");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["owner"], p.getPageHandle().getObjectId());
    EXPECT_EQ(lines[0]["layer"], 304);
    p.finish();

    const nlohmann::json o = object(point.getObjectId());
    EXPECT_EQ(o["fctDefTag"], "4.1.1");
    const nlohmann::json& props = o["properties"];
    EXPECT_EQ(props["31011.0"], "W1");
    EXPECT_EQ(props["31002.0"], "1,5 ");
    EXPECT_EQ(props["31059.0"], 1);
    EXPECT_EQ(props["31004.0"], "BK");
    EXPECT_EQ(props["20045.0"], nlohmann::json({{"0", "to the pump"}}));
    EXPECT_EQ(props["20100.1"], "LIYY-0,5");
    // The cross-section does not end its line, so the texts form one block.
    EXPECT_EQ(props["20202.1"], EString(property(31011, 0, true) + property(31002) + property(31004) + property(20045) +
                                        property(20025) + s_comment)
                                    .toUtf8());
}

TEST_F(DeviceCables, ALineOfNoLengthDrawsNothingAndALineWithoutPointIsAText)
{
    ZefPage& p = page();
    place(p, -82, {{103, layout(0)}, {103004, {L"S1"}}, {103001, {L"2,5"}}}, 1000, 8000);
    EXPECT_TRUE(objects("DmgLine").empty());
    p.finish();
    const auto texts = objects("DmgText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", "S12,5"}}));
}
