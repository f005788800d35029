// The macro document on its own: graphical boxes that the box import records are replaced by
// their plain graphics when the macro is finished, the empty symbol does not enlarge the box,
// and the file text the box carries.
#include "MacroTestSupport.h"

#include "forms/ZefMacro.h"
#include "forms/ZefMacroHeadData.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "symbols/ZefGroupSymbolData.h"

#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <memory>

using namespace zefmacro;

namespace {

class MacroDocument : public MacroTestBase {
protected:
    void SetUp() override
    {
        MacroTestBase::SetUp();
        m_macro = ZefMacro::createObject(EFileName(L"C:\\MACROS\\M.M1"), ZefMacroTypeNone, L"M1", L"C:\\MACROS", m_db,
                                         3, -1, false, false);
        ASSERT_TRUE(m_macro);
        ASSERT_TRUE(m_macro->import(ZefMacroHeadData()));
        m_page = m_macro->getPageHandle();
    }
    void TearDown() override
    {
        m_macro.reset();
        AfInterfaceManager::getInstance()->makeAllAvailable();
        MacroTestBase::TearDown();
    }

    // A placed symbol at a location whose block draws a line from (0, 0) to (10, 0), or
    // nothing, put into the page or a group of it.
    SymbolReferenceHandle placeBox(const EPoint& at, bool withGraphics, DmgGroupHandle into = DmgGroupHandle())
    {
        SymbolReferenceHandle box = DMSymbolReference::create(m_db, false, 2147483647);
        box.setLocation(at);
        if (withGraphics) {
            DmgLineHandle line = DmgLine::createEmbedded(box.createBlock());
            line.setStartPoint(EPoint(0, 0));
            line.setEndPoint(EPoint(10, 0));
        }
        if (into.isValid())
            into.addMember(box, true, true);
        else
            m_page.addMember(box, false, true);
        m_macro->addGraphicalBoxes(ZefGraphicalBoxEntry(box, m_page));
        return box;
    }

    std::unique_ptr<ZefMacro> m_macro;
    PageHandle m_page;
};

} // namespace

TEST_F(MacroDocument, GraphicalBoxesAreReplacedByTheirGraphics)
{
    DmgGroupHandle group = DmgGroup::create(m_db, false, 2147483647);
    m_page.addMember(group, false, true);
    const SymbolReferenceHandle onPage = placeBox(EPoint(50, 60), true);
    const SymbolReferenceHandle inGroup = placeBox(EPoint(100, 20), true, group);
    // Before, a box whose symbol gave no graphics was deleted all the same.
    const SymbolReferenceHandle empty = placeBox(EPoint(70, 70), false);
    EXPECT_TRUE(m_macro->finish());

    EXPECT_FALSE(onPage.isValid());
    EXPECT_FALSE(inGroup.isValid());
    EXPECT_TRUE(empty.isValid());
    EXPECT_TRUE(m_macro->getGraphicalBoxes().empty());
    std::vector<nlohmann::json> pageLines;
    std::vector<nlohmann::json> groupLines;
    for (const auto& line : objects("DmgLine")) {
        if (line["owner"] == m_page.getObjectId())
            pageLines.push_back(line);
        else if (line["owner"] == group.getObjectId())
            groupLines.push_back(line);
    }
    ASSERT_EQ(pageLines.size(), 1u);
    EXPECT_EQ(pageLines[0]["start"], nlohmann::json::array({50.0, 60.0}));
    EXPECT_EQ(pageLines[0]["end"], nlohmann::json::array({60.0, 60.0}));
    EXPECT_EQ(pageLines[0]["memberFlags"], nlohmann::json::array({false, true}));
    ASSERT_EQ(groupLines.size(), 1u);
    EXPECT_EQ(groupLines[0]["start"], nlohmann::json::array({100.0, 20.0}));
    EXPECT_EQ(groupLines[0]["memberFlags"], nlohmann::json::array({true, true}));
}

TEST_F(MacroDocument, WithoutThePageProxyGraphicalBoxesStay)
{
    AfInterfaceManager::getInstance()->setAvailable(L"GedPageProxy", false);
    const SymbolReferenceHandle box = placeBox(EPoint(50, 60), true);
    EXPECT_TRUE(m_macro->finish());
    EXPECT_TRUE(box.isValid());
    EXPECT_EQ(objects("DmgLine").size(), 1u); // the line of the block only
}

TEST_F(MacroDocument, EmptySymbolDoesNotEnlargeTheBox)
{
    SymbolReferenceHandle symbol = DMSymbolReference::create(m_db, false, 2147483647);
    symbol.setLocation(EPoint(40, 30));
    m_page.addMember(symbol, false, true);
    SymbolReferenceHandle empty = DMSymbolReference::create(m_db, false, 2147483647);
    empty.setSymbolData(DMSymbolData(0, 255, 0));
    empty.setLocation(EPoint(500, -500));
    m_page.addMember(empty, false, true);
    EXPECT_TRUE(m_macro->finish());

    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    // From the head's (empty) box at the page's top left corner to the symbol.
    EXPECT_EQ(boxes[0]["extent"], nlohmann::json::array({{0.0, 30.0}, {40.0, 271.5}}));
    EXPECT_EQ(boxes[0]["references"], nlohmann::json::array({symbol.getObjectId(), empty.getObjectId()}));
}

TEST_F(MacroDocument, FinishWithoutPageMakesNoBox)
{
    std::unique_ptr<ZefMacro> notImported(
        ZefMacro::createObject(EFileName(L"M.M1"), ZefMacroTypeNone, L"M1", EString(), m_db, 4, -1, false, false));
    EXPECT_FALSE(notImported->finish());
    EXPECT_TRUE(objects("DMMacroBox").empty());
}

TEST(MacroFileText, PartBelowTheMacroDirectoryNameAndExtension)
{
    struct Case {
        const wchar_t* target;
        const wchar_t* directory;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"C:\\Macros\\Sub\\Motor.m1", L"c:\\macros", L"SUB\\MOTOR.M1"},
        {L"C:\\Macros\\Motor.m1", L"C:\\Macros", L"MOTOR.M1"},
        // Before, a directory given with its separator cut a letter: "UB\MOTOR.M1".
        {L"C:\\Macros\\Sub\\Motor.m1", L"C:\\Macros\\", L"SUB\\MOTOR.M1"},
        {L"C:\\Macros\\A\\B\\Pump.m2", L"C:\\Macros", L"A\\B\\PUMP.M2"},
        // A target outside the macro directory, or no directory at all: the name alone.
        {L"D:\\Other\\Motor.m1", L"C:\\Macros", L"MOTOR.M1"},
        {L"C:\\Macros\\Sub\\Motor.m1", L"", L"MOTOR.M1"},
        {L"Motor", L"C:\\Macros", L"MOTOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.target).toUtf8() + " in " + EString(c.directory).toUtf8());
        EXPECT_EQ(ZefMacro::macroFileText(EFileName(c.target), c.directory), EString(c.text));
    }
}

TEST_F(MacroDocument, GroupSymbolOfTheLowestKeyGivesTheInsertionPoint)
{
    // The box position is given as well; the grip point of group 2 (the lowest key) wins.
    ZefMacroHeadData head;
    head.m_iBoxX = 400;
    head.m_iBoxY = 400;
    ASSERT_TRUE(m_macro->import(head));
    m_macro->groupSymbolDataOf(5).setGripPoint(EPoint(70, 80));
    m_macro->groupSymbolDataOf(2).setGripPoint(EPoint(30, 40));
    EXPECT_TRUE(m_macro->finish());
    const auto boxes = objects("DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["insertionPoint"], nlohmann::json::array({30.0, 40.0}));
}

TEST_F(MacroDocument, EveryMacroStartsWithEmptyBoxLists)
{
    ZefBoxEntry box;
    box.m_area.set(0, 0, 100, 100);
    ZefFluidBoxManager::getInstance()->addEntry(box);
    ZefPlugDefinitionBoxManager::getInstance()->addEntry(box);
    DMFunctionHandle inside = DMFunction::create(m_db, false, 2147483647);
    inside.setLocation(EPoint(50, 50));
    ASSERT_TRUE(ZefFluidBoxManager::getInstance()->isMember(EPoint(50, 50)));
    ASSERT_TRUE(ZefPlugDefinitionBoxManager::getInstance()->isMember(inside));
    std::unique_ptr<ZefMacro> next(
        ZefMacro::createObject(EFileName(L"N.M1"), ZefMacroTypeNone, L"M1", EString(), m_db, 5, -1, false, false));
    EXPECT_FALSE(ZefFluidBoxManager::getInstance()->isMember(EPoint(50, 50)));
    EXPECT_FALSE(ZefPlugDefinitionBoxManager::getInstance()->isMember(inside));
}
