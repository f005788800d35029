// The last phases of a page's finishing for report forms: a report page whose form the project
// removes keeps that form's graphics in a group of its own and hands the form's name to the
// project; a form placed on a page moves to where the page shows the form's placeholder texts.
#include "PageTestSupport.h"

#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMGroupReference.h>
#include <projmodel/DMPlaceHolderText.h>

using namespace zefpage;

namespace {

class PageReportForm : public PageTestBase {
protected:
    // A form with a line, a text and a placeholder text (group type 1) of its own.
    FormHandle createForm(const EString& name, unsigned char type)
    {
        FormHandle form = createFormWithLine(name, type, EPoint(100.0, 50.0));
        DMTransactionHelper transaction(false);
        DmgTextHandle text = DmgText::create(m_db, false, 2147483647);
        text.setContents(EMultiLangString(L"Terminal diagram"));
        text.setLocation(EPoint(5.0, 45.0));
        form.addMember(text, false, true);
        PlaceHolderTextHandle placeholder = DMPlaceHolderText::create(m_db, false, 2147483647);
        placeholder.setGroupType(1);
        placeholder.setPropDescr(EPropDescr(20010, 0));
        placeholder.setLocation(EPoint(5.0, 5.0));
        form.addMember(placeholder, false, true);
        transaction.commit();
        return form;
    }

    PlaceHolderTextHandle addPlaceHolderText(PageHandle page, const EPoint& at, std::uint16_t property)
    {
        DMTransactionHelper transaction(false);
        PlaceHolderTextHandle text = DMPlaceHolderText::create(m_db, false, 2147483647);
        text.setPropDescr(EPropDescr(property, 0));
        text.setLocation(at);
        page.addMember(text, false, true);
        transaction.commit();
        return text;
    }

    // The notes that name the form file a report page's graphics came from.
    static std::vector<EHostLogEntry> formNotes()
    {
        std::vector<EHostLogEntry> found;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
            if (e.source == L"ZefPage" && e.line == 1912)
                found.push_back(e);
        return found;
    }
};

} // namespace

// Report pages of host types 10, 27 and 25: the form's graphics and texts (not its placeholder
// texts) are copied into a new group on the page, the form's name goes to the project's list of
// that type and the page names no form any more; a note names the form file.
TEST_F(PageReportForm, AReportPageKeepsItsFormGraphicsAndHandsOnItsFormName)
{
    struct Case {
        const wchar_t* oldType;
        unsigned char hostType;
        const std::vector<EString>& (ZefProject::*list)() const;
        const char* file;
    };
    const Case cases[] = {
        {L"5", 10, &ZefProject::getFormNamesOfType10, "TD.f10"},
        {L"28", 25, &ZefProject::getFormNamesOfType25, "TD.f25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        createForm(L"TD", c.hostType);
        ZefPage& page = importPage({{901, {L"3"}}, {902, {c.oldType}}, {910, {L"TD"}}});
        ASSERT_EQ(page.getPageHandle().getPageType(), static_cast<char>(c.hostType));
        page.finish(nullptr);

        const std::uint32_t pageId = page.getPageHandle().getObjectId();
        EXPECT_EQ(object(pageId)["properties"]["11015.0"], "");
        EXPECT_EQ((m_project.get()->*c.list)(), std::vector<EString>{L"TD"});

        const std::vector<nlohmann::json> groups = objects("DmgGroup");
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(groups[0]["owner"], pageId);
        std::vector<std::string> copied;
        const nlohmann::json doc = json();
        for (const nlohmann::json& o : doc["objects"])
            if (o["owner"] == groups[0]["id"])
                copied.push_back(o["class"].get<std::string>());
        EXPECT_EQ(copied, (std::vector<std::string>{"DmgLine", "DmgText"}));

        const std::vector<EHostLogEntry> notes = formNotes();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].severity, 1);
        EXPECT_NE(notes[0].text.find(EString::fromUtf8(c.file)), EString::npos) << notes[0].text.toUtf8();
    }
}

// A report page of another type keeps its form; a page of type 10 without its form gets no
// group and no note.
TEST_F(PageReportForm, OtherPagesAndPagesWithoutTheirFormAreLeftAlone)
{
    createForm(L"TD", 9);
    ZefPage& diagram = importPage({{901, {L"1"}}, {902, {L"3"}}, {910, {L"TD"}}});
    ASSERT_EQ(diagram.getPageHandle().getPageType(), 9);
    diagram.finish(nullptr);
    ZefPage& missing = importPage({{901, {L"2"}}, {902, {L"5"}}, {910, {L"NONE"}}});
    missing.finish(nullptr);

    EXPECT_TRUE(objects("DmgGroup").empty());
    EXPECT_TRUE(formNotes().empty());
    EXPECT_EQ(object(diagram.getPageHandle().getObjectId())["properties"]["11015.0"], "TD");
    EXPECT_TRUE(m_project->getFormNamesOfType10().empty());
}

// The first form placed on a page moves so that its first placeholder text lies on the page's
// text of the same property: of several, the leftmost, and of those the highest. The form's box
// and texts are taken at the page's scale.
TEST_F(PageReportForm, APlacedFormMovesOntoThePageTextsOfItsPlaceHolders)
{
    struct Case {
        EPoint first;
        EPoint second;
        EPoint expected;
    };
    // Scale 2: the form's upper-left corner (0, 100) lies (-10, 90) from its placeholder text.
    const Case cases[] = {
        {EPoint(10.0, 20.0), EPoint(10.0, 30.0), EPoint(0.0, 120.0)},
        {EPoint(5.0, 20.0), EPoint(10.0, 30.0), EPoint(-5.0, 110.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.getY());
        TearDown();
        SetUp();
        createForm(L"PF", 29);
        ZefPage& page = importPage({{901, {L"1"}}, {902, {L"9"}}, {912, {L"2"}}});
        DMTransactionHelper transaction(false);
        DMGroupReferenceHandle reference = DMGroupReference::create(m_db, false, 2147483647);
        reference.setDocumentationType(29);
        reference.setFormName(L"PF");
        reference.setLocation(EPoint(1.0, 1.0));
        PageHandle(page.getPageHandle()).addMember(reference, false, true);
        transaction.commit();
        page.addPlacedFormReference(reference);
        addPlaceHolderText(page.getPageHandle(), c.first, 20010);
        addPlaceHolderText(page.getPageHandle(), c.second, 20010);
        addPlaceHolderText(page.getPageHandle(), EPoint(1.0, 1.0), 20011);

        page.finish(nullptr);
        EXPECT_EQ(object(reference.getObjectId())["location"],
                  nlohmann::json::array({c.expected.getX(), c.expected.getY()}));
    }
}

TEST_F(PageReportForm, APlacedFormWithoutMatchingPageTextsStaysWhereItIs)
{
    createForm(L"PF", 29);
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"9"}}, {912, {L"2"}}});
    DMTransactionHelper transaction(false);
    DMGroupReferenceHandle reference = DMGroupReference::create(m_db, false, 2147483647);
    reference.setFormName(L"PF");
    reference.setLocation(EPoint(7.0, 8.0));
    PageHandle(page.getPageHandle()).addMember(reference, false, true);
    transaction.commit();
    page.addPlacedFormReference(reference);
    addPlaceHolderText(page.getPageHandle(), EPoint(30.0, 30.0), 20011);
    page.finish(nullptr);
    EXPECT_EQ(object(reference.getObjectId())["location"], nlohmann::json::array({7.0, 8.0}));
}
