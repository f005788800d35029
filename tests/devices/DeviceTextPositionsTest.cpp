// The displayed property texts of a placed symbol: moved, turned, justified, sized and hidden
// as the position record of the old symbol says, and leading line feeds of the visible name
// turned into an offset.
#include "../project/PageTestSupport.h"

#include "devices/ZefSymbolInstance.h"
#include "frame/ZEFPARAMDATA.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

using zefpage::PageTestBase;

namespace {

class DeviceTextPositions : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        importProjectHeader({});
        m_page = &importPage({{901, {L"1"}}, {902, {L"1"}}, {909, {L"2"}}});
        freshFunction();
    }
    // A new function with its device-tag text, another text and a contact text.
    void freshFunction()
    {
        m_function = DMFunction::create(m_db, false, 2147483647L);
        m_function.setUseLocalPropertyInstances(true);
        m_tag = text(20010, EPoint(10, 20), 4);
        m_other = text(20011, EPoint(10, 10), 4);
        m_contact = text(20028, EPoint(0, 0), 4);
    }
    // A local property text of the function with a justification (attachment).
    DMContextPropertyInstanceHandle text(unsigned short uId, const EPoint& location, int iAttachment)
    {
        DMContextPropertyInstanceHandle h = DMContextPropertyInstance::createEmbedded(m_function);
        h.setPropId(uId);
        h.setLocation(location);
        h.setTextInfo(DmgTextInfo(2.5, 0.0, 0, -16002, 0, iAttachment));
        return h;
    }
    static ZefPropInstPosition position(const std::vector<std::wstring>& fields)
    {
        ZefPropInstPosition p;
        ZefEntry e = record(28, fields);
        p.addEntry(e);
        return p;
    }
    void move(const ZefPropInstPosition& p, bool bHideOthers, const EPropDescr& alternative = EPropDescr(),
              bool bAlternative = false)
    {
        ZefSymbolInstance instance(m_page);
        instance.importPropertyInstanceMovements(m_function, bHideOthers, EPropDescr(20010, 0), alternative, p,
                                                 bAlternative, ZefBaseSymbolInstance::eSymbolInstance);
    }
    ZefPage* m_page = nullptr;
    DMFunctionHandle m_function;
    DMContextPropertyInstanceHandle m_tag, m_other, m_contact;
};

} // namespace

TEST_F(DeviceTextPositions, OffsetJustificationAngleAndSize)
{
    move(position({L"40", L"-20", L"1", L"2", L"5"}), false);
    EXPECT_EQ(m_tag.getLocation(), EPoint(11.0, 20.5)); // (40, -20) old units more
    const DmgTextInfo info = m_tag.getTextInfo();
    EXPECT_EQ(info.getJustification(), 6); // column 2 of row 2 (4 to 6)
    EXPECT_NEAR(info.getAngle(), 1.5707963267948966, 1e-12);
    EXPECT_EQ(info.getTextHeight(), 5.0); // size code 5
    EXPECT_TRUE(m_tag.getVisibilityFlag());
    EXPECT_EQ(m_other.getLocation(), EPoint(10.0, 10.0));
}

TEST_F(DeviceTextPositions, NegativeSizesHideTheTextOrTheOthers)
{
    struct Case {
        std::wstring size;
        bool bHideOthers;
        double dHeight;
        bool bTagHidden;
        bool bOthersHidden;
    };
    const Case cases[] = {
        {L"-3", false, 2.5, true, false},
        {L"-128", false, -16002.0, true, false}, // size 0: the height of the layer
        {L"-3", true, 2.5, false, true},         // the other texts go, the contact texts stay
        {L"9", false, 10.0, false, false},       // beyond the table: the largest size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size + (c.bHideOthers ? L" others" : L""));
        freshFunction();
        move(position({L"0", L"0", L"", L"", c.size}), c.bHideOthers);
        EXPECT_EQ(m_tag.getTextInfo().getTextHeight(), c.dHeight);
        EXPECT_EQ(object(m_tag.getObjectId()).value("invisible", false), c.bTagHidden);
        EXPECT_EQ(!m_other.getVisibilityFlag(), c.bOthersHidden);
        EXPECT_TRUE(m_contact.getVisibilityFlag());
    }
}

TEST_F(DeviceTextPositions, NothingFoundMovesNothingAndAMissingAlternativeMovesTheMain)
{
    move(position({L"0", L"0"}), false);
    EXPECT_EQ(m_tag.getLocation(), EPoint(10.0, 20.0));
    EXPECT_EQ(m_tag.getTextInfo().getJustification(), 4);
    move(position({L"40", L"0"}), false, EPropDescr(20406, 0), true);
    EXPECT_EQ(m_tag.getLocation(), EPoint(11.0, 20.0));
}

TEST_F(DeviceTextPositions, LeadingLineFeedsOfTheVisibleNameBecomeAnOffset)
{
    ZefSettings::s_ZefProjectParam.clearSettingList();
    ZefSettings::s_ZefProjectParam.add(1244, ZEFPARAMDATA(2, L"3", EString())); // 2.5 mm: steps of 3.25 mm
    m_tag.setRotation(1.5707963267948966);
    m_function.setVisibleNameFormat(EString(L"\n\n\n20012"));
    ZefSymbolInstance instance(m_page);
    instance.adjustLineFeedsinVisibleName(m_function);
    EXPECT_NEAR(m_tag.getLocation().getX(), 10.0 + 3 * 3.25, 1e-9);
    EXPECT_EQ(m_tag.getLocation().getY(), 20.0);
    EXPECT_EQ(m_function.getVisibleNameFormat(), EString(L"20012"));
    ZefSettings::s_ZefProjectParam.clearSettingList();
}
