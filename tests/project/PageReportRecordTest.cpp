// What a page tells its report-page record and the forms placed on it: the page type a
// placeholder text stands on, and which placeholder texts the record and the placed forms take.
#include "PageTestSupport.h"

#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMGroupReference.h>

using namespace zefpage;

namespace {

class PageReportRecord : public PageTestBase {
protected:
    // A form placed on the page: its group reference (a placed form) and the group of its texts.
    void placeForm(ZefPage& page)
    {
        DMTransactionHelper transaction(false);
        DMGroupReferenceHandle reference = DMGroupReference::create(m_db, false, 2147483647);
        reference.setDocumentationType(29);
        m_group = DmgGroup::create(m_db, false, 2147483647);
        transaction.commit();
        ZefOnePlacedFormInfo placed;
        placed.setPlacedForm(reference, m_group, L"-K1");
        page.addPlacedFormInfo(placed);
    }
    DmgInstanceHandle text()
    {
        DMTransactionHelper transaction(false);
        DmgTextHandle text = DmgText::create(m_db, false, 2147483647);
        transaction.commit();
        return text;
    }
    static std::vector<EString> collected(const ZefPage& page)
    {
        std::vector<EString> values;
        page.getFormPageInfo().getCollectedValues(values);
        return values;
    }

    DmgGroupHandle m_group;
};

} // namespace

// On a graphical form page the placed forms take every placeholder text (their group takes the
// text), the page's own record only the name its form page shows (-1617).
TEST_F(PageReportRecord, AGraphicalFormPageKeepsOnlyTheNameOfItsFormPage)
{
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});
    placeForm(page);
    const DmgInstanceHandle onForm = text();
    EXPECT_EQ(page.getFormPageType(onForm), 29);
    EXPECT_EQ(page.getFormPageType(DmgInstanceHandle()), 4);

    page.addFormPlaceHolderText(onForm, 12, EMultiLangString(L"A"));
    ASSERT_EQ(m_group.getMembers().size(), 1u);
    EXPECT_EQ(m_group.getMembers().front(), onForm);
    EXPECT_TRUE(collected(page).empty());

    page.addFormPlaceHolderText(text(), -1617, EMultiLangString(L"Page 7"));
    EXPECT_EQ(m_group.getMembers().size(), 2u);
    EXPECT_EQ(collected(page), std::vector<EString>{L"Page 7"});
}

// A report page collects the texts of its kind only: a terminal diagram the strip (-1404), not
// the device of a connection diagram (-1900); an empty strip designation is dropped.
TEST_F(PageReportRecord, AReportPageCollectsTheTextsOfItsKind)
{
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"3"}}});
    ASSERT_EQ(page.getFormPageType(DmgInstanceHandle()), 9);
    page.addFormPlaceHolderText(DmgInstanceHandle(), -1900, EMultiLangString(L"-K1"));
    page.addFormPlaceHolderText(DmgInstanceHandle(), -1404, EMultiLangString(L"X1"));
    EXPECT_EQ(collected(page), std::vector<EString>{L"X1"});

    // A drawn page (the host's interactive page) is no report page: its placeholder texts stand
    // on no report and its record collects nothing.
    ZefPage& drawn = importPage({{901, {L"2"}}, {902, {L"1"}}});
    EXPECT_EQ(drawn.getFormPageType(DmgInstanceHandle()), 0);
    drawn.addFormPlaceHolderText(DmgInstanceHandle(), -1404, EMultiLangString(L"X1"));
    EXPECT_TRUE(collected(drawn).empty());
}
