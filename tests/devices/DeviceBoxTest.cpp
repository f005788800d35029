// Boxes placed on a page become their host objects: box functions with their area and frame,
// location boxes, macro boxes and the group of a group-symbol box; their property texts, and
// the lists and project entries that later work needs. Checked through the project database.
#include "../project/PageTestSupport.h"

#include "devices/ZefBoxInstance.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "symbols/ZefGroupSymbolData.h"

#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/Q7Faults.h>

#include <cmath>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

constexpr double s_dPi = 3.141592653589793;

class DeviceBox : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        ZefFluidBoxManager::getInstance()->clearEntries();
        ZefPlugDefinitionBoxManager::getInstance()->clearEntries();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        importProjectHeader({});
    }
    void TearDown() override
    {
        Q7Faults::reset();
        ZefSettings::s_ZefProjectParam.clearSettingList();
        ZefFluidBoxManager::deinit();
        ZefPlugDefinitionBoxManager::deinit();
        PageTestBase::TearDown();
    }

    // A page of an old page type (1 is a logical page, 8 a graphical one).
    ZefPage& page(int iOldType = 1)
    {
        return importPage({{901, {L"1"}}, {902, {std::to_wstring(iOldType)}}, {909, {L"2"}}});
    }

    // A box of an old symbol number and component type at (x, y) with further records; record
    // 101 gives width, height and property-instance code. Answers the host object it became.
    SymbolReferenceHandle place(ZefBaseDocument& document, int n, int iType, const Records& records, int x = 4000,
                                int y = 4000)
    {
        ZefBoxInstance box(&document);
        ZefEntry header = record(
            850, {std::to_wstring(x), std::to_wstring(y), L"0", std::to_wstring(iType), std::to_wstring(n), L"0"});
        EXPECT_TRUE(box.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(box.addEntry(e)) << r.first;
        }
        EXPECT_TRUE(box.importComponentWithTXN(document.getDmgDocumentHandle(), m_db));
        return box.getSymbolReference();
    }

    nlohmann::json objectOf(const DMHandleBase& h) const { return object(h.getObjectId()); }
    // The objects a host object owns, of one class, in creation order.
    std::vector<nlohmann::json> ownedBy(const DMHandleBase& h, const std::string& className) const
    {
        std::vector<nlohmann::json> out;
        for (const auto& o : objects(className))
            if (o["owner"] == h.getObjectId())
                out.push_back(o);
        return out;
    }
    static Records size(int iWidth, int iHeight, int iCode = 0)
    {
        return {
            {101, {std::to_wstring(iWidth), std::to_wstring(iHeight), L"7", L"0", L"0", L"0", std::to_wstring(iCode)}}};
    }
};

nlohmann::json point(double x, double y) { return nlohmann::json::array({x, y}); }

} // namespace

TEST_F(DeviceBox, EachKindOfBoxBecomesItsHostObject)
{
    struct Case {
        int n;
        const char* pszClass; // null: no host object
        int iFrameLayer;
        const char* pszTag;
    };
    const Case cases[] = {
        {-10, "DMFunction", 305, "1000.1.1"}, {-11, "DMFunction", 306, "1000.2.1"},
        {-14, "DMFunction", 305, "1000.3.1"}, {-21, "DMFunction", 310, "1000.4.1"},
        {-22, "DMFunction", 305, "1000.5.1"}, {-94, "DMLocationBox", 307, nullptr},
        {-19, "DMMacroBox", 0, nullptr},      {-20, nullptr, 0, nullptr},
        {-105, nullptr, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ZefPage& p = page();
        const size_t functionsBefore = objects("DMFunction").size();
        const size_t macroBoxesBefore = objects("DMMacroBox").size();
        const SymbolReferenceHandle box = place(p, c.n, 0, size(2000, 1200));
        if (!c.pszClass || std::string(c.pszClass) == "DMMacroBox") {
            EXPECT_FALSE(box.isValid());
            EXPECT_EQ(objects("DMFunction").size(), functionsBefore);
            EXPECT_EQ(objects("DMMacroBox").size(), macroBoxesBefore + (c.pszClass ? 1 : 0));
            continue;
        }
        ASSERT_TRUE(box.isValid());
        const nlohmann::json o = objectOf(box);
        EXPECT_EQ(o["class"], c.pszClass);
        // 50 x 30 mm from the insertion point, widened on a logical page.
        EXPECT_EQ(o["extent"], nlohmann::json::array({point(-2, 3.2), point(52, -25.2)}));
        EXPECT_EQ(o["location"], point(100, 170));
        const auto frames = ownedBy(box, "DmgRectangle");
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0]["layer"], c.iFrameLayer);
        if (c.pszTag)
            EXPECT_EQ(o["fctDefTag"], c.pszTag);
        else
            EXPECT_FALSE(o.contains("fctDefTag"));
    }
}

TEST_F(DeviceBox, MacroBoxSpansItsAreaOnThePageAndGroupSymbolBoxGivesItsGroupAPlace)
{
    ZefPage& p = page(8);
    place(p, -19, 0, size(400, 800), 4000, 4000);
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["owner"], p.getPageHandle().getObjectId());
    // Not widened on a page that is not logical; the corners in page coordinates.
    const double y = p.getPageYSize() - 100.0;
    EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({point(100, y - 20), point(110, y)}));

    ZefPage& logical = page();
    place(logical, -105, 0, {{201000, {L"7", L"0", L"", L"Group"}}}, 400, 800);
    const ZefGroupSymbolData* pGroup = logical.getGroupSymbolData(7);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->getGripPoint(), EPoint(10, 250));
}

TEST_F(DeviceBox, AreaIsWidenedOnLogicalPagesAndTheMarginFollowsParameter1292)
{
    struct Case {
        int iOldPageType;
        const wchar_t* psz1292; // null: missing
        nlohmann::json extent;
        bool bResizable;
    };
    const Case cases[] = {
        // 10 x 20 mm; the upper edge is raised by 8 before the margins go in.
        {1, nullptr, nlohmann::json::array({point(-2, 3.2), point(12, -15.2)}), true},
        {1, L"1", nlohmann::json::array({point(-2, 4), point(12, -16)}), false},
        {8, nullptr, nlohmann::json::array({point(0, 0), point(10, -20)}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iOldPageType);
        ZefSettings::s_ZefProjectParam.clearSettingList();
        if (c.psz1292)
            ZefSettings::s_ZefProjectParam.add(1292, ZEFPARAMDATA(0, c.psz1292, L""));
        ZefPage& p = page(c.iOldPageType);
        const SymbolReferenceHandle box = place(p, -10, 0, size(400, 800));
        EXPECT_EQ(objectOf(box)["extent"], c.extent);
        EXPECT_EQ(p.isBoxForPossibleResizement(box), c.bResizable);
        // The box is one of the page's black boxes that device end terminals look at.
        ASSERT_EQ(p.getInsertedBlackBoxes().size(), 1u);
        EXPECT_EQ(p.getInsertedBlackBoxes()[0].hFunction, box);
        EXPECT_EQ(p.getInsertedBlackBoxes()[0].bResizable, c.bResizable);
    }
}

TEST_F(DeviceBox, PropertyInstanceCodeSelectsASetOrLaysOutTheBoxsOwnTexts)
{
    struct Case {
        int n;
        int iCode;
        int iSet;                // selected predefined set; 0: the box's own texts
        size_t uTexts;           // own texts made
        unsigned short uFirstId; // property of the first (docking) text
        int iReferencePoint;
        EPoint location;
        int iAttachment;
        int iDocking;
        bool bCentred;
        double dAngle;
    };
    const Case cases[] = {
        {-10, 0, 1, 0, 0, 0, EPoint(), 0, 0, false, 0},
        {-10, 132, 16, 0, 0, 0, EPoint(), 0, 0, false, 0},
        {-10, 85, 14, 0, 0, 0, EPoint(), 0, 0, false, 0},
        // two quarter turns, remaining code 0: texts last to first from 20024
        {-10, 8, 0, 7, 20024, 1, EPoint(-1.5, -0.5), 7, 16, false, s_dPi},
        // bit 128 without a predefined set: reference point 9, centred, still turned
        {-10, 136, 0, 7, 20010, 9, EPoint(0, 0), 5, 8, true, s_dPi},
        // bit 64 shifts the column: remaining code 2, column 4
        {-10, 66, 0, 7, 20010, 2, EPoint(-1, -0.5), 3, 8, false, 0},
        // a remaining code without a row keeps the defaults
        {-10, 32, 0, 7, 20010, 0, EPoint(0, 0), 12, 8, false, 0},
        // a location box has no text of 20300
        {-94, 2, 0, 6, 20010, 2, EPoint(1.5, -0.5), 1, 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " code " << c.iCode);
        ZefPage& p = page();
        const SymbolReferenceHandle box = place(p, c.n, 0, size(400, 400, c.iCode));
        const nlohmann::json o = objectOf(box);
        const auto texts = ownedBy(box, "DMContextPropertyInstance");
        ASSERT_EQ(texts.size(), c.uTexts);
        if (c.iSet != 0) {
            EXPECT_EQ(o["propertyInstanceSet"], c.iSet);
            continue;
        }
        EXPECT_EQ(o["useLocalPropertyInstances"], true);
        const nlohmann::json& first = texts[0];
        EXPECT_EQ(first["propId"], c.uFirstId);
        EXPECT_EQ(first["contextType"], 15);
        EXPECT_EQ(first["referencePoint"], c.iReferencePoint);
        EXPECT_EQ(first["location"], point(c.location.getX(), c.location.getY()));
        EXPECT_EQ(first["attachment"], c.iAttachment);
        EXPECT_EQ(first["dockingStyle"], c.iDocking);
        EXPECT_EQ(first.value("dockingBlockCentered", false), c.bCentred);
        EXPECT_NEAR(first.value("rotation", 0.0), c.dAngle, 1e-12);
        EXPECT_FALSE(first.contains("master"));
        // The others hang in a chain below the first; only a location box leaves out 20300.
        bool bShows20300 = false;
        for (size_t i = 0; i < texts.size(); ++i) {
            bShows20300 = bShows20300 || texts[i]["propId"] == 20300;
            if (i == 0)
                continue;
            EXPECT_EQ(texts[i]["master"], texts[i - 1]["id"]);
            EXPECT_EQ(texts[i]["location"], point(0, 0));
        }
        EXPECT_EQ(bShows20300, c.n != -94);
    }
}

TEST_F(DeviceBox, ReversedTextsMoveTheTextOf20024ByTheTagPosition)
{
    ZefPage& p = page();
    Records records = size(400, 400, 8);
    records.push_back({28, {L"0", L"-120"}});
    const SymbolReferenceHandle box = place(p, -10, 0, records);
    const auto texts = ownedBy(box, "DMContextPropertyInstance");
    ASSERT_EQ(texts.size(), 7u);
    ASSERT_EQ(texts[0]["propId"], 20024);
    // A box's moved text is measured from its reference point 0 at (0, 0.5).
    EXPECT_EQ(texts[0]["referencePoint"], 0);
    EXPECT_EQ(texts[0]["location"], point(0, 3.5));
    EXPECT_EQ(texts[6]["propId"], 20010);
    EXPECT_EQ(texts[6]["location"], point(0, 0));
}

TEST_F(DeviceBox, BoxFunctionTakesTagFlagsAndArticles)
{
    struct Case {
        int iType;
        bool bMain;
        bool b20021;
    };
    for (const Case& c :
         {Case{150, true, false}, Case{153, false, false}, Case{255, false, true}, Case{254, false, false}}) {
        SCOPED_TRACE(c.iType);
        ZefPage& p = page();
        const SymbolReferenceHandle box = place(p, -10, c.iType, {{10, {L"-A1\n"}}, {13, {L"Cabinet"}}});
        const nlohmann::json o = objectOf(box);
        EXPECT_EQ(o.value("mainFunction", false), c.bMain);
        // Written as 1 and stored by the property's type.
        if (c.b20021)
            EXPECT_EQ(o["properties"]["20021.0"], true);
        else
            EXPECT_FALSE(o["properties"].contains("20021.0"));
        // The full tag is taken from the visible tag without its line feed.
        EXPECT_NE(o["fullName"].dump().find("\"A1\""), std::string::npos) << o["fullName"].dump();
        EXPECT_EQ(o["properties"]["20011.0"], nlohmann::json({{"0", "Cabinet"}}));
    }

    const Records article = {{853, {L"-A2"}}, {16, {L"BOX-100", L"1", L"", L"", L"0", L"", L"Enclosure"}}};
    ZefPage& p = page();
    const SymbolReferenceHandle blackBox = place(p, -10, 0, article);
    EXPECT_EQ(objectOf(blackBox)["properties"]["20100.1"], "BOX-100");
    // A box of -22 leaves its articles to the page.
    const SymbolReferenceHandle articleBox = place(p, -22, 0, article, 8000, 4000);
    EXPECT_FALSE(objectOf(articleBox)["properties"].contains("20100.1"));
    ASSERT_EQ(p.getBoxArticles().size(), 1u);
    EXPECT_EQ(p.getBoxArticles()[0].at(0).getPartNo(), EString(L"BOX-100"));
}

TEST_F(DeviceBox, BoxesAreHandedToTheListsAndTheProject)
{
    ZefPage& p = page();
    // A plug-definition box gives the first terminal inside it a plug definition.
    const SymbolReferenceHandle plugBox = place(p, -14, 0, {{107002, {L"XS1"}}, size(2000, 1200)[0]});
    DMFunctionHandle terminal = DMFunction::create(m_db, false, 2147483647L);
    terminal.setLocation(EPoint(110, 160));
    terminal.setFctDefTag(DMFctDefTag(101, 2, 5));
    ZefPlugDefinitionBoxManager::getInstance()->changeBoxFctDef(terminal);
    EXPECT_EQ(objectOf(plugBox)["fctDefTag"], "103.1.3");
    EXPECT_EQ(objectOf(plugBox)["properties"]["20806.0"], "XS1");

    // A box of a fluid component type is a fluid box and takes no function definition.
    const SymbolReferenceHandle fluidBox = place(p, -10, 180, size(2000, 1200), 12000, 4000);
    EXPECT_FALSE(objectOf(fluidBox).contains("fctDefTag"));
    EXPECT_TRUE(ZefFluidBoxManager::getInstance()->isMember(EPoint(310, 160)));
    EXPECT_FALSE(ZefFluidBoxManager::getInstance()->isMember(EPoint(110, 160)));

    // PLC boxes by their name: the first of a name is kept.
    const SymbolReferenceHandle plc1 = place(p, -13, 0, {{853, {L"-A10"}}}, 4000, 8000);
    const SymbolReferenceHandle plc2 = place(p, -11, 0, {{853, {L"-A10"}}}, 8000, 8000);
    const SymbolReferenceHandle plc3 = place(p, -12, 0, {{853, {L"-A11"}}}, 12000, 8000);
    const auto& plcBoxes = m_project->getBoxFunctions();
    ASSERT_EQ(plcBoxes.size(), 2u);
    EXPECT_EQ(plcBoxes.at(L"-A10"), plc1);
    EXPECT_EQ(plcBoxes.at(L"-A11"), plc3);
    EXPECT_NE(plcBoxes.at(L"-A10"), plc2);
    EXPECT_EQ(objectOf(plc3)["manualPlacementType"], 3);

    // A graphical box goes to the project with its page and is placed manually.
    EXPECT_TRUE(m_project->getBoxReferences().empty());
    const SymbolReferenceHandle graphical = place(p, -13, 254, {{853, {L"-A12"}}}, 4000, 9000);
    ASSERT_EQ(m_project->getBoxReferences().size(), 1u);
    EXPECT_EQ(m_project->getBoxReferences()[0].m_hReference, graphical);
    EXPECT_EQ(m_project->getBoxReferences()[0].m_hPage, p.getPageHandle());
    EXPECT_EQ(objectOf(graphical)["manualPlacementType"], 7);
    EXPECT_EQ(plcBoxes.count(L"-A12"), 0u) << "a graphical PLC box is not kept by name";
}

TEST_F(DeviceBox, PanelLayoutBoxNamesTheCaptionFormOfTheProjectOnce)
{
    struct Case {
        const wchar_t* pszChildPage; // null: record 360016 missing
        bool bChildPages;
        int iChildPagesChar;
    };
    const Case cases[] = {{nullptr, false, 0}, {L"0", false, 0}, {L"1", true, 0}, {L"2", true, 1}, {L"x", true, 2}};
    const EString form = L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.FormName";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszChildPage ? c.pszChildPage : L"-");
        DMSettingNodeHandle settings(m_db, L"");
        settings.setStringSetting(form, L"");
        ZefPage& p = page(8);
        Records records = {{360014, {L"CAPTION1"}}};
        if (c.pszChildPage)
            records.push_back({360016, {c.pszChildPage}});
        const SymbolReferenceHandle box = place(p, -21, 0, records);
        const nlohmann::json o = objectOf(box);
        EXPECT_EQ(o["properties"]["20440.0"], "CAPTION1");
        EXPECT_EQ(o["manualPlacementType"], 8);
        EXPECT_EQ(settings.getStringSetting(form), EString(L"CAPTION1"));
        EXPECT_EQ(settings.getBoolSetting(L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.ChildPages"), c.bChildPages);
        EXPECT_EQ(settings.getIntSetting(L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.ChildPagesChar"),
                  c.iChildPagesChar);
    }
    // A form named already stays; the box still names its own.
    ZefPage& p = page(8);
    const SymbolReferenceHandle box = place(p, -21, 0, {{360014, {L"CAPTION2"}}, {360016, {L"0"}}});
    EXPECT_EQ(objectOf(box)["properties"]["20440.0"], "CAPTION2");
    DMSettingNodeHandle settings(m_db, L"");
    EXPECT_EQ(settings.getStringSetting(form), EString(L"CAPTION1"));
    EXPECT_TRUE(settings.getBoolSetting(L"FormGeneratorGui.KqfForm_PANELLAYOUTCAPTION.ChildPages"));
}

TEST_F(DeviceBox, PlcBoxWritesItsTexts)
{
    ZefPage& p = page();
    const SymbolReferenceHandle empty = place(p, -13, 0, {});
    const nlohmann::json emptyProps = objectOf(empty)["properties"];
    for (const char* pszKey : {"20408.0", "20410.0", "20411.0", "20138.1", "20133.1", "20137.1"})
        EXPECT_EQ(emptyProps[pszKey], "") << pszKey;
    EXPECT_FALSE(emptyProps.contains("20416.0"));

    Records records = {{360006, {L"T1"}},  {360008, {L"T2"}},  {360009, {L"T3"}}, {360010, {L"T4"}},
                       {360011, {L"T5"}},  {360012, {L"T6"}},  {360030, {L"T7"}}, {360032, {L"T9"}},
                       {360033, {L"T10"}}, {360039, {L"T16"}}, {360013, {L"4"}},  {360015, {L"more"}}};
    const SymbolReferenceHandle full = place(p, -13, 0, records, 8000, 4000);
    const nlohmann::json props = objectOf(full)["properties"];
    EXPECT_EQ(props["20408.0"], "T1");
    EXPECT_EQ(props["20410.0"], "T2");
    EXPECT_EQ(props["20411.0"], "T3");
    EXPECT_EQ(props["20138.1"], "T4");
    EXPECT_EQ(props["20133.1"], "T5");
    EXPECT_EQ(props["20137.1"], "T6");
    EXPECT_EQ(props["20416.0"], "T7");
    EXPECT_FALSE(props.contains("20417.0"));
    EXPECT_EQ(props["20415.0"], "T9");
    EXPECT_EQ(props["20901.11"], nlohmann::json({{"0", "T10"}}));
    EXPECT_EQ(props["20901.17"], nlohmann::json({{"0", "T16"}}));
    EXPECT_FALSE(props.contains("20901.12"));
}

TEST_F(DeviceBox, HostFailureGivesTheAssertionAndTheImportGoesOn)
{
    struct Case {
        int n;
        const char* pszFault;
        const wchar_t* pszTrace;
        int iLine;
    };
    const Case cases[] = {
        {-10, "create:DMFunction", L"VEMASSERT (hBoxFunction.isValid()) failed", 473},
        {-94, "create:DMLocationBox", L"VEMASSERT (hLocationBox.isValid()) failed", 668},
        {-19, "create:DMMacroBox", L"VEMASSERT (hMacroBox.isValid()) failed", 613},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ZefPage& p = page();
        EHostLog::clear();
        Q7Faults::arm(c.pszFault, Q7FaultAction::Invalid);
        const SymbolReferenceHandle box = place(p, c.n, 0, size(400, 400));
        Q7Faults::reset();
        EXPECT_FALSE(box.isValid());
        const auto traces = EHostLog::textsOf(EHostLogEntry::Kind::Assert);
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_EQ(traces[0], EString(c.pszTrace));
        EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Assert)[0].line, c.iLine);
    }
}
