// Group symbols: the components of one group key of a page become one host group, a device
// group for a fluid main function with its partners; in group-symbol macros the visible tag
// of the main fluid function passes to its unnamed partners.
#include "../project/PageTestSupport.h"

#include "devices/ZefSymbolInstance.h"
#include "symbols/ZefGroupSymbolData.h"

#include <drawmodel/DmgLineHandle.h>

using zefpage::PageTestBase;

namespace {

// Gives each test a new page and bare functions, so that a test can fill ZefGroupSymbolData by
// hand or go through the symbol import of the page.
class DeviceGroupSymbol : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        importProjectHeader({});
        m_page = &importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
    }
    // Without pszVisible the function gets no names at all, which is what the tests mean by an
    // unnamed partner. With it, one property list serves as both names.
    DMFunctionHandle function(const wchar_t* pszVisible = nullptr)
    {
        DMFunctionHandle f = DMFunction::create(m_db, false, 2147483647L);
        if (pszVisible) {
            EPropertyList visible;
            visible.setStringProperty(EPropDescr(20012, 0), pszVisible);
            f.setBothNames(visible, visible, EString());
        }
        return f;
    }
    static std::string visibleOf(const DMFunctionHandle& f)
    {
        return f.getVisibleName().getStringProperty(EPropDescr(20012, 0)).toUtf8();
    }
    ZefPage* m_page = nullptr;
};

} // namespace

TEST_F(DeviceGroupSymbol, FluidMainFunctionWithPartnersBecomesADeviceGroup)
{
    struct Case {
        std::vector<int> flags;
        const char* pszGroupClass;
        int iPlacementOf153;
    };
    // Flag 153 needs 180 beside it: then the group is a DMDeviceGroup and the 153 member gets
    // placement type 254. Without 180 the group is a plain DmgGroup and the type stays 0. The last
    // row has no 153, so its 0 is never compared.
    const Case cases[] = {{{180, 153, 0}, "DMDeviceGroup", 254}, {{153, 0}, "DmgGroup", 0}, {{0, 2}, "DmgGroup", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszGroupClass);
        ZefGroupSymbolData data;
        std::vector<DMFunctionHandle> members;
        for (int iFlag : c.flags) {
            members.push_back(function());
            // Member and flag go in as a pair, in the same order, so flag i belongs to member i.
            // The placement check below relies on this.
            data.addMember(members.back());
            data.addBauteilFlag(iFlag);
        }
        DmgLineHandle drawn = DmgLine::create(m_db, false, 2147483647L);
        data.addDrawStringMember(drawn);
        data.setPageHandle(m_page->getPageHandle());
        data.createGroup(false);
        // createGroup hands back no group, so it is found as the owner of the first member. The
        // drawn line, added without a flag, must have the same owner.
        const nlohmann::json group = object(members[0].getOwner().getObjectId());
        EXPECT_EQ(group["class"], c.pszGroupClass);
        EXPECT_EQ(group["owner"], m_page->getPageHandle().getObjectId());
        for (const DMFunctionHandle& m : members)
            EXPECT_EQ(m.getOwner(), members[0].getOwner());
        EXPECT_EQ(drawn.getOwner(), members[0].getOwner());
        for (size_t i = 0; i < c.flags.size(); ++i) {
            if (c.flags[i] == 153) {
                EXPECT_EQ(members[i].getManualPlacementType(), c.iPlacementOf153);
            }
        }
    }
}

// The tag "Z1" of the 184 function goes to the unnamed 185 partner only: a partner with its own
// tag keeps it, flag 181 takes no part, and the first 184 function, having no tag, neither gives
// nor receives one.
TEST_F(DeviceGroupSymbol, WithoutItsBoxNoGroupButTheTagIsTakenOver)
{
    ZefGroupSymbolData data;
    const DMFunctionHandle unnamedMain = function();
    const DMFunctionHandle main = function(L"Z1");
    const DMFunctionHandle named = function(L"OWN");
    const DMFunctionHandle partner = function();
    const DMFunctionHandle other = function();
    const std::pair<DMFunctionHandle, int> members[] = {
        {unnamedMain, 184}, {main, 184}, {named, 185}, {partner, 185}, {other, 181}};
    for (const auto& m : members) {
        data.addMember(m.first);
        data.addBauteilFlag(m.second);
    }
    // An embedded text of property 20300 on the main function. Passing the tag on must hide it,
    // and the function must then use its local property instances for that to show.
    DMContextPropertyInstanceHandle crossReference = DMContextPropertyInstance::createEmbedded(main);
    crossReference.setPropId(20300);
    data.createGroup(true); // the page was never set: no group
    EXPECT_TRUE(objects("DMDeviceGroup").empty());
    EXPECT_EQ(visibleOf(partner), "Z1");
    EXPECT_EQ(visibleOf(named), "OWN");
    EXPECT_EQ(visibleOf(other), "");
    EXPECT_EQ(visibleOf(unnamedMain), "");
    EXPECT_FALSE(crossReference.getVisibilityFlag());
    EXPECT_TRUE(main.getUseLocalPropertyInstances());
}

TEST_F(DeviceGroupSymbol, PlacedComponentsOfAGroupKeyJoinOneGroupAtTheEnd)
{
    for (int i = 0; i < 2; ++i) {
        // The instance ends with each round, while the page keeps the group data under key 7 for
        // the next component. The two components stand at x 400 and 800.
        ZefSymbolInstance instance(m_page);
        ZefEntry header = record(850, {std::to_wstring(400 + 400 * i), L"400", L"0", L"2", L"5", L"0"});
        ZefEntry key = record(340, {L"7"});
        instance.addEntry(header);
        instance.addEntry(key);
        ASSERT_TRUE(instance.importComponentWithTXN(m_page->getDmgDocumentHandle(), m_db));
    }
    ZefGroupSymbolData* pData = m_page->getGroupSymbolData(7);
    ASSERT_NE(pData, nullptr);
    EXPECT_EQ(m_page->getGroupSymbolData(8), nullptr);
    pData->setPageHandle(m_page->getPageHandle()); // what the group's box gives
    // The group is created only here, from what both imports collected, so the page handle has to
    // be set before this call.
    m_page->finishZefGroupSymbolData();
    const auto groups = objects("DmgGroup");
    ASSERT_EQ(groups.size(), 1u);
    size_t iMembers = 0;
    for (const auto& f : objects("DMFunction"))
        if (f["owner"] == groups[0]["id"])
            ++iMembers;
    EXPECT_EQ(iMembers, 2u);
}
