// Connection definition lines at the end of a page: each line hands its data to the
// connection definition points on it, its articles and property texts to the first only; a
// line without a point becomes a free text.
#include "../project/PageTestSupport.h"

#include "devices/ZefConnDefLineData.h"

#include <projmodel/DMConnectionDefinitionPoint.h>

using zefpage::PageTestBase;

namespace {

class DeviceConnDefLines : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        importProjectHeader({});
        m_page = &importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
    }
    ConnectionDefinitionPointHandle pointAt(double x, double y)
    {
        ConnectionDefinitionPointHandle h = DMConnectionDefinitionPoint::create(m_db, false, 2147483647L);
        h.setLocation(EPoint(x, y));
        m_page->addCdpForConnDefLine(h);
        return h;
    }
    static ZefConnDefLineData line(const EPoint& start, const EPoint& end)
    {
        ZefConnDefLineData data;
        data.m_start = start;
        data.m_end = end;
        data.m_textPosition = EPoint(2.0, 3.0);
        data.m_sConnectionText = L"W1\n";
        data.m_sCrossSectionValue = L"1.5";
        data.m_iCrossSectionUnit = 1;
        data.m_displayText = EMultiLangString(EString(L"free"));
        V5Artikel article;
        article.readEntry(record(16, {L"CABLE-1"}));
        data.m_articles[0] = article;
        return data;
    }
    std::vector<nlohmann::json> textsOf(const DMHandleBase& owner) const
    {
        return objectsOwnedBy("DMContextPropertyInstance", owner.getObjectId());
    }
    ZefPage* m_page = nullptr;
};

} // namespace

TEST_F(DeviceConnDefLines, PropertiesToEveryPointTextsAndArticlesToTheFirst)
{
    const ConnectionDefinitionPointHandle first = pointAt(10, 50);
    const ConnectionDefinitionPointHandle second = pointAt(30, 50);
    const ConnectionDefinitionPointHandle outside = pointAt(80, 50);
    m_page->addConnDefLineData(line(EPoint(0, 50), EPoint(40, 50)));
    m_page->finish();

    for (const ConnectionDefinitionPointHandle& h : {first, second}) {
        const nlohmann::json p = object(h.getObjectId())["properties"];
        EXPECT_EQ(p["31011.0"], "W1"); // the trailing line feed goes without a block
        EXPECT_EQ(p["31002.0"], "1.5");
        EXPECT_EQ(p["31059.0"], 1);
    }
    EXPECT_FALSE(object(outside.getObjectId())["properties"].contains("31011.0"));
    EXPECT_EQ(first.getPropertyText(EPropDescr(20100, 1)), EString(L"CABLE-1"));
    EXPECT_FALSE(second.hasProperty(EPropDescr(20100, 1)));

    const auto texts = textsOf(first);
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[0]["propId"], 20010);
    EXPECT_EQ(texts[1]["propId"], 31007); // the cross-section with its unit
    EXPECT_EQ(texts[0]["dockingStyle"], 8);
    EXPECT_EQ(texts[1]["master"], texts[0]["id"]);
    // The text position moves with the point: start (0, 50) - point (10, 50) is (-10, 0).
    EXPECT_EQ(texts[0]["location"], nlohmann::json::array({-8.0, 3.0}));
    EXPECT_TRUE(textsOf(second).empty());
    EXPECT_TRUE(objects("DmgText").empty());
}

TEST_F(DeviceConnDefLines, ALineWithoutPointIsAFreeText)
{
    pointAt(80, 50);
    m_page->addConnDefLineData(line(EPoint(0, 50), EPoint(40, 50)));
    m_page->finish();
    const auto texts = objects("DmgText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["location"], nlohmann::json::array({2.0, 53.0}));
    EXPECT_EQ(texts[0]["owner"], m_page->getPageHandle().getObjectId());
}
