// Collecting the parts of multi-part devices: which placed symbols start a device, which
// continue one, which definition row a set of parts fits and which component flag the
// combined symbol gets.
#include "ZefRecord.h"

#include "devices/ZefSymbolInstance.h"
#include "symbols/MultiPartComponentList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A placed symbol of the analyse pass: component type and position, device tag.
ZefSymbolInstance* part(int iType, int x, int y, const std::wstring& tag)
{
    std::unique_ptr<ZefSymbolInstance> pInstance = ZefSymbolInstance::createObject(nullptr);
    ZefEntry header = record(850, {std::to_wstring(x), std::to_wstring(y), L"0", std::to_wstring(iType), L"1", L"0"});
    pInstance->addEntry(header);
    ZefEntry designation = record(853, {tag});
    pInstance->addEntry(designation);
    return pInstance.release();
}

// Offers a part to the list; whether it kept the part. What the list refused is deleted here.
bool offer(MultiPartComponentList& list, ZefSymbolInstance* pInstance, const EString& page = L"1")
{
    return list.addCandidate(page, std::unique_ptr<ZefSymbolInstance>(pInstance)) == nullptr;
}

MultiPartComponentList::COMPONENT component(const std::vector<int>& types)
{
    MultiPartComponentList::COMPONENT c;
    int x = 400;
    for (int iType : types) {
        c.componentList.insert(std::unique_ptr<ZefSymbolInstance>(part(iType, x, 400, L"-Q1")));
        x += 400;
    }
    return c;
}

} // namespace

TEST(MultiPartComponentList, DefinitionTable)
{
    ASSERT_EQ(MultiPartComponentList::kDefinitionCount, 20);
    const MultiPartComponentList::MultiPartComponentDefinition* rows = MultiPartComponentList::m_defList;
    EXPECT_EQ(rows[0].iPart1, 14);
    EXPECT_EQ(rows[0].iPart2, 15);
    EXPECT_EQ(rows[0].iPart3, -1);
    EXPECT_EQ(rows[7].iPart3, 13);
    EXPECT_EQ(rows[12].iPart1, 254);
    EXPECT_EQ(rows[18].iPart1, 154);
    EXPECT_EQ(rows[18].iPart3, 255);
    EXPECT_EQ(rows[19].iCategory, 200);
    EXPECT_EQ(rows[19].iGroup, 2);
    EXPECT_EQ(rows[19].iGroupTwoPoints, 3);
    for (int r = 0; r < 19; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(rows[r].iCategory, 203);
        EXPECT_EQ(rows[r].iGroup, 1);
    }
}

TEST(MultiPartComponentList, NextPartWithinAThousandUnitsToTheRight)
{
    struct Case {
        const char* what;
        int iFirstType;
        int iNextType;
        int iGap;
        int iNextY;
        const wchar_t* nextTag;
        bool bJoins;
        bool bKept; // joins, or starts a device of its own
    };
    const Case cases[] = {
        {"15 then 14, 1000 to the right", 15, 14, 1000, 400, L"-Q1", true, true},
        {"15 then 14, 1001 to the right", 15, 14, 1001, 400, L"-Q1", false, true},
        {"left of the first part", 15, 14, -10, 400, L"-Q1", false, true},
        {"another device tag", 15, 14, 400, 400, L"-Q2", false, true},
        {"another y", 15, 14, 400, 401, L"-Q1", false, true},
        {"a flag no row continues with", 15, 13, 400, 400, L"-Q1", false, true},
        {"a flag that starts no device", 15, 3, 400, 400, L"-Q1", false, false},
        // Accepted as next part, but a part of that x is there already: refused, and the
        // caller still owns it.
        {"14 then 15 at the same x", 14, 15, 0, 400, L"-Q1", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MultiPartComponentList list;
        ZefSymbolInstance* pFirst = part(c.iFirstType, 4000, 400, L"-Q1");
        ASSERT_TRUE(offer(list, pFirst));
        ZefSymbolInstance* pNext = part(c.iNextType, 4000 + c.iGap, c.iNextY, c.nextTag);
        EXPECT_EQ(offer(list, pNext), c.bKept);
        const MultiPartComponentList::COMPONENT* pDevice = list.findMultiPartComponent(L"1", pFirst);
        ASSERT_NE(pDevice, nullptr);
        EXPECT_EQ(pDevice->componentList.size(), c.bJoins ? 2u : 1u);
    }
}

TEST(MultiPartComponentList, ThirdPartOnlyForThreePartRows)
{
    MultiPartComponentList list;
    ZefSymbolInstance* pFirst = part(11, 400, 400, L"-Q1");
    ASSERT_TRUE(offer(list, pFirst));
    ASSERT_TRUE(offer(list, part(12, 800, 400, L"-Q1")));
    ASSERT_TRUE(offer(list, part(13, 1200, 400, L"-Q1")));
    // A fourth part is never taken; 11 starts a device of its own.
    ZefSymbolInstance* pFourth = part(11, 1300, 400, L"-Q1");
    ASSERT_TRUE(offer(list, pFourth));
    EXPECT_EQ(list.findMultiPartComponent(L"1", pFirst)->componentList.size(), 3u);
    EXPECT_EQ(list.findMultiPartComponent(L"1", pFourth)->componentList.size(), 1u);

    // 14 and 15 form a two-part row: a third 15 is not taken into the set.
    ZefSymbolInstance* pTwo = part(14, 400, 2000, L"-Q3");
    ASSERT_TRUE(offer(list, pTwo));
    ASSERT_TRUE(offer(list, part(15, 800, 2000, L"-Q3")));
    std::unique_ptr<ZefSymbolInstance> pThird(part(15, 1200, 2000, L"-Q3"));
    EXPECT_FALSE(MultiPartComponentList::isNextPartOfMultiPartComponent(
        list.findMultiPartComponent(L"1", pTwo)->componentList, pThird.get()));
    EXPECT_EQ(list.findMultiPartComponent(L"1", pTwo)->componentList.size(), 2u);
}

TEST(MultiPartComponentList, PartAtTheXOfAKeptPartIsRefused)
{
    // Two parts at one x are one element of the set: the second is not kept and stays the
    // caller's to delete.
    MultiPartComponentList list;
    ZefSymbolInstance* pFirst = part(2, 400, 400, L"-K1");
    ASSERT_TRUE(offer(list, pFirst));
    std::unique_ptr<ZefSymbolInstance> pSame(part(2, 400, 400, L"-K1"));
    const ZefSymbolInstance* const pOffered = pSame.get();
    const std::unique_ptr<ZefSymbolInstance> pRefused = list.addCandidate(L"1", std::move(pSame));
    EXPECT_EQ(pRefused.get(), pOffered);
    EXPECT_EQ(list.findMultiPartComponent(L"1", pFirst)->componentList.size(), 1u);
}

TEST(MultiPartComponentList, PagesKeepTheirOwnDevices)
{
    MultiPartComponentList list;
    ZefSymbolInstance* pOnOne = part(14, 400, 400, L"-Q1");
    ASSERT_TRUE(offer(list, pOnOne, L"1"));
    ZefSymbolInstance* pOnTwo = part(15, 800, 400, L"-Q1");
    ASSERT_TRUE(offer(list, pOnTwo, L"2"));
    EXPECT_EQ(list.getPageCount(), 2u);
    EXPECT_EQ(list.findMultiPartComponent(L"1", pOnOne)->componentList.size(), 1u);
    EXPECT_EQ(list.findMultiPartComponent(L"2", pOnOne), nullptr);
    list.clearList();
    EXPECT_EQ(list.getPageCount(), 0u);
}

TEST(MultiPartComponentList, DefinitionRowOfASetOfParts)
{
    struct Case {
        std::vector<int> types;
        int iRow;
    };
    const Case cases[] = {
        {{15, 14}, 1},   {{2, 2}, 6},           {{11, 12, 13}, 7}, {{13, 12, 11}, 8}, {{15, 12, 15}, 11},
        {{2, 15, 7}, 2}, // a two-part row fits a longer set whose first two flags match
        {{50, 51}, 19},  {{154, 255, 255}, 18}, {{11, 12}, -1},    {{14}, -1},        {{3, 4}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.types));
        MultiPartComponentList::COMPONENT device = component(c.types);
        EXPECT_EQ(MultiPartComponentList::getDefineNumber(device), c.iRow);
    }
}

TEST(MultiPartComponentList, ComponentFlagOfTheCombinedSymbol)
{
    struct Case {
        std::vector<int> types;
        int iFlag;
    };
    const Case cases[] = {
        {{151, 254, 254}, 151}, {{152, 254, 254}, 151}, {{154, 254, 254}, 154}, {{254, 254, 254}, 254},
        {{151, 255, 255}, 255}, {{50, 51}, 50},         {{11, 12, 13}, 255},    {{50}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.types));
        MultiPartComponentList::COMPONENT device = component(c.types);
        EXPECT_EQ(MultiPartComponentList::getBauteilFlag(device), c.iFlag);
    }
}
