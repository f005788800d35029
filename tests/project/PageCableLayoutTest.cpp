// The finishing of cable pages (host page type 4): a page that documents a cable becomes a
// cable-layout form of that cable (a copy of the page's form named after the cable, with the
// cable's wire list and the page's graphics), the project keeps the cable's data under the
// cable's name; a page without a cable name takes the one its report-page record collected;
// a graphical form page names its form as the project's next cable-layout form.
#include "PageTestSupport.h"

#include <corekit/EHostLog.h>
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/ConnectionHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/FunctionBaseHandle.h>

using namespace zefpage;

namespace {

// An old cable page (old page type 27 is the host's cable page) drawn on the form "CL".
const Records kCablePage = {{901, {L"7"}}, {902, {L"27"}}, {910, {L"CL"}}};

class PageCableLayout : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        AfInterfaceManager::getInstance()->makeAllAvailable();
    }
    void TearDown() override
    {
        AfInterfaceManager::getInstance()->makeAllAvailable();
        PageTestBase::TearDown();
    }

    // The cable page; the host's own connection update of pages that connect by themselves is
    // switched off, so that the updates seen are those of the cable page.
    ZefPage& importCablePage(const Records& records = kCablePage)
    {
        ZefPage& page = importPage(records);
        DMTransactionHelper transaction(false);
        PageHandle(page.getPageHandle()).setSupportsAutoconnecting(false);
        transaction.commit();
        return page;
    }

    // The cable-layout form of the project.
    void createForm(const EString& name, unsigned char type) { createFormWithLine(name, type, EPoint(10.0, 0.0)); }

    // A function placed on the page at x with the designations of its connection points.
    DMFunctionHandle placeFunction(PageHandle page, double x, const std::vector<EString>& designations,
                                   const EString& text = EString())
    {
        DMTransactionHelper transaction(false);
        DMFunctionHandle function = DMFunction::create(m_db, false, 2147483647);
        function.setLocation(EPoint(x, 50.0));
        for (std::size_t i = 0; i < designations.size(); ++i)
            function.setConnPointDesignation(static_cast<int>(i), designations[i]);
        if (!text.isEmpty())
            function.setProperty(EPropDescr(20030, 0), text);
        page.addMember(function, false, true);
        transaction.commit();
        return function;
    }

    // A wire of the page between two connection points; its connection definition point at x
    // orders it in the wire list.
    void connect(const PageHandle& page, const DMFunctionHandle& start, int startIdx, const DMFunctionHandle& end,
                 int endIdx, const EString& text, bool inCable, double x)
    {
        DMTransactionHelper transaction(false);
        ConnectionHandle wire = DMConnection::create(m_db, false, 2147483647);
        wire.setConnectionType(2);
        wire.setPage(page);
        wire.setStart(start, startIdx);
        wire.setEnd(end, endIdx);
        wire.setWireInCable(inCable);
        wire.setProperty(EPropDescr(31004, 0), text);
        ConnectionDefinitionPointHandle point = DMConnectionDefinitionPoint::create(m_db, false, 2147483647);
        point.setLocation(EPoint(x, 10.0));
        wire.addConnectionDefinitionPoint(point);
        transaction.commit();
    }

    template <class H> H addToPage(PageHandle page, H instance)
    {
        DMTransactionHelper transaction(false);
        page.addMember(instance, false, true);
        transaction.commit();
        return instance;
    }

    std::vector<nlohmann::json> formsNamed(const std::string& name) const
    {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& form : objects("DMForm"))
            if (form["properties"].value("18000.0", std::string()) == name)
                found.push_back(form);
        return found;
    }

    static int actions(const wchar_t* text)
    {
        int count = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            count += e.text == text;
        return count;
    }
};

} // namespace

// A cable page with the name of its cable: the form copy is named after the cable (characters a
// form name cannot hold become "_"), lists the cable's wires in the order of their connection
// definition points, start before end by placement, and continues on the following pages; the
// project keeps the cable's data under the cable's own name; the connections were updated as
// those of a schematic page, and the page is a cable page again.
TEST_F(PageCableLayout, ACablePageBecomesTheCableLayoutFormOfItsCable)
{
    createForm(L"CL", 4);
    ZefPage& page = importCablePage();
    const PageHandle hPage = page.getPageHandle();
    const DMFunctionHandle k1 = placeFunction(hPage, 10.0, {L"13", L"14"});
    const DMFunctionHandle k2 = placeFunction(hPage, 50.0, {L"A1", L"A2"});
    const DMFunctionHandle x1 = placeFunction(hPage, 80.0, {L"1"}, L"X1:1");
    const DMFunctionHandle x2 = placeFunction(hPage, 20.0, {L"2"});
    connect(hPage, k1, 1, k2, 0, L"BK", true, 30.0);
    connect(hPage, x1, 0, x2, 0, L"BN", true, 5.0);
    connect(hPage, k1, 0, k2, 1, L"GNYE", false, 1.0);

    ZefPageCableData data;
    data.m_sCableType = L"LIYY";
    data.m_sWireCount = L"3x1.5";
    page.setCableName(L"W1/2 A");
    page.setPageCableData(data);
    EXPECT_TRUE(page.finish(nullptr));

    const std::vector<nlohmann::json> copies = formsNamed("W1_2_A");
    ASSERT_EQ(copies.size(), 1u);
    const nlohmann::json& copy = copies.front();
    // The second wire's end lies left of its start: it is listed end first.
    EXPECT_EQ(copy["properties"]["13011.0"], "2;X1:1;BN|14;A1;BK");
    EXPECT_EQ(formsNamed("CL").size(), 1u);

    const nlohmann::json pageObject = object(hPage.getObjectId());
    EXPECT_EQ(pageObject["properties"]["11015.0"], "W1_2_A");
    EXPECT_EQ(pageObject["pageType"], 4);
    EXPECT_EQ(pageObject["bitsOn"], nlohmann::json::array({1}));

    const std::vector<nlohmann::json> points = objects("DMFormInsertionPoint");
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0]["owner"], copy["id"]);
    EXPECT_EQ(points[0]["useFollowingPage"], true);
    EXPECT_EQ(points[0]["evaluationType"], 30);
    EXPECT_EQ(points[0]["location"], nlohmann::json::array({4.0, 32.0}));

    ASSERT_EQ(m_project->getPageCableData().count(L"W1/2 A"), 1u);
    EXPECT_EQ(m_project->getPageCableData().at(L"W1/2 A").m_sCableType, EString(L"LIYY"));
    EXPECT_EQ(m_project->getPageCableData().at(L"W1/2 A").m_sWireCount, EString(L"3x1.5"));

    // Connections updated before the wire list and after the graphics moved, with the page as a
    // schematic page and without progress; the page's connections once in between.
    std::vector<EHostLogEntry> updates;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
        if (e.text == L"IEsConnectionUpdateManager::updateConnections")
            updates.push_back(e);
    ASSERT_EQ(updates.size(), 2u);
    for (const EHostLogEntry& e : updates)
        EXPECT_EQ(e.params.back(), std::make_pair(EString(L"ShowProgress"), EString(L"0")));
    EXPECT_EQ(actions(L"IConnectionManager::updatePageConnections"), 1);
    EXPECT_EQ(actions(L"EsPagePlacementContainer::forceReloadPlacements"), 1);
}

// The page's graphics move into the form copy: a text with contents on the layer of form texts,
// an empty text is dropped, a group goes with its members; placeholder texts stay on the page.
TEST_F(PageCableLayout, ThePageGraphicsMoveIntoTheFormCopy)
{
    createForm(L"CL", 4);
    ZefPage& page = importCablePage();
    const PageHandle hPage = page.getPageHandle();
    DMTransactionHelper transaction(false);
    DmgLineHandle line = addToPage(hPage, DmgLine::create(m_db, false, 2147483647));
    line.setStartPoint(EPoint(1.0, 2.0));
    line.setEndPoint(EPoint(3.0, 4.0));
    DmgTextHandle named = addToPage(hPage, DmgText::create(m_db, false, 2147483647));
    named.setContents(EMultiLangString(L"Cable W7"));
    DmgTextHandle empty = addToPage(hPage, DmgText::create(m_db, false, 2147483647));
    DmgGroupHandle group = addToPage(hPage, DmgGroup::create(m_db, false, 2147483647));
    DmgLineHandle inGroup = DmgLine::create(m_db, false, 2147483647);
    group.addMember(inGroup, true, true);
    PlaceHolderTextHandle placeholder = addToPage(hPage, DMPlaceHolderText::create(m_db, false, 2147483647));
    transaction.commit();

    page.setCableName(L"W7");
    page.finish(nullptr);

    const std::vector<nlohmann::json> copies = formsNamed("W7");
    ASSERT_EQ(copies.size(), 1u);
    const nlohmann::json formId = copies.front()["id"];
    // The originals are gone; the placeholder text is where it was.
    for (const DmgInstanceHandle& original :
         {DmgInstanceHandle(line), DmgInstanceHandle(named), DmgInstanceHandle(empty), DmgInstanceHandle(group),
          DmgInstanceHandle(inGroup)})
        EXPECT_FALSE(original.isValid()) << original.getObjectId();
    EXPECT_EQ(object(placeholder.getObjectId())["owner"], hPage.getObjectId());

    std::vector<nlohmann::json> texts;
    int lines = 0;
    int groups = 0;
    const nlohmann::json doc = json();
    for (const nlohmann::json& o : doc["objects"]) {
        if (o["owner"] != formId)
            continue;
        if (o["class"] == "DmgText")
            texts.push_back(o);
        lines += o["class"] == "DmgLine" && o["start"] == nlohmann::json::array({1.0, 2.0});
        groups += o["class"] == "DmgGroup";
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["layer"], 108);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(groups, 1);
}

// Without the editor's page proxy nothing can be copied: the page keeps its graphics (before,
// they were deleted although nothing arrived in the form).
TEST_F(PageCableLayout, WithoutThePageProxyThePageKeepsItsGraphics)
{
    createForm(L"CL", 4);
    AfInterfaceManager::getInstance()->setAvailable(L"GedPageProxy", false);
    ZefPage& page = importCablePage();
    DmgLineHandle line = addToPage(page.getPageHandle(), DmgLine::create(m_db, false, 2147483647));
    page.setCableName(L"W7");
    page.finish(nullptr);
    EXPECT_EQ(formsNamed("W7").size(), 1u);
    EXPECT_EQ(object(line.getObjectId())["owner"], page.getPageHandle().getObjectId());
}

// A cable page whose form is missing stays as it is; its cable's data does not reach the project.
TEST_F(PageCableLayout, ACablePageWithoutItsFormStaysAPage)
{
    ZefPage& page = importCablePage();
    page.setCableName(L"W1");
    page.finish(nullptr);
    EXPECT_TRUE(objects("DMForm").empty());
    EXPECT_TRUE(objects("DMFormInsertionPoint").empty());
    EXPECT_EQ(object(page.getPageHandle().getObjectId())["properties"]["11015.0"], "CL");
    EXPECT_TRUE(m_project->getPageCableData().empty());
    EXPECT_EQ(actions(L"IEsConnectionUpdateManager::updateConnections"), 0);
}

// A cable page without a cable name takes the name its report-page record collected (made a form
// name); a page that collected none takes the one of the cable page before it; with none at all
// the page keeps its form.
TEST_F(PageCableLayout, ACablePageWithoutACableNameTakesTheCollectedOne)
{
    createForm(L"CL", 4);
    ZefPage& first = importCablePage();
    first.addFormPlaceHolderText(DmgInstanceHandle(), -2799, EMultiLangString(L"W5/1"));
    first.finish(nullptr);
    EXPECT_EQ(object(first.getPageHandle().getObjectId())["properties"]["11015.0"], "W5_1");

    ZefPage& second = importCablePage({{901, {L"8"}}, {902, {L"27"}}, {910, {L"CL"}}});
    second.finish(nullptr);
    EXPECT_EQ(object(second.getPageHandle().getObjectId())["properties"]["11015.0"], "W5_1");

    // Neither the pages nor the project got a form copy or cable data.
    EXPECT_EQ(objects("DMForm").size(), 1u);
    EXPECT_TRUE(m_project->getPageCableData().empty());
}

TEST_F(PageCableLayout, ACablePageWithNothingCollectedKeepsItsForm)
{
    createForm(L"CL", 4);
    ZefPage& page = importCablePage();
    page.finish(nullptr);
    EXPECT_EQ(object(page.getPageHandle().getObjectId())["properties"]["11015.0"], "CL");
}

// A graphical form page of type 4 names its form as the next cable-layout form of the project.
TEST_F(PageCableLayout, AGraphicalFormPageNamesTheNextCableLayoutForm)
{
    createForm(L"F", 1);
    ZefPage& page = importPage({{901, {L"9"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});
    page.finish(nullptr);
    const nlohmann::json setting = json()["settings"]["FormGeneratorGui.KqfForm_CABLELAYOUT.NextFormName"];
    EXPECT_EQ(setting["values"], nlohmann::json::array({"F_abc"}));
    EXPECT_TRUE(objects("DMFormInsertionPoint").empty());
}

// The articles of the boxes drawn on a cable page become the articles of its cable: with one box
// they are all part 0; with more, the first box's are part 2, the second box's first is part 0
// and its others part 1, the third box's are part 3, and boxes after the third are left out, each
// of their articles named (a box without its place names the page).
TEST_F(PageCableLayout, TheArticlesOfTheBoxesOnTheCablePageGoToItsCable)
{
    createForm(L"CL", 4);
    struct Case {
        const char* name;
        std::vector<std::vector<const wchar_t*>> boxes;
        std::vector<std::pair<const wchar_t*, short>> expected;
        std::vector<EString> named = {}; // the texts that name the articles left out
    };
    const Case cases[] = {
        {"one box", {{L"A1", L"A2"}}, {{L"A1", 0}, {L"A2", 0}}},
        {"two boxes",
         {{L"A1", L"A2"}, {L"B1", L"B2", L"B3"}},
         {{L"A1", 2}, {L"A2", 2}, {L"B1", 0}, {L"B2", 1}, {L"B3", 1}}},
        {"four boxes",
         {{L"A1"}, {L"B1", L"B2"}, {L"C1", L"C2"}, {L"D1"}},
         {{L"A1", 2}, {L"B1", 0}, {L"B2", 1}, {L"C1", 3}, {L"C2", 3}},
         {L"page 13: the article D1 was not converted: a cable-layout page takes the articles of its first three "
          L"-22 boxes only, and this is its -22 box 4."}},
    };
    int pageNumber = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring number = std::to_wstring(++pageNumber);
        ZefPage& page = importCablePage({{901, {number}}, {902, {L"27"}}, {910, {L"CL"}}});
        for (const auto& box : c.boxes) {
            std::map<int, V5Artikel> articles;
            int slot = 0;
            for (const wchar_t* partNo : box) {
                V5Artikel article;
                article.readEntry(record(16, {partNo, L"1"}));
                articles[slot++] = article;
            }
            page.addBoxArticles(articles);
        }
        const EString cableName = EString(L"W") + EString(number.c_str());
        page.setCableName(cableName);
        page.setPageCableData(ZefPageCableData());
        EHostLog::clear();
        EXPECT_TRUE(page.finish(nullptr));
        std::vector<EString> named;
        for (const EString& text : EHostLog::textsOf(EHostLogEntry::Kind::Message))
            if (text.contains(L"was not converted: a cable-layout page"))
                named.push_back(text);
        EXPECT_EQ(named, c.named);

        ASSERT_EQ(m_project->getPageCableData().count(cableName), 1u);
        const std::map<int, V5Artikel>& got = m_project->getPageCableData().at(cableName).m_articles;
        ASSERT_EQ(got.size(), c.expected.size());
        int key = 0;
        for (const auto& want : c.expected) {
            SCOPED_TRACE(key);
            ASSERT_EQ(got.count(key), 1u);
            EXPECT_EQ(got.at(key).getPartNo(), EString(want.first));
            EXPECT_EQ(got.at(key).getPartAssignment(), want.second);
            ++key;
        }
    }
}
