// The finishing passes that resolve names and number wires, and the driver that runs them:
// source pages and source functions of placeholder texts, texts of main functions by device
// tag, the wire numbering of fluid-power projects, the parts shown, the passes a project of
// state 2 skips, and a pass that fails.
#include "FinishTestSupport.h"

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefDeviceTagParser.h"
#include "project/ProjectImport.h"

#include <corekit/EBaseException.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>
#include <projmodel/DMForm.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMConnectionDefinitionPoint.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMPlaceHolderText.h>

using namespace zeffinish;

namespace {

class FinishNamePasses : public FinishTestBase {
protected:
    void TearDown() override
    {
        ProjectImport::s_projectHasFluid = false;
        FinishTestBase::TearDown();
    }

    PlaceHolderTextHandle placeHolderText(ZefPage& page, const wchar_t* contents)
    {
        PlaceHolderTextHandle text = DMPlaceHolderText::create(m_db, false, 2147483647);
        text.setContents(EMultiLangString(EString(contents)));
        PageHandle hPage = page.getPageHandle();
        hPage.addMember(text, false, true);
        return text;
    }

    // The wire-numbering scheme of hydraulics, as the parameter conversion makes it for a
    // project whose parameters name only that craft; the other three schemes do not exist.
    void makeWireNumberingSchemes()
    {
        XSSchemeSettingsProjectAgent agent(L"WireNumberingLog.Schema", EString());
        agent.setDatabaseId(m_db);
        agent.createScheme(L"VEMORA5_" + EString::loadResString(134, L"ZefImport"), EString(), false);
    }
};

std::vector<std::string> partsWithout21()
{
    std::vector<std::string> parts;
    for (int pass = 2; pass <= 25; ++pass)
        if (pass != 12 && pass != 21)
            parts.push_back("[" + std::to_string(pass) + "]");
    return parts;
}

} // namespace

// The wire-numbering parts show only when the project holds fluid-power data and the host's
// wire numbering can be had; then the four fluid-power schemes are numbered in the order of
// texts 134 to 137, each made the project's scheme before its run (also one the parameters did
// not make), only the first with its last flag set.
TEST_F(FinishNamePasses, WireNumberingRunsOnlyForFluidProjects)
{
    struct Case {
        const char* name;
        bool fluid;
        bool service;
        int runs;
    };
    for (const Case& c : {Case{"electrical", false, true, 0}, Case{"fluid", true, true, 4},
                          Case{"fluid without the service", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
        makeWireNumberingSchemes();
        ProjectImport::s_projectHasFluid = c.fluid;
        if (!c.service)
            switchOff(L"IXWnServices");
        std::vector<std::string> expected = partsWithout21();
        if (c.runs) {
            const auto at = std::find(expected.begin(), expected.end(), "[22]");
            expected.insert(at, {"[21a]", "[21b]"});
        }
        EXPECT_EQ(finish(), expected);
        const std::vector<EHostLogEntry> runs = actions(L"IXWnServices::numberWires");
        ASSERT_EQ(runs.size(), static_cast<size_t>(c.runs));
        for (size_t i = 0; i < runs.size(); ++i) {
            const EString scheme = L"VEMORA5_" + EString::loadResString(static_cast<unsigned>(134 + i), L"ZefImport");
            EXPECT_EQ(param(runs[i], L"scheme"), scheme);
            EXPECT_EQ(param(runs[i], L"lastUsed"), scheme);
            EXPECT_EQ(param(runs[i], L"mode"), EString(L"1"));
            EXPECT_EQ(param(runs[i], L"flag3"), EString(i == 0 ? L"1" : L"0"));
        }
    }
}

// Before the numbering, wire-number texts of fluid-power pages that were never numbered ("?")
// are emptied; texts on other pages keep theirs.
TEST_F(FinishNamePasses, UnnumberedFluidWireTextsAreEmptied)
{
    ProjectImport::s_projectHasFluid = true;
    ZefPage& fluidPage = schematicPage(L"1", L"22");
    ZefPage& electricalPage = schematicPage(L"2", L"1");
    auto wireText = [&](ZefPage& page, const wchar_t* text) {
        DMFunctionHandle wire = function(nameOf({{20012, L"W"}}), false, &page);
        DMContextPropertyInstanceHandle instance = DMContextPropertyInstance::createEmbedded(wire);
        instance.setProperty(EPropDescr(31011, 0), EString(text));
        instance.setProperty(EPropDescr(31046, 0), 1);
        return instance;
    };
    const DMContextPropertyInstanceHandle unnumbered = wireText(fluidPage, L"?");
    const DMContextPropertyInstanceHandle numbered = wireText(fluidPage, L"12");
    const DMContextPropertyInstanceHandle electrical = wireText(electricalPage, L"?");
    finish();
    EXPECT_EQ(unnumbered.getPropertyText(EPropDescr(31011, 0)), EString());
    EXPECT_EQ(unnumbered.getPropertyText(EPropDescr(31046, 0)), EString(L"0"));
    EXPECT_EQ(numbered.getPropertyText(EPropDescr(31011, 0)), EString(L"12"));
    EXPECT_EQ(numbered.getPropertyText(EPropDescr(31046, 0)), EString(L"1"));
    EXPECT_EQ(electrical.getPropertyText(EPropDescr(31011, 0)), EString(L"?"));
}

// Table-of-contents placeholder texts get the page their text names as source; a name that
// names no page leaves its text without one.
TEST_F(FinishNamePasses, PlaceHolderTextsFindTheirSourcePages)
{
    ZefPage& contents = schematicPage(L"1");
    ZefPage& target = schematicPage(L"3");
    const PlaceHolderTextHandle found = placeHolderText(contents, L"");
    const PlaceHolderTextHandle missing = placeHolderText(contents, L"");
    m_project->addPlaceHolderTextSourcePage(found, L"3");
    m_project->addPlaceHolderTextSourcePage(missing, L"9");
    finish();
    EXPECT_EQ(found.getSourceObject(), target.getPageHandle().getDbObjectId());
    EXPECT_TRUE(missing.getSourceObject().isNull());
}

// Placeholder texts that name a main function by its device tag get it as their source: a
// connection point behind ":" is no part of the name; a function that is no main function, and
// an empty text, give none.
TEST_F(FinishNamePasses, PlaceHolderTextsFindTheirSourceFunctions)
{
    ZefPage& page = schematicPage();
    const DMFunctionHandle k1 = function(nameOf({{20012, L"K1"}}), true, &page);
    function(nameOf({{20012, L"K2"}}), false, &page);
    struct Case {
        const wchar_t* text;
        DbObjectId source;
    };
    const Case cases[] = {{L"-K1", k1.getDbObjectId()},
                          {L"-K1:13", k1.getDbObjectId()},
                          {L"-K2", DbObjectId()},
                          {L"", DbObjectId()},
                          {L"-K9", DbObjectId()}};
    std::vector<PlaceHolderTextHandle> texts;
    for (const Case& c : cases) {
        texts.push_back(placeHolderText(page, c.text));
        m_project->addPlaceHolderText(texts.back());
    }
    finish();
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(EString(cases[i].text).toUtf8());
        EXPECT_EQ(texts[i].getSourceObject(), cases[i].source);
    }
}

// Texts recorded for device tags reach the main functions of those tags; a tag of the second
// list written with a trailing ":" names the same function as without it.
TEST_F(FinishNamePasses, TextsOfMainFunctionsAreWritten)
{
    s_deviceTagParser.setProjectPlantAndLocation(EString(), EString());
    auto parsed = [](const wchar_t* tag) {
        ZefDeviceDesignation designation;
        designation.setRealBmk(tag);
        EPropertyList full, visible;
        EString rest;
        s_deviceTagParser.parseDeviceTag(designation, full, visible, rest);
        return full;
    };
    ZefPage& page = schematicPage();
    const DMFunctionHandle motor = function(parsed(L"-K1"), true, &page);
    const DMFunctionHandle pump = function(parsed(L"-K2"), true, &page);
    const DMFunctionHandle notMain = function(parsed(L"-K3"), false, &page);
    importProjectHeader({{997043, {L"Motor"}},
                         {997044, {L"-K1"}},
                         {997045, {L"Pump"}},
                         {997046, {L"-K2:"}},
                         {997043, {L"Valve"}},
                         {997044, {L"-K3"}}});
    const std::vector<std::string> parts = finish();
    EXPECT_NE(std::find(parts.begin(), parts.end(), "[17]"), parts.end());
    EXPECT_EQ(motor.getPropertyText(EPropDescr(20033, 0)), EString(L"Motor"));
    EXPECT_EQ(pump.getPropertyText(EPropDescr(20033, 0)), EString(L"Pump"));
    EXPECT_EQ(notMain.getPropertyText(EPropDescr(20033, 0)), EString());
    EXPECT_TRUE(m_project->getTagTexts1().empty());
    EXPECT_TRUE(m_project->getTagTexts2().empty());
}

// A project of state 2 (old state 3, a macro project) skips the passes that rework functions, hands the optimisation of
// connection definition points the flag false, and still writes the texts of main functions.
TEST_F(FinishNamePasses, StateTwoSkipsTheReworkingPasses)
{
    for (const wchar_t* state : {L"1", L"3"}) {
        SCOPED_TRACE(EString(state).toUtf8());
        EHostLog::clear();
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
        ZefPage& page = schematicPage(state);
        const EPropertyList name = nameOf({{20012, std::wstring(L"M") + state}});
        DMFunctionHandle first = function(name, true, &page);
        DMFunctionHandle second = function(name, true, &page);
        for (DMFunctionHandle* f : {&first, &second}) {
            f->setFctDefTag(DMFctDefTag(101, 1, 1));
            m_project->addMergeCandidate(*f);
        }
        const ConnectionDefinitionPointHandle point = DMConnectionDefinitionPoint::create(m_db, false, 2147483647);
        m_project->setCDPsForACLAttributes(point);
        importProjectHeader({{959, {state}}, {997043, {L"Text"}}, {997044, {std::wstring(L"-M") + state}}});
        finish();
        const bool skipped = EString(state) == L"3";
        EXPECT_EQ(second.isMainFunction(), skipped) << "the merge of main functions";
        const std::vector<EHostLogEntry> optimised = actions(L"ConnectionTools::optimizeCDP");
        ASSERT_EQ(optimised.size(), 1u);
        EXPECT_EQ(param(optimised[0], L"flag"), EString(skipped ? L"0" : L"1"));
        EXPECT_TRUE(m_project->getTagTexts1().empty()) << "the texts of main functions are written";
    }
}

// A host exception in a pass leaves the driver at once: the parts after it are not begun.
TEST_F(FinishNamePasses, AFailingPassEndsTheFinishing)
{
    ZefPage& page = schematicPage();
    function(nameOf({{20012, L"K1"}}), true, &page);
    const PlaceHolderTextHandle text = placeHolderText(page, L"-K1");
    m_project->addPlaceHolderText(text);
    Q7Faults::arm("write:DMPlaceHolderText", Q7FaultAction::Throw, 0, 1);
    EProgress progress;
    EXPECT_THROW(m_project->finishProject(&progress, 1.0, L"Finishing"), EBaseException);
    ASSERT_FALSE(progress.getParts().empty());
    EXPECT_EQ(progress.getParts().back().title, EString(L"Finishing [13]"));
    EXPECT_FALSE(progress.getParts().back().ended);
}

// Without a progress object the passes do the same work.
TEST_F(FinishNamePasses, WithoutProgressThePassesRunTheSame)
{
    ZefPage& page = schematicPage();
    const DMFunctionHandle k1 = function(nameOf({{20012, L"K1"}}), true, &page);
    const PlaceHolderTextHandle text = placeHolderText(page, L"-K1");
    m_project->addPlaceHolderText(text);
    EXPECT_TRUE(m_project->finishProject(nullptr, 1.0, L"Finishing"));
    EXPECT_EQ(text.getSourceObject(), k1.getDbObjectId());
}

// The forms that generated report pages of types 10, 27 and 25 were drawn on leave the
// project once the pages keep their graphics; a form is taken only for the type its page
// named it with, so the same name serving another report stays, as does an unnamed form.
TEST_F(FinishNamePasses, FormsOfGeneratedPagesLeaveTheProject)
{
    struct Form {
        const wchar_t* name;
        unsigned char type;
        bool removed;
    };
    const Form forms[] = {{L"KL", 10, true},  {L"KL", 27, true},   {L"CAB", 25, true},
                          {L"KL", 11, false}, {L"CAB", 10, false}, {L"OTHER", 10, false}};
    std::vector<FormHandle> handles;
    for (const Form& f : forms) {
        DMFormBase form(DMForm::create(m_db, false, 2147483647));
        form.setProperty(EPropDescr(18000, 0), EString(f.name));
        form.setDocumentType(static_cast<char>(f.type));
        handles.push_back(handle_cast<FormHandle>(form));
    }
    m_project->addFormNameOfType10(L"KL");
    m_project->addFormNameOfType27(L"KL");
    m_project->addFormNameOfType25(L"CAB");
    m_project->addFormNameOfType25(L"CAB");
    EProgress progress;
    EXPECT_TRUE(m_project->finishProject(&progress, 1.0, L"Finishing"));
    for (size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(EString(forms[i].name).toUtf8() + "/" + std::to_string(forms[i].type));
        EXPECT_EQ(handles[i].isValid(), !forms[i].removed);
    }
    EXPECT_EQ(actions(L"ESMasterDataSimpleResultUtility::removeLibrariesFromProject").size(), 3u);
    const auto part = std::find_if(progress.getParts().begin(), progress.getParts().end(),
                                   [](const EProgress::Part& p) { return p.title == EString(L"Finishing [18]"); });
    ASSERT_NE(part, progress.getParts().end());
    EXPECT_EQ(part->steps, 4);
}

// The communication data of PLC boxes moves onto their main functions once for the whole
// project, after the box passes, in macro projects too.
TEST_F(FinishNamePasses, PlcCommunicationDataMovesOnceForTheProject)
{
    for (const wchar_t* state : {L"1", L"3"}) {
        SCOPED_TRACE(EString(state).toUtf8());
        EHostLog::clear();
        m_project.reset(new ZefProject(nullptr, m_db, DMProject::getProject(m_db)));
        importProjectHeader({{959, {state}}});
        EProgress progress;
        EXPECT_TRUE(m_project->finishProject(&progress, 1.0, L"Finishing"));
        const std::vector<EHostLogEntry> shifted =
            actions(L"EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject");
        ASSERT_EQ(shifted.size(), 1u);
        EXPECT_EQ(param(shifted[0], L"database"), EString::number(static_cast<long long>(m_db)));
        ASSERT_FALSE(progress.getParts().empty());
        EXPECT_EQ(progress.getParts().back().title, EString(L"Finishing [25]"));
        EXPECT_TRUE(progress.getParts().back().ended);
    }
}
