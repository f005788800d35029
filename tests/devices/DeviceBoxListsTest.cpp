// The box lists of a page: fluid boxes give their craft to what lies inside, plug-definition
// boxes take a function definition from the first terminal inside; every new page starts
// with empty lists.
#include "../project/PageTestSupport.h"

#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "document/ZefConnectionDesignation.h"

#include <memory>

using zefpage::PageTestBase;

class DeviceBoxLists : public PageTestBase {
protected:
    void SetUp() override {
        PageTestBase::SetUp();
        ZefFluidBoxManager::getInstance()->clearEntries();
        ZefPlugDefinitionBoxManager::getInstance()->clearEntries();
    }
    void TearDown() override {
        ZefFluidBoxManager::deinit();
        ZefPlugDefinitionBoxManager::deinit();
        PageTestBase::TearDown();
    }
    _zefboxentry box(double x0, double y0, double x1, double y1, int iCraft, const EString& text = EString()) {
        _zefboxentry entry;
        entry.m_hBoxFunction = DMFunction::create(m_db, false, 2147483647L);
        if (iCraft != 0)
            entry.m_hBoxFunction.setProperty(EPropDescr(20466, 0), iCraft);
        entry.m_area = ERectangle(EPoint(x0, y0), EPoint(x1, y1));
        entry.m_sText = text;
        return entry;
    }
    DMFunctionHandle terminalAt(double x, double y, const wchar_t* pszTag) {
        DMFunctionHandle function = DMFunction::create(m_db, false, 2147483647L);
        function.setLocation(EPoint(x, y));
        function.setFctDefTag(DMFctDefTag(EString(pszTag)));
        return function;
    }
};

TEST_F(DeviceBoxLists, FluidCraftOfTheFirstBoxThatHoldsThePoint) {
    ZefFluidBoxManager* boxes = ZefFluidBoxManager::getInstance();
    EXPECT_FALSE(boxes->isMember(EPoint(5, 5)));
    EXPECT_EQ(boxes->getCraftType(EPoint(5, 5)), 0);
    boxes->addEntry(box(0, 0, 10, 10, 3));
    boxes->addEntry(box(5, 5, 20, 20, 2)); // overlaps the first
    boxes->addEntry(box(30, 30, 40, 40, 0)); // no craft written
    EXPECT_EQ(boxes->getCraftType(EPoint(7, 7)), 3);
    EXPECT_EQ(boxes->getCraftType(EPoint(15, 15)), 2);
    EXPECT_EQ(boxes->getCraftType(EPoint(10, 10)), 3); // edges belong to the box
    EXPECT_TRUE(boxes->isMember(EPoint(35, 35)));
    EXPECT_EQ(boxes->getCraftType(EPoint(35, 35)), 0);
    EXPECT_FALSE(boxes->isMember(EPoint(25, 25)));
    EXPECT_TRUE(boxes->isMember(terminalAt(15, 15, L"101.2.4")));
}

TEST_F(DeviceBoxLists, PlugDefinitionBoxTakesTheTagOfItsFirstTerminal) {
    ZefPlugDefinitionBoxManager* boxes = ZefPlugDefinitionBoxManager::getInstance();
    const _zefboxentry withText = box(0, 0, 10, 10, 0, L"X1");
    const _zefboxentry withoutText = box(20, 0, 30, 10, 0);
    boxes->addEntry(withText);
    boxes->addEntry(withoutText);
    struct Case {
        const wchar_t* pszTerminal;
        const wchar_t* pszBox;
    };
    const Case cases[] = {{L"101.2.5", L"103.1.3"}, {L"101.2.8", L"103.1.2"}, {L"300.1.1", L"103.1.1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTerminal);
        ZefPlugDefinitionBoxManager copy(*boxes); // every box unhandled
        _zefboxentry fresh = box(0, 0, 10, 10, 0);
        copy.clearEntries();
        copy.addEntry(fresh);
        copy.changeBoxFctDef(terminalAt(5, 5, c.pszTerminal));
        EXPECT_EQ(fresh.m_hBoxFunction.getFctDefTag().getAsString(), EString(c.pszBox));
    }
    boxes->changeBoxFctDef(terminalAt(5, 5, L"101.2.5"));
    boxes->changeBoxFctDef(terminalAt(6, 6, L"101.2.4")); // the box is handled already
    boxes->changeBoxFctDef(terminalAt(25, 5, L"101.2.6"));
    EXPECT_EQ(withText.m_hBoxFunction.getFctDefTag().getAsString(), EString(L"103.1.3"));
    EXPECT_EQ(withText.m_hBoxFunction.getPropertyText(EPropDescr(20806, 0)), EString(L"X1"));
    EXPECT_EQ(withoutText.m_hBoxFunction.getFctDefTag().getAsString(), EString(L"103.1.2"));
    EXPECT_FALSE(withoutText.m_hBoxFunction.hasProperty(EPropDescr(20806, 0)));
    EXPECT_TRUE(boxes->isMember(terminalAt(25, 5, L"")));
    EXPECT_FALSE(boxes->isMember(terminalAt(15, 5, L"")));
}

TEST_F(DeviceBoxLists, ANewPageStartsWithoutBoxes) {
    ZefFluidBoxManager::getInstance()->addEntry(box(0, 0, 10, 10, 3));
    ZefPlugDefinitionBoxManager::getInstance()->addEntry(box(0, 0, 10, 10, 0));
    ZefPage page(m_project.get());
    EXPECT_FALSE(ZefFluidBoxManager::getInstance()->isMember(EPoint(5, 5)));
    EXPECT_FALSE(ZefPlugDefinitionBoxManager::getInstance()->isMember(terminalAt(5, 5, L"101.2.5")));
}

TEST_F(DeviceBoxLists, ConnectionDesignationInsideAFluidBoxTakesItsCraft) {
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
    ZefFluidBoxManager::getInstance()->addEntry(box(0, 100, 100, 300, 3)); // pneumatics
    struct Case {
        int x;
        bool bInside;
    };
    for (const Case& c : {Case{400, true}, Case{8000, false}}) {
        SCOPED_TRACE(c.x);
        std::unique_ptr<ZefBaseComponent> designation(ZefConnectionDesignation::createObject(&page));
        ZefEntry header = record(850, {std::to_wstring(c.x), L"400", L"0", L"0", L"-199", L"0"});
        ZefEntry colour = record(118, {L"0", L"2", L"0", L"1", L"BK"});
        ASSERT_TRUE(designation->addEntry(header));
        ASSERT_TRUE(designation->addEntry(colour));
        ASSERT_TRUE(designation->importComponentWithTXN(page.getDmgDocumentHandle(), m_db));
        const auto points = objects("DMConnectionDefinitionPoint");
        ASSERT_FALSE(points.empty());
        const nlohmann::json& p = points.back()["properties"];
        if (c.bInside)
            EXPECT_EQ(p["20466.0"], 3);
        else
            EXPECT_FALSE(p.contains("20466.0"));
    }
}
