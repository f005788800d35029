// A page's records becoming a host page: its type, the form of a graphical form page, the
// special terminal diagram, the grid, the scale and the page document, as the database shows
// them.
#include "PageTestSupport.h"

#include "document/ZefPageLink.h"
#include "frame/ZefV5GetParameterSet.h"
#include "project/ProjectImport.h"

#include <objhandles/Q7Faults.h>
#include <drawmodel/DmgTextHandle.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/PlaceHolderTextHandle.h>

#include <filesystem>
#include <fstream>

using namespace zefpage;

namespace {

class PageImport : public PageTestBase {
protected:
    void SetUp() override
    {
        PageTestBase::SetUp();
        // The company maps the form name, the scale and the page document to page properties.
        m_mapping = extendPropertyMapping({L"910=P11015", L"912=P11048", L"922=P11020"});
    }
    void TearDown() override
    {
        Q7Faults::reset();
        ProjectImport::s_parameterSets.clear();
        XEsPlaceHolderManager::getInstance()->reset();
        PageTestBase::TearDown();
    }

    // A form of the project with a name and a document type, and some integer or double
    // properties.
    FormHandle makeForm(const wchar_t* name, unsigned char type, const std::vector<std::pair<int, double>>& values = {})
    {
        FormHandle form = DMForm::create(m_db, false, 2147483647);
        form.setProperty(EPropDescr(18000, 0), EString(name));
        DMFormBase(form).setDocumentType(static_cast<char>(type));
        for (const auto& v : values) {
            const EPropDescr d(static_cast<std::uint16_t>(v.first), 0);
            if (v.first % 2 == 0)
                form.setProperty(d, static_cast<int>(v.second));
            else
                form.setProperty(d, v.second);
        }
        return form;
    }

    nlohmann::json pageJson(const ZefPage& page) const { return object(page.getPageHandle().getObjectId()); }
};

} // namespace

TEST_F(PageImport, OldPageTypesAndFormNamesGiveTheHostPageType)
{
    struct Case {
        const wchar_t* oldType;
        const wchar_t* formName; // "" = no record 910
        int hostType;
    };
    const Case cases[] = {
        {L"9", L"", 8},     // a report page without a form keeps its type
        {L"9", L"TOC", 29}, // with a form it becomes the form-driven kind
        {L"3", L"", 9},     {L"1", L"", 1}, {L"2", L"", 7}, {L"28", L"", 25}, {L"11", L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.oldType).toUtf8() + " / " + EString(c.formName).toUtf8());
        Records records = {{901, {L"1"}}, {902, {c.oldType}}};
        if (*c.formName)
            records.push_back({910, {c.formName}});
        const ZefPage& page = importPage(records);
        EXPECT_EQ(pageJson(page)["pageType"], c.hostType);
    }
}

TEST_F(PageImport, GraphicalFormPageUsesTheFormOfItsParameterSetWhenThereIsOne)
{
    const FormHandle plain = makeForm(L"F", 1);
    const FormHandle ownForm = makeForm(L"F_abc", 1);
    const ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});

    EXPECT_EQ(pageJson(page)["pageType"], 4);
    ASSERT_EQ(objects("DMForm").size(), 2u); // nothing copied
    EXPECT_EQ(object(ownForm.getObjectId())["documentType"], 4);
    EXPECT_EQ(object(plain.getObjectId())["documentType"], 1);
    EXPECT_EQ(object(plain.getObjectId())["properties"]["18000.0"], "F");
}

TEST_F(PageImport, GraphicalFormPageCopiesItsFormUnderTheParameterSetName)
{
    FormHandle plain = makeForm(L"F", 1);
    DmgTextHandle header = DmgText::create(m_db, false, 2147483647);
    header.setContents(EMultiLangString(EString(L"Header")));
    plain.addMember(header, false, true);

    const ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});

    EXPECT_EQ(pageJson(page)["pageType"], 4);
    EXPECT_EQ(pageJson(page)["properties"]["11015.0"], "F_abc"); // the page names its own form
    const auto forms = objects("DMForm");
    ASSERT_EQ(forms.size(), 2u);
    const nlohmann::json& original = forms[0];
    const nlohmann::json& copy = forms[1];
    EXPECT_EQ(original["properties"]["18000.0"], "F");
    EXPECT_EQ(original["documentType"], 1);
    EXPECT_EQ(copy["properties"]["18000.0"], "F_abc");
    EXPECT_EQ(copy["documentType"], 4);
    // The copy holds copies of the form's graphics.
    int textsOfCopy = 0;
    for (const auto& text : objects("DmgText"))
        if (text["owner"] == copy["id"])
            ++textsOfCopy;
    EXPECT_EQ(textsOfCopy, 1);
}

TEST_F(PageImport, ParameterSetOfAGraphicalFormPageChangesTheCopyOnly)
{
    // The set ABC.LGO_ of the old project says that placeholder 404 shows what 403 stands for.
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / ("page_set_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "ABC.LGO_", std::ios::binary) << "1200 4001\r\n403 404\r\n404 403\r\n";
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    mapping->clear();
    mapping->addRow(22, 403, {DMRelationDescr(20201, 0), EPropDescr(20011, 0), 1, 3});
    mapping->addRow(22, 404, {DMRelationDescr(20202, 1), EPropDescr(20011, 0), 2, 4});
    auto set = std::make_shared<ZefV5GetParameterSet>(EString::fromUtf8((dir / "ABC.LGO_").string()));
    ASSERT_TRUE(set->readData(0));
    ProjectImport::s_parameterSets.clear();
    ProjectImport::s_parameterSets[L"ABC.LGO_"] = set;

    FormHandle plain = makeForm(L"F", 1);
    PlaceHolderTextHandle placeholder = DMPlaceHolderText::create(m_db, false, 2147483647);
    placeholder.setPropDescr(EPropDescr(20011, 0));
    placeholder.setGroupType(9);
    plain.addMember(placeholder, false, true);

    importPage({{901, {L"1"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});
    fs::remove_all(dir);

    const auto texts = objects("DMPlaceHolderText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(placeholder.getGroupType(), 9); // the master form keeps its placeholder
    const PlaceHolderTextHandle copied(DbObjectId(m_db, texts[1]["id"].get<std::uint32_t>()), 0);
    EXPECT_EQ(copied.getGroupType(), 1);
    EXPECT_EQ(copied.getRelationDescr().getId(), 20201);
}

TEST_F(PageImport, GraphicalFormPageWithoutAnyFormStillBecomesAFormPage)
{
    // A form of another document type is not the page's form.
    makeForm(L"F", 7);
    const ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {910, {L"F"}}, {926, {L"abc"}}});
    EXPECT_EQ(pageJson(page)["pageType"], 4);
    ASSERT_EQ(objects("DMForm").size(), 1u);
    EXPECT_EQ(objects("DMForm")[0]["documentType"], 7);
    EXPECT_EQ(pageJson(page)["properties"]["11015.0"], "F");
}

TEST_F(PageImport, OnlyTerminalAndPlugDiagramsWithoutColumnLayoutAreSpecial)
{
    struct Case {
        const char* what;
        const wchar_t* oldType;
        const wchar_t* formName;
        unsigned char formType; // 0 = no form in the project
        std::vector<std::pair<int, double>> columns;
        bool special;
    };
    // Each case has a form name of its own, so that the forms of earlier cases do not answer.
    const Case cases[] = {
        {"terminal diagram, form without columns", L"3", L"TD1", 9, {}, true},
        {"terminal diagram, form not in the project", L"3", L"TD2", 0, {}, true},
        {"terminal diagram, form with a column count", L"3", L"TD3", 9, {{13034, 2}}, false},
        {"terminal diagram, form with a column width", L"3", L"TD4", 9, {{13033, 1.5}}, false},
        {"terminal diagram, zero columns", L"3", L"TD5", 9, {{13030, 0}, {13031, 0.0}}, true},
        {"terminal diagram, form of another type", L"3", L"TD6", 10, {{13030, 3}}, true},
        {"terminal diagram without a form name", L"3", L"", 9, {}, false},
        // Before, every page with a form name was flagged, which moved the numbers of its
        // terminal placeholders.
        {"schematic page with a form", L"1", L"TD7", 1, {}, false},
        {"cable diagram with a form", L"4", L"TD8", 12, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.formType != 0)
            makeForm(c.formName, c.formType, c.columns);
        Records records = {{901, {L"1"}}, {902, {c.oldType}}};
        if (*c.formName)
            records.push_back({910, {c.formName}});
        const ZefPage& page = importPage(records);
        EXPECT_EQ(page.isSpecialTerminalDiagram(), c.special);
    }
}

TEST_F(PageImport, GridSizeOfTheRasterCode)
{
    const std::pair<const wchar_t*, double> cases[] = {{nullptr, 1.0}, {L"0", 1.0}, {L"1", 2.0}, {L"2", 2.5},
                                                       {L"3", 4.0},    {L"4", 5.0}, {L"9", 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first ? EString(c.first).toUtf8() : std::string("no record 909"));
        Records records = {{901, {L"1"}}, {902, {L"1"}}};
        if (c.first)
            records.push_back({909, {c.first}});
        const ZefPage& page = importPage(records);
        EXPECT_EQ(pageJson(page)["properties"]["11051.0"], c.second);
    }
}

TEST_F(PageImport, ScaleStaysOnlyOnPagesThatUseIt)
{
    struct Case {
        const wchar_t* oldType;
        const wchar_t* formName;
        int scale;
    };
    // Host types 7 and 8 keep their scale; a report page with a form (29) and a schematic
    // page (1) lose it, and the components then see scale 0.
    const Case cases[] = {{L"2", L"", 5}, {L"9", L"", 5}, {L"9", L"TOC", 0}, {L"1", L"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.oldType).toUtf8() + " / " + EString(c.formName).toUtf8());
        Records records = {{901, {L"1"}}, {902, {c.oldType}}, {912, {L"5"}}};
        if (*c.formName)
            records.push_back({910, {c.formName}});
        const ZefPage& page = importPage(records);
        EXPECT_EQ(page.getScale(), c.scale);
        EXPECT_DOUBLE_EQ(page.getScaleFactor(), c.scale);
        const nlohmann::json properties = pageJson(page)["properties"];
        if (c.scale != 0)
            EXPECT_EQ(properties["11048.0"], 5.0);
        else
            EXPECT_FALSE(properties.contains("11048.0"));
    }
}

TEST_F(PageImport, PageDocumentNamesItsStorageLocation)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"Px.bmp", "$doc\\x.bmp"}, // beside the old project: the project's documents
        {L"Pplans\\y.pdf", "$doc\\plans\\y.pdf"},
        {L"Nz.pdf", ""}, // master data: no place for page documents
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EString(c.first).toUtf8());
        const ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {922, {c.first}}});
        EXPECT_EQ(pageJson(page)["properties"]["11020.0"], c.second);
    }
}

TEST_F(PageImport, ImportingTwiceMakesOnePage)
{
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}, {903, {L"Cover"}}});
    EXPECT_TRUE(page.isImported());
    EXPECT_TRUE(page.import(m_project.get()));
    const auto pages = objects("DMPage");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]["properties"]["11103.0"], nlohmann::json({{"0", "Cover"}}));
}

TEST_F(PageImport, HostExceptionLeavesNoPageAndIsShown)
{
    Q7Faults::arm("write:DMPage", Q7FaultAction::Throw);
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}}, false);
    EXPECT_FALSE(page.isImported());
    EXPECT_TRUE(objects("DMPage").empty()); // nothing of the page's transaction is kept
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Shown).size(), 1u);
    // The page is finished all the same; it works on a page that is gone and makes nothing.
    Q7Faults::reset();
    EXPECT_TRUE(page.finish(nullptr));
    EXPECT_EQ(objects("DMProject").size(), json()["objects"].size());
}

TEST_F(PageImport, DeviceTagsOfFunctionsGoToTheProject)
{
    ZefPage& page = importPage({{901, {L"1"}}, {902, {L"1"}}});
    const DMFunctionHandle function = DMFunction::create(m_db, false, 2147483647);
    page.storeFunctionDeviceTag(function, L"-K1");
    page.storeFunctionDeviceTag(function, L"-K2"); // a later tag replaces the first
    ASSERT_EQ(m_project->getFunctionDeviceTags().size(), 1u);
    EXPECT_EQ(m_project->getFunctionDeviceTags().at(function), L"-K2");

    // Components reach the project through the page they lie on.
    const DMFunctionHandle second = DMFunction::create(m_db, false, 2147483647);
    ZefPageLink::storeFunctionDeviceTag(&page, second, L"-Q1");
    EXPECT_EQ(m_project->getFunctionDeviceTags().at(second), L"-Q1");

    ZefPage orphan(nullptr); // a page without a project keeps nothing
    orphan.storeFunctionDeviceTag(function, L"-K3");
    EXPECT_EQ(m_project->getFunctionDeviceTags().at(function), L"-K2");
}
