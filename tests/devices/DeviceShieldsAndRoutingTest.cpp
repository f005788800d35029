// Shields (-83), routing points (-296 to -292, -283 to -256) and their tables, checked
// through the project database: the shield's extent by its direction, its name and hidden
// texts; the routing point's wiring type and the fluid symbol it becomes inside a fluid box.
#include "../project/PageTestSupport.h"

#include "devices/ZefBoxInstance.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefRoutingInstance.h"
#include "devices/ZefRoutingSymbolTable.h"
#include "devices/ZefShieldInstance.h"

#include <modelcore/DMSettingNodeHandle.h>

using zefpage::PageTestBase;
using zefpage::Records;

namespace {

// The fluid box manager is one shared instance that outlives a test, so its entries are cleared
// before and after each one. A box left over from an earlier test could otherwise turn a plain
// branch of the next test into a fluid symbol.
class DeviceShieldsAndRouting : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        ZefFluidBoxManager::getInstance()->clearEntries();
    }
    void TearDown() override
    {
        ZefFluidBoxManager::getInstance()->clearEntries();
        PageTestBase::TearDown();
    }

    ZefPage& page() { return importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}}); }

    // The component gets its header record 850 first, then the further records in the given order,
    // and is imported last. A refused record fails the test but does not stop the feeding. The
    // component stays with the caller, who reads its getters after the import; the returned
    // reference is the same object.
    template <class T>
    T& place(T& component, ZefPage& onPage, int n, int iType, const Records& records, int x = 4000, int y = 4000)
    {
        // The position leads, the component type is the fourth field and the symbol number the
        // fifth: the hydraulic box below, placed with -10, 180 and 0, 0, gives the fields 0, 0, 0,
        // 180, -10, 0.
        ZefEntry header = record(
            850, {std::to_wstring(x), std::to_wstring(y), L"0", std::to_wstring(iType), std::to_wstring(n), L"0"});
        EXPECT_TRUE(component.addEntry(header));
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            EXPECT_TRUE(component.addEntry(e)) << r.first;
        }
        EXPECT_TRUE(component.importComponentWithTXN(onPage.getDmgDocumentHandle(), m_db));
        return component;
    }
    static Records shieldLine(int dx, int dy, int lineType = 7)
    {
        return {{104, {std::to_wstring(dx), std::to_wstring(dy), std::to_wstring(lineType), L"3", L"0", L"0"}}};
    }
    // Gives the first owned object of the class, or a null value when there is none, so callers
    // test is_null before they look up a key.
    nlohmann::json ownedBy(const DMHandleBase& owner, const std::string& className) const
    {
        const auto owned = objectsOwnedBy(className, owner.getObjectId());
        return owned.empty() ? nlohmann::json() : owned.front();
    }
};

nlohmann::json corners(double x1, double y1, double x2, double y2)
{
    return nlohmann::json::array({nlohmann::json::array({x1, y1}), nlohmann::json::array({x2, y2})});
}

} // namespace

TEST(DeviceShieldDirection, TheLongerOffsetDecidesTheDirection)
{
    struct Case {
        int dx;
        int dy;
        int direction;
    };
    // 0 is right, 1 up, 2 left and 3 down, with a positive dy pointing down. Equal offsets count
    // as horizontal, so (10, -10) is 0 and (-5, 5) is 2. Without a positive dx the horizontal
    // answer is left, which is why (0, 0) gives 2.
    const Case cases[] = {{10, -10, 0}, {-5, 5, 2}, {1, 5, 3}, {1, -5, 1}, {0, 0, 2}, {400, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(ZefShieldInstance::directionOf(c.dx, c.dy), c.direction);
    }
}

TEST_F(DeviceShieldsAndRouting, AShieldSpansItsLineAndReachesAcrossTheCables)
{
    DMSettingNodeHandle(m_db, L"CableLog.CableManuell").setStringSetting(L"ShieldName", L"SCR");
    // 400 old units are 10.0 in the database. For "right", 10 + 3 gives the length 13, and 80
    // units across give 2, split into 1 and -1. For "down", the 80 units across (2) are added to
    // the 10, giving 12; it is stored as -12 because y turns its sign on import.
    struct Case {
        const char* name;
        int dx;
        int dy;
        nlohmann::json area;
        int angle;
    };
    // A horizontal shield grows by the page's value 11051 (its absolute value, here 3 mm) and
    // is centred on its line; a vertical one grows by its horizontal offset, not by 11051.
    const Case cases[] = {
        {"right", 400, 80, corners(0.0, 1.0, 13.0, -1.0), 0},
        {"left", -400, 0, corners(0.0, 0.0, -13.0, 0.0), 2},
        {"down", 80, 400, corners(-1.0, 0.0, 1.0, -12.0), 3},
        {"up", 80, -400, corners(-1.0, 0.0, 1.0, 12.0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZefPage& p = page();
        PageHandle hPage = p.getPageHandle();
        // Set before the import, which works out the extent from it. The minus sign matters to the
        // check: taken as it stands, -3 would shorten 10 to 7 instead of lengthening it to 13.
        hPage.setProperty(EPropDescr(11051, 0), -3.0);
        ZefShieldInstance shield(&p);
        place(shield, p, -83, 0, shieldLine(c.dx, c.dy, -3));
        const DMFunctionHandle function = shield.getFunctioHandle();
        const nlohmann::json o = object(function.getObjectId());
        EXPECT_EQ(o["fctDefTag"], "401.1.1");
        EXPECT_EQ(o["logicalArea"], c.area);
        EXPECT_EQ(o["variant"], c.angle) << "the direction turns the placement";
        EXPECT_EQ(o["definitionNameTexts"], nlohmann::json::array({"SCR"}));
        EXPECT_EQ(o["properties"]["20021.0"], true);
        const nlohmann::json shielding = ownedBy(function, "DmgShielding");
        // Stops the case here, as a key lookup in a constant null value throws.
        ASSERT_FALSE(shielding.is_null());
        EXPECT_EQ(shielding["area"], c.area);
        EXPECT_EQ(shielding["layer"], 314);
        EXPECT_EQ(shielding["visible"], false) << "line type -3 draws an invisible shielding";
        for (const auto& text : objectsOwnedBy("DMContextPropertyInstance", function.getObjectId()))
            EXPECT_EQ(text["invisible"], true);
    }
}

TEST(DeviceRoutingTable, NumbersAreAnglesBranchesOrCrossings)
{
    // Must hold before entry 7 is read below; a shorter table would be read past its end.
    ASSERT_EQ(g_zefRoutingRangeTableSize, 8u);
    EXPECT_EQ(g_zefRoutingRangeTable[0].iFrom, -283);
    EXPECT_EQ(g_zefRoutingRangeTable[0].iTo, -280);
    EXPECT_EQ(g_zefRoutingRangeTable[7].iFluidNumber, -328);
    struct Case {
        int n;
        bool angle;
        bool branch;
        bool crossing;
    };
    // The cases sit on the edges of the ranges: angles -283 to -280, crossings -279 to -272,
    // branches -271 to -256 and -296 to -293. -292 is a crossing on its own beside the branches.
    // The last five numbers lie in the gap between the two groups or just outside them and belong
    // to no kind.
    const Case cases[] = {
        {-283, true, false, false},  {-280, true, false, false},  {-279, false, false, true},
        {-272, false, false, true},  {-271, false, true, false},  {-256, false, true, false},
        {-292, false, false, true},  {-293, false, true, false},  {-296, false, true, false},
        {-284, false, false, false}, {-290, false, false, false}, {-291, false, false, false},
        {-297, false, false, false}, {-255, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(ZefRoutingInstance::isWinkel(c.n), c.angle);
        EXPECT_EQ(ZefRoutingInstance::isAbzweigung(c.n), c.branch);
        EXPECT_EQ(ZefRoutingInstance::isLeitungskreuz(c.n), c.crossing);
        EXPECT_EQ(ZefRoutingInstance::isRoutingInstance(c.n), c.angle || c.branch || c.crossing);
    }
}

TEST_F(DeviceShieldsAndRouting, ARoutingPointIsAReferenceWithItsWiringType)
{
    struct Case {
        int n;
        const wchar_t* mark; // record 263, null: none
        int wiringType;
    };
    // The same wiring type comes from different kinds of point: the angle without a mark and the
    // branch -293 with mark -291 give 3, the branch -256 and the crossing -272 with their marks
    // give 2.
    const Case cases[] = {{-280, nullptr, 3}, {-256, L"-292", 2}, {-272, L"-296", 2}, {-293, L"-291", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ZefPage& p = page();
        // References of the earlier cases stay in the project, so the check is for one more than
        // before, and the newest is taken from the end of the list.
        const size_t before = objects("DMSymbolReference").size();
        ZefRoutingInstance routing(&p);
        Records records;
        if (c.mark)
            records.push_back({263, {c.mark}});
        place(routing, p, c.n, 0, records);
        const auto references = objects("DMSymbolReference");
        ASSERT_EQ(references.size(), before + 1);
        EXPECT_EQ(references.back()["wiringType"], c.wiringType);
        EXPECT_EQ(references.back()["owner"], p.getPageHandle().getObjectId());
        EXPECT_FALSE(routing.getFunctioHandle().isValid()) << "no function for a plain routing point";
    }
}

// Inside a fluid box a branch is the graphic fluid symbol of the box's craft; the box, imported
// as the page's import makes it, carries the craft of its component type (it used to carry 0,
// so the branch became the plain graphic symbol 7000.1.1).
TEST_F(DeviceShieldsAndRouting, ABranchInAFluidBoxIsTheFluidSymbolOfTheBoxsCraft)
{
    ZefPage& p = page();
    // The box comes before the branch so that it is already there when the branch is imported. It
    // starts at (0, 0) and record 101 gives it 8000 by 8000, so (4000, 4000) lies inside.
    ZefBoxInstance box(&p); // a hydraulic box (component type 180) over the branch at (4000, 4000)
    place(box, p, -10, 180, {{101, {L"8000", L"8000", L"7", L"0", L"0", L"0", L"0"}}}, 0, 0);

    ZefRoutingInstance branch(&p);
    place(branch, p, -256, 0, {});
    // The import rewrites the branch: number -256 becomes -327 and the component type 0 of its
    // header becomes 250, which leads to the tag 6001.9.1. The craft 2 checked below is the one a
    // symbol of type 180 carries too.
    EXPECT_EQ(branch.getSchaltzeichenNummer(), -327);
    EXPECT_EQ(branch.getBauteilTyp(), 250);
    ASSERT_TRUE(branch.getFunctioHandle().isValid());
    const nlohmann::json o = object(branch.getFunctioHandle().getObjectId());
    EXPECT_EQ(o["class"], "DMFunction");
    EXPECT_EQ(o["fctDefTag"], "6001.9.1");
    EXPECT_EQ(o["properties"]["20466.0"], 2);
    EXPECT_EQ(o.value("mainFunction", false), false);

    // An angle stays a plain routing point also inside the box.
    ZefRoutingInstance angle(&p);
    // Placed at the same default point as the branch, so only the number decides the different
    // outcome.
    place(angle, p, -281, 0, {});
    EXPECT_EQ(angle.getSchaltzeichenNummer(), -281);
    EXPECT_FALSE(angle.getFunctioHandle().isValid());
}
