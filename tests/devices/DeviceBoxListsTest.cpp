// The box lists of a page: fluid boxes give their craft to what lies inside, plug-definition
// boxes take a function definition from the first terminal inside; every new page starts
// with empty lists.
#include "../project/PageTestSupport.h"

#include "devices/ZefBoxInstance.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "document/ZefConnectionDesignation.h"

#include <objhandles/handle_cast.h>

#include <memory>

using zefpage::PageTestBase;

class DeviceBoxLists : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefFluidBoxManager::getInstance()->clearEntries();
        ZefPlugDefinitionBoxManager::getInstance()->clearEntries();
    }
    void TearDown() override
    {
        ZefFluidBoxManager::deinit();
        ZefPlugDefinitionBoxManager::deinit();
        PageTestBase::TearDown();
    }
    // A plug-definition box entry over the area (mm) with a box function of its own.
    ZefBoxEntry box(double x0, double y0, double x1, double y1, const EString& text = EString())
    {
        ZefBoxEntry entry;
        entry.m_hBoxFunction = DMFunction::create(m_db, false, 2147483647L);
        entry.m_area = ERectangle(EPoint(x0, y0), EPoint(x1, y1));
        entry.m_sText = text;
        return entry;
    }
    ZefPage& page() { return importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}}); }
    // A box (-10) of a component type imported at (x, y) with width and height in old units,
    // as the page's import makes it; answers its box function.
    DMFunctionHandle importBox(ZefPage& onPage, int iType, int x, int y, int iWidth, int iHeight)
    {
        ZefBoxInstance instance(&onPage);
        ZefEntry header =
            record(850, {std::to_wstring(x), std::to_wstring(y), L"0", std::to_wstring(iType), L"-10", L"0"});
        ZefEntry size = record(101, {std::to_wstring(iWidth), std::to_wstring(iHeight), L"7", L"0", L"0", L"0", L"0"});
        EXPECT_TRUE(instance.addEntry(header));
        EXPECT_TRUE(instance.addEntry(size));
        EXPECT_TRUE(instance.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        return handle_cast<DMFunctionHandle>(instance.getSymbolReference());
    }
    // The area of a box on its page, as the database file gives it (location and extent).
    ERectangle areaOf(const DMFunctionHandle& box) const
    {
        const nlohmann::json o = object(box.getObjectId());
        const EPoint at(o["location"][0].get<double>(), o["location"][1].get<double>());
        const EPoint a(o["extent"][0][0].get<double>(), o["extent"][0][1].get<double>());
        const EPoint b(o["extent"][1][0].get<double>(), o["extent"][1][1].get<double>());
        return ERectangle(at + a, at + b);
    }
    static EPoint centreOf(const ERectangle& area)
    {
        return EPoint((area.getMin().getX() + area.getMax().getX()) / 2,
                      (area.getMin().getY() + area.getMax().getY()) / 2);
    }
    DMFunctionHandle terminalAt(double x, double y, const wchar_t* pszTag)
    {
        DMFunctionHandle function = DMFunction::create(m_db, false, 2147483647L);
        function.setLocation(EPoint(x, y));
        function.setFctDefTag(DMFctDefTag(EString(pszTag)));
        return function;
    }
};

// A fluid box carries the craft of its component type (it has no function definition of its
// own); the list answers the craft of the first box that holds a point. The craft used to be
// written before the box knew it, so every box answered 0.
TEST_F(DeviceBoxLists, FluidBoxesGiveTheCraftOfTheirComponentType)
{
    struct Case {
        int iType;
        int iCraft;
    };
    const Case cases[] = {{180, 2}, {181, 2}, {184, 3}, {185, 3}, {192, 4}, {193, 4},
                          {188, 5}, {189, 5}, {250, 2}, {251, 3}, {253, 4}, {252, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iType);
        ZefPage& p = page(); // a new page starts with an empty list
        const DMFunctionHandle box = importBox(p, c.iType, 4000, 4000, 2000, 1200);
        EXPECT_EQ(object(box.getObjectId())["properties"]["20466.0"], c.iCraft);
        const EPoint centre = centreOf(areaOf(box));
        EXPECT_TRUE(ZefFluidBoxManager::getInstance()->isMember(centre));
        EXPECT_EQ(ZefFluidBoxManager::getInstance()->getCraftType(centre), c.iCraft);
    }
    // A box of no fluid type is no fluid box.
    ZefPage& p = page();
    const DMFunctionHandle plain = importBox(p, 0, 4000, 4000, 2000, 1200);
    EXPECT_EQ(object(plain.getObjectId())["properties"]["20466.0"], 0);
    EXPECT_FALSE(ZefFluidBoxManager::getInstance()->isMember(centreOf(areaOf(plain))));
}

TEST_F(DeviceBoxLists, FluidCraftOfTheFirstBoxThatHoldsThePoint)
{
    ZefPage& p = page();
    ZefFluidBoxManager* boxes = ZefFluidBoxManager::getInstance();
    const ERectangle pneumatic = areaOf(importBox(p, 184, 4000, 4000, 2000, 2000));
    const ERectangle hydraulic = areaOf(importBox(p, 180, 5000, 5000, 2000, 2000)); // overlaps the first
    // The second box lies right of and below the first (a box reaches down from its place).
    const EPoint onlyFirst = pneumatic.getMax() - EPoint(1, 1);
    const EPoint both((hydraulic.getMin().getX() + pneumatic.getMax().getX()) / 2,
                      (pneumatic.getMin().getY() + hydraulic.getMax().getY()) / 2);
    const EPoint onlySecond = hydraulic.getMin() + EPoint(1, 1);
    ASSERT_TRUE(pneumatic.contains(both) && hydraulic.contains(both));
    ASSERT_FALSE(hydraulic.contains(onlyFirst));
    ASSERT_FALSE(pneumatic.contains(onlySecond));
    EXPECT_EQ(boxes->getCraftType(onlyFirst), 3);
    EXPECT_EQ(boxes->getCraftType(both), 3); // the box added first
    EXPECT_EQ(boxes->getCraftType(onlySecond), 2);
    EXPECT_EQ(boxes->getCraftType(pneumatic.getMin()), 3); // edges belong to the box
    const EPoint outside = pneumatic.getMax() + EPoint(10, 10);
    EXPECT_FALSE(boxes->isMember(outside));
    EXPECT_EQ(boxes->getCraftType(outside), 0);
    EXPECT_TRUE(boxes->isMember(terminalAt(onlySecond.getX(), onlySecond.getY(), L"101.2.4")));
}

TEST_F(DeviceBoxLists, PlugDefinitionBoxTakesTheTagOfItsFirstTerminal)
{
    ZefPlugDefinitionBoxManager* boxes = ZefPlugDefinitionBoxManager::getInstance();
    const ZefBoxEntry withText = box(0, 0, 10, 10, L"X1");
    const ZefBoxEntry withoutText = box(20, 0, 30, 10);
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
        ZefBoxEntry fresh = box(0, 0, 10, 10);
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

TEST_F(DeviceBoxLists, ANewPageStartsWithoutBoxes)
{
    const EPoint centre = centreOf(areaOf(importBox(page(), 180, 4000, 4000, 2000, 1200)));
    ASSERT_TRUE(ZefFluidBoxManager::getInstance()->isMember(centre));
    ZefPlugDefinitionBoxManager::getInstance()->addEntry(box(0, 0, 10, 10));
    ZefPage next(m_project.get());
    EXPECT_FALSE(ZefFluidBoxManager::getInstance()->isMember(centre));
    EXPECT_FALSE(ZefPlugDefinitionBoxManager::getInstance()->isMember(terminalAt(5, 5, L"101.2.5")));
}

TEST_F(DeviceBoxLists, ConnectionDesignationInsideAFluidBoxTakesItsCraft)
{
    ZefPage& page = this->page();
    // A pneumatic box over the designation at (400, 400) old units.
    importBox(page, 184, 0, 0, 4000, 8000);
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
