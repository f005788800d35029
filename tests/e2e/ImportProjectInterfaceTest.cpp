// The project import through the import interface, with faults the platform injects: an
// analyse pass that fails, missing catalogues, a cancel in the middle of the page pass, a
// host exception during the completion, and imports one after the other (nothing of the first
// reaches the second: old parameters, cable naming, name formats, the function-definition
// library); the finishing parts, a failing pass and the norm conversion.

#include "DemoFiles.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include "frame/ZefSettings.h"
#include "project/ProjectImport.h"

#include <appshell/AfActionManager.h>
#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <modelfilters/DMBaseHandleContext.h>
#include <objhandles/IDMChangeInfoManager.h>
#include <objhandles/IDMUndoRedo.h>
#include <objhandles/Q7Faults.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/XCSProjectTransformState.h>
#include <showrules/XPddProjectVisibilityHelper.h>
#include <sysio/ELocalPath.h>
#include <taskmeter/EProgress.h>
#include <v5import/IV5ZefImport.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An old project folder: the demo's catalogues and parameters, and the given exchange file.
fs::path makeProject(const std::string& name, const std::string& exchangeFile, bool withCatalogues = true)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("iface_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "old");
    removeAfterThisTest(dir);
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        if (withCatalogues || std::string(file) == "projekt.v5s")
            fs::copy_file(demoDir() / file, dir / "old" / file);
    std::ofstream(dir / "old" / "P.ZEF", std::ios::binary) << exchangeFile;
    return dir;
}

const char* const s_twoPages = "4001 two pages\r\n"
                               "901 1\r\n902 1\r\n850 400,400,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n"
                               "901 2\r\n902 1\r\n850 400,400,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n";

class ImportProjectInterface : public ImportInterfaceTest<> {
protected:
    void TearDown() override
    {
        Q7Faults::reset();
        ImportInterfaceTest::TearDown();
    }

    bool importProject(const fs::path& dir, EProgress* progress = nullptr, bool masterDataOnly = false)
    {
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        request.progress = progress;
        request.masterDataOnly = masterDataOnly;
        request.createCables = m_createCables;
        m_target = request.targetFile;
        return m_import->importProject(request);
    }

    DbDatabaseId targetDatabase() const { return EsDatabaseInterface::getId(m_target); }

    // Messages of the host log with a given severity whose text holds a part.
    static int countMessages(int severity, const std::wstring& part)
    {
        int n = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
            if (e.severity == severity && e.text.find(part) != std::wstring::npos)
                ++n;
        return n;
    }
    static int countAsserts(const std::wstring& text)
    {
        int n = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Assert))
            if (e.text == text)
                ++n;
        return n;
    }
    static bool actionRan(const std::wstring& name)
    {
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text == name)
                return true;
        return false;
    }

    EString m_target;
    bool m_createCables = false; // asked of every import of importProject
};

} // namespace

TEST_F(ImportProjectInterface, TwoPagesImportAndAnswerTrue)
{
    const fs::path dir = makeProject("ok", s_twoPages);
    EXPECT_TRUE(importProject(dir));
    EXPECT_NE(targetDatabase(), DB_ID_NONE);
    EXPECT_TRUE(actionRan(L"XPrjActionProjectUpdate"));
    EXPECT_TRUE(actionRan(L"XEGActionUpdatePathNumbering"));
    EXPECT_EQ(m_import->getResultSeverity(), 99);
}

// A host action that notes what it was executed with: the base handle of a handle context
// and whether the project was shown in the project list at that time.
class NotingAction : public AfAction {
public:
    using AfAction::AfAction;
    bool execute(const AfActionCallingContext& context) override
    {
        const auto* handleContext = dynamic_cast<const DMBaseHandleContext*>(&context);
        baseHandle = handleContext ? handleContext->getBaseHandle() : DMHandleBase();
        visibleThen =
            XPddProjectVisibilityHelper::getInstance()->isProjectVisibleInPdd(EsDatabaseInterface::getId(target));
        ++executions;
        return AfAction::execute(context);
    }
    EString target; // the project file whose visibility is noted
    DMHandleBase baseHandle;
    bool visibleThen = true;
    int executions = 0;
};

// The project import hides its new project while it fills it, and shows it again once the
// pages are imported and finished; a master-data import leaves it hidden. The path numbering
// of the finishing works on the project object itself, given as the base handle of its context.
TEST_F(ImportProjectInterface, TheProjectIsHiddenWhileItIsFilledAndItsPathsNumberedAsAProject)
{
    struct Case {
        const char* name;
        bool masterDataOnly;
        bool visibleAfter;
        int pathNumberings;
    };
    for (const Case& c : {Case{"full", false, true, 1}, Case{"masterDataOnly", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        AfActionManager* actions = AfActionManager::getInstance();
        auto* update = static_cast<NotingAction*>(
            actions->registerAction(std::make_unique<NotingAction>(EString(L"XPrjActionProjectUpdate"))));
        auto* numbering = static_cast<NotingAction*>(
            actions->registerAction(std::make_unique<NotingAction>(EString(L"XEGActionUpdatePathNumbering"))));
        const fs::path dir = makeProject(std::string("visibility_") + c.name, s_twoPages);
        update->target = numbering->target = ELocalPath::toModulePath((dir / "new.q7p").string());
        const bool imported = importProject(dir, nullptr, c.masterDataOnly);
        const NotingAction seenUpdate = *update, seenNumbering = *numbering;
        actions->registerAction(std::make_unique<AfAction>(EString(L"XPrjActionProjectUpdate")));
        actions->registerAction(std::make_unique<AfAction>(EString(L"XEGActionUpdatePathNumbering")));
        ASSERT_TRUE(imported);

        const DbDatabaseId db = targetDatabase();
        ASSERT_NE(db, DB_ID_NONE);
        EXPECT_EQ(seenUpdate.executions, 1);
        EXPECT_FALSE(seenUpdate.visibleThen) << "the project update runs while the project is hidden";
        EXPECT_EQ(Q7DatabaseFile::toJson(db)["database"]["visible"].get<bool>(), c.visibleAfter);

        ASSERT_EQ(seenNumbering.executions, c.pathNumberings);
        if (c.pathNumberings) {
            EXPECT_EQ(seenNumbering.baseHandle, DMProject::getProject(db));
            EXPECT_EQ(seenNumbering.baseHandle.getClassName(), "DMProject");
            EXPECT_FALSE(seenNumbering.visibleThen);
        }
    }
}

TEST_F(ImportProjectInterface, FailingAnalysePassCreatesNothing)
{
    // A first line numbered above 5700 is not a project exchange file.
    const fs::path dir = makeProject("analyse", "5701 not a project\r\n901 1\r\n");
    const bool undoBefore = IDMUndoRedo::getInstance()->isUndoEnabled();
    EXPECT_FALSE(importProject(dir));
    EXPECT_EQ(countMessages(5, L"P.ZEF"), 1); // message 594 names the file
    EXPECT_EQ(m_import->getResultSeverity(), 5);
    EXPECT_EQ(targetDatabase(), DB_ID_NONE);
    EXPECT_EQ(IDMUndoRedo::getInstance()->isUndoEnabled(), undoBefore);
    EXPECT_TRUE(IDMChangeInfoManager::getInstance()->isChangeInfoEnabled());
}

TEST_F(ImportProjectInterface, MissingCataloguesAreReportedAndTheImportGoesOn)
{
    const fs::path dir = makeProject("catalogues", s_twoPages, false);
    EXPECT_FALSE(importProject(dir));
    EXPECT_EQ(countMessages(4, L"STECKER.KLS"), 1);
    EXPECT_EQ(countMessages(4, L"KABEL.KLB"), 1);
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_NE(targetDatabase(), DB_ID_NONE); // the project is made all the same
}

// The description of an article is the project's article's only: when the project cannot make
// that article, the description is named with the article's line and the component's place. With
// the article made, it is written and not named.
TEST_F(ImportProjectInterface, DescriptionOfAnArticleWithoutTheProjectsArticleIsNamed)
{
    const std::wstring named =
        L"P line 7: Record 16 holds the description 'Contactor 3RT' of the component at P line 4";
    for (const bool articleMade : {true, false}) {
        SCOPED_TRACE(articleMade ? "the project's article is made" : "the project's article cannot be made");
        const fs::path dir = makeProject(articleMade ? "article" : "no_article",
                                         "4001 a box with an article\r\n901 1\r\n902 1\r\n"
                                         "850 2000,2000,0,0,-10,0\r\n853 =A1+L1-A1\r\n10 -A1\r\n"
                                         "16 QX-100,1,,,0,,Contactor 3RT\r\n101 2400,1600,7,0,0,0,0\r\n");
        if (!articleMade)
            Q7Faults::arm("create:DMArticle", Q7FaultAction::Invalid, 0, -1);
        const int before = countMessages(1, named);
        EXPECT_TRUE(importProject(dir));
        EXPECT_EQ(countMessages(1, named) - before, articleMade ? 0 : 1);
        Q7Faults::reset();
    }
}

// The module sums up the values of one kind and the notes of one kind itself, as the host receives
// them through its ordinary message call: the first in full, each later one in the host's trace,
// and one message of how many more when the operation ends; the second module text of every
// message is the module's name or empty (before, it held "of kind", the kind, the owner and the
// page for q7host to fold the messages by).
TEST_F(ImportProjectInterface, TheHostReceivesTheSumsOfAKindAndTheModuleNameOrNothing)
{
    std::string project = "4001 coils and terminals\r\n950 DEMOSYM\r\n";
    for (int page = 1; page <= 2; ++page) {
        project += "901 " + std::to_string(page) + "\r\n902 1\r\n";
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(page * 10 + i);
            project += "850 " + std::to_string(400 + 1200 * i) + ",2000,0,1,5,0\r\n853 -K" + n + "\r\n10 -K" + n +
                       "\r\n997002 Hoist " + n + "\r\n";
            project += "850 " + std::to_string(400 + 1200 * i) + ",6000,0,140,1,0\r\n10 -X1:" + n + "\r\n";
        }
    }
    const fs::path dir = makeProject("summed", project);
    fs::copy_file(demoDir() / "DEMOSYM.ASC", dir / "old" / "DEMOSYM.ASC");
    const std::size_t before = EHostLog::size();
    EXPECT_TRUE(importProject(dir));

    std::vector<EHostLogEntry> messages, traces;
    for (std::size_t i = before; i < EHostLog::size(); ++i) {
        const EHostLogEntry& entry = EHostLog::entries()[i];
        if (entry.kind == EHostLogEntry::Kind::Message)
            messages.push_back(entry);
        else if (entry.kind == EHostLogEntry::Kind::Debug)
            traces.push_back(entry);
    }
    const auto textsOf = [](const std::vector<EHostLogEntry>& entries, const std::wstring& part) {
        std::vector<std::wstring> texts;
        for (const EHostLogEntry& entry : entries)
            if (entry.text.find(part) != std::wstring::npos)
                texts.push_back(entry.text);
        return texts;
    };
    // Each kind: the first in full, one sum of the five later ones, and each of them in the trace.
    const struct {
        const wchar_t* part;
        std::wstring first;
        const wchar_t* lines;
    } kinds[] = {
        {L"Record 997002",
         L"P line 8: Record 997002 holds the real function text 'Hoist 10' of the component at P line 5, page 1, "
         L"device -K10; the new project has no place for it, so it is not converted.",
         L"14 to 40"},
        {L"in place of two",
         L"P line 9, page 1, device -X1: the terminal or pin has 0 connection points in place of two (component type "
         L"140, no function definition, symbol 1 of the symbol file DEMOSYM); its connection points are left as they "
         L"are.",
         L"15 to 41"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(EString(kind.part).toUtf8());
        EXPECT_EQ(textsOf(messages, kind.part),
                  (std::vector<std::wstring>{kind.first, L"5 more like this one on 5 components of 2 pages, in lines " +
                                                             std::wstring(kind.lines) + L" of P: " + kind.first}));
        EXPECT_EQ(textsOf(traces, kind.part).size(), 5u);
    }
    for (const EHostLogEntry& entry : messages) {
        SCOPED_TRACE(entry.text.toUtf8());
        EXPECT_EQ(entry.module, EString(L"ZefImport"));
        EXPECT_TRUE(entry.module2.isEmpty() || entry.module2 == EString(L"ZefImport")) << entry.module2.toUtf8();
    }
}

TEST_F(ImportProjectInterface, CancelInThePagePassFailsWithoutCleanUp)
{
    const fs::path dir = makeProject("cancel", s_twoPages);
    EProgress progress;
    // The analyse pass polls once per record (9 records); the process pass is cancelled in
    // its second page.
    progress.setCancelAtPoll(15);
    EXPECT_FALSE(importProject(dir, &progress));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_FALSE(actionRan(L"XPrjActionProjectUpdate")); // no completion
    EXPECT_FALSE(actionRan(L"XEGActionUpdatePathNumbering"));
    EXPECT_NE(targetDatabase(), DB_ID_NONE); // the half-made project stays for the user to see
    EXPECT_TRUE(IDMUndoRedo::getInstance()->isUndoEnabled());
}

TEST_F(ImportProjectInterface, HostExceptionInTheCompletionRemovesTheProject)
{
    const fs::path dir = makeProject("exception", s_twoPages);
    Q7Faults::arm("IEsConnectionUpdateManager::updateConnections", Q7FaultAction::Throw, 0, 1);
    EXPECT_FALSE(importProject(dir));
    EXPECT_EQ(targetDatabase(), DB_ID_NONE);
    EXPECT_GE(countMessages(4, EString::loadResString(584, L"ZefImport").substr(0, 10)), 1);
    EXPECT_TRUE(actionRan(L"EsProject::removeProjectHierarchy"));
    EXPECT_TRUE(IDMUndoRedo::getInstance()->isUndoEnabled());
    EXPECT_TRUE(IDMChangeInfoManager::getInstance()->isChangeInfoEnabled());
}

// The removal of a project that failed in its completion takes only what the import made: a
// file, project folder and library folder that were at the project's places before stay byte
// for byte (before, all three were deleted); the library folder the import made goes.
TEST_F(ImportProjectInterface, RemovingAFailedProjectKeepsWhatWasAtItsPlaces)
{
    const std::string withSymbolFile = std::string("4001 two pages\r\n950 DEMOSYM\r\n") + (s_twoPages + 16);
    auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    for (const bool taken : {true, false}) {
        SCOPED_TRACE(taken ? "places taken before" : "places free before");
        const fs::path dir = makeProject(taken ? "places_taken" : "places_free", withSymbolFile);
        fs::copy_file(demoDir() / "DEMOSYM.ASC", dir / "old" / "DEMOSYM.ASC");
        const std::map<std::string, std::string> users = {
            {"new.q7p", "{\"an earlier\": \"project\"}"},
            {"new/NOTES.TXT", "the user's own notes"},
            {"new.q7e/OTHER.q7s", "{\"a library\": \"of another project\"}"}};
        if (taken)
            for (const auto& [name, text] : users) {
                fs::create_directories((dir / name).parent_path());
                std::ofstream(dir / name, std::ios::binary) << text;
            }
        Q7Faults::arm("IEsConnectionUpdateManager::updateConnections", Q7FaultAction::Throw, 0, 1);
        EXPECT_FALSE(importProject(dir));
        EXPECT_EQ(targetDatabase(), DB_ID_NONE);
        if (taken) {
            for (const auto& [name, text] : users)
                EXPECT_EQ(read(dir / name), text) << name;
        } else {
            EXPECT_FALSE(fs::exists(dir / "new.q7e")) << "the library folder the import made";
            EXPECT_FALSE(fs::exists(dir / "new.q7p"));
            EXPECT_FALSE(fs::exists(dir / "new"));
        }
        fs::remove_all(dir);
    }
}

TEST_F(ImportProjectInterface, MasterDataFailureRemovesTheProject)
{
    const fs::path dir = makeProject("masterdata", s_twoPages);
    Q7Faults::arm("EsProject::embedFunctionDefinitionLibrary", Q7FaultAction::Invalid, 0, 1);
    EXPECT_FALSE(importProject(dir));
    EXPECT_EQ(m_import->getResultSeverity(), 5);
    EXPECT_EQ(targetDatabase(), DB_ID_NONE); // a retry is not blocked by a half-made project
}

TEST_F(ImportProjectInterface, SecondImportInheritsNothingOfTheFirst)
{
    // The first project has a fluid page, a parameter set and an old parameter.
    const fs::path first = makeProject("first", "4001 fluid\r\n901 1\r\n902 22\r\n");
    std::ofstream(first / "old" / "projekt.v5s", std::ios::binary) << "1200 5700\r\n1215 1\r\n";
    std::ofstream(first / "old" / "ABC.LGO_", std::ios::binary) << "1200 5700\r\n403 404\r\n";
    importProject(first);
    // What the import collected for itself is gone when it ends.
    EXPECT_FALSE(ProjectImport::s_projectHasFluid);
    EXPECT_TRUE(ProjectImport::s_parameterSets.empty());

    const fs::path second = makeProject("second", s_twoPages);
    EXPECT_TRUE(importProject(second));
    EXPECT_FALSE(ProjectImport::s_projectHasFluid);
    EXPECT_TRUE(ProjectImport::s_parameterSets.empty());
    EXPECT_EQ(ZefSettings::getProjectSettings().count(1215), 0u);
    // Operations after a project import see no function-definition library of it.
    EXPECT_EQ(ProjectImport::s_fctDefLibraryIndex, 0);
}

// The connection designation of a project carries the function-definition library that project
// embedded. Before, an import whose library index could not be found used the index the import
// before it had left.
TEST_F(ImportProjectInterface, FunctionDefinitionLibraryIndexIsNotInheritedFromTheImportBefore)
{
    const char* const designation = "4001 designation\r\n901 1\r\n902 1\r\n850 400,400,0,0,-76,0\r\n"
                                    "102 4000,0,1,1,0,0\r\n850 2000,400,0,0,-199,0\r\n118 0,2,0,1,BK\r\n";
    auto libraryOfThePoint = [this]() {
        const DbDatabaseId db = targetDatabase();
        const nlohmann::json file = Q7DatabaseFile::toJson(db);
        for (const auto& o : file["objects"])
            if (o["class"] == "DMConnectionDefinitionPoint")
                return o.value("fctDefLibrary", -1);
        return -2;
    };
    ASSERT_TRUE(importProject(makeProject("library_first", designation)));
    EXPECT_EQ(libraryOfThePoint(), 1); // the library the project embedded

    Q7Faults::arm("EsProject::getFctDefLibraryIndex", Q7FaultAction::Invalid, 0, 1);
    importProject(makeProject("library_second", designation));
    EXPECT_EQ(countAsserts(L"VEMASSERT (0) failed"), 1);
    EXPECT_EQ(libraryOfThePoint(), 0);
}

namespace {

// The parts of the finishing, in the order begun: the bracketed tail of every progress title
// that has one (" [1]" … " [27]").
std::vector<std::string> finishingParts()
{
    std::vector<std::string> parts;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Progress)) {
        const std::string title = e.text.toUtf8();
        const std::size_t bracket = title.rfind(" [");
        if (bracket != std::string::npos && !e.params.empty() && e.params[0].second == L"begin")
            parts.push_back(title.substr(bracket + 1));
    }
    return parts;
}

std::vector<std::string> expectedParts(bool normConversion)
{
    std::vector<std::string> parts = {"[1]"};
    for (int pass = 2; pass <= 25; ++pass)
        if (pass != 12 && pass != 21) // no pass 12; [21a] and [21b] only for fluid projects
            parts.push_back("[" + std::to_string(pass) + "]");
    if (normConversion)
        parts.push_back("[26]");
    parts.push_back("[27]");
    return parts;
}

} // namespace

// The finishing after the last page: its parts in order, each shown also where its pass has no
// work; a macro project (old state 3) gets no connection update of its page or of the project
// before the finishing, yet its finishing parts run.
TEST_F(ImportProjectInterface, FinishingRunsItsPartsInOrder)
{
    struct Case {
        const char* name;
        const char* state;     // record 959, "" for none
        int connectionUpdates; // the page's, [1] and [27]
    };
    for (const Case& c : {Case{"plain", "", 3}, Case{"state1", "959 1\r\n", 3}, Case{"macro", "959 3\r\n", 1}}) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        Q7Faults::reset();
        const std::string file = std::string("4001 finishing\r\n") + c.state + "901 1\r\n902 1\r\n";
        EProgress progress;
        EXPECT_TRUE(importProject(makeProject(std::string("finishing_") + c.name, file), &progress));
        EXPECT_EQ(finishingParts(), expectedParts(false));
        // The page and [1] update the connections unless the project is a macro project; [27]
        // always does.
        EXPECT_EQ(Q7Faults::passes("IEsConnectionUpdateManager::updateConnections"), c.connectionUpdates);
        EXPECT_TRUE(actionRan(L"XEGActionUpdatePathNumbering")); // [22] runs for every project
    }
}

// The finishing shows its title when it begins (after [1]), and again after the host's cable
// creation ([16]), which runs only where cables are asked for.
TEST_F(ImportProjectInterface, FinishingShowsItsTitleAgainAfterTheCableCreation)
{
    const std::string finishingTitle = EString::loadResString(132, L"ZefImport").toUtf8();
    for (const bool cables : {false, true}) {
        SCOPED_TRACE(cables ? "cables" : "no cables");
        EHostLog::clear();
        m_createCables = cables;
        EProgress progress;
        EXPECT_TRUE(importProject(makeProject(cables ? "title_cables" : "title_plain", s_twoPages), &progress));
        // Each title shown, after the bracketed tail of the part begun last before it.
        std::vector<std::string> titles;
        std::string lastPart;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Progress)) {
            const std::string text = e.text.toUtf8();
            const EString event = e.params.empty() ? EString() : e.params[0].second;
            const std::size_t bracket = text.rfind(" [");
            if (event == L"begin")
                lastPart = bracket == std::string::npos ? std::string() : text.substr(bracket + 1);
            else if (event == L"title")
                titles.push_back(lastPart + " " + text);
        }
        std::vector<std::string> expected = {"[1] " + finishingTitle};
        if (cables)
            expected.push_back("[16] " + finishingTitle);
        EXPECT_EQ(titles, expected);
    }
}

// A project with a fluid-power page numbers its wires in the four fluid-power schemes ([21a],
// [21b]); an electrical project imported after it numbers none and shows no such parts.
TEST_F(ImportProjectInterface, OnlyFluidProjectsNumberTheirWires)
{
    struct Case {
        const char* name;
        const char* pageType; // old page type 22 is a fluid-power page
        int numberings;
    };
    for (const Case& c : {Case{"fluid", "22", 4}, Case{"electrical", "1", 0}}) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        const std::string file = std::string("4001 wires\r\n901 1\r\n902 ") + c.pageType + "\r\n";
        EProgress progress;
        EXPECT_TRUE(importProject(makeProject(std::string("wires_") + c.name, file), &progress));
        std::vector<std::string> schemes;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text == L"IXWnServices::numberWires")
                schemes.push_back(e.params.at(1).second.toUtf8());
        ASSERT_EQ(schemes.size(), static_cast<size_t>(c.numberings));
        if (c.numberings) {
            EXPECT_EQ(schemes, (std::vector<std::string>{"VEMORA5_Hydraulics", "VEMORA5_Pneumatics",
                                                         "VEMORA5_Lubrication", "VEMORA5_Cooling"}));
        }
        const std::vector<std::string> parts = finishingParts();
        EXPECT_EQ(std::count(parts.begin(), parts.end(), "[21a]"), c.numberings ? 1 : 0);
        EXPECT_EQ(std::count(parts.begin(), parts.end(), "[21b]"), c.numberings ? 1 : 0);
    }
}

// A pass whose work fails with a host exception ends the finishing: the import fails, the
// half-made project is removed and no later part runs.
TEST_F(ImportProjectInterface, AFailingFinishingPassEndsTheImport)
{
    Q7Faults::arm("AfAction::execute:XEGActionUpdatePathNumbering", Q7FaultAction::Throw, 0, 1);
    EProgress progress;
    EXPECT_FALSE(importProject(makeProject("failing_pass", s_twoPages), &progress));
    const std::vector<std::string> parts = finishingParts();
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.back(), "[22]");
    EXPECT_EQ(targetDatabase(), DB_ID_NONE);
    EXPECT_FALSE(actionRan(L"XPrjActionProjectUpdate"));
    EXPECT_GE(countMessages(4, EString::loadResString(584, L"ZefImport").substr(0, 10)), 1);
}

// The norm conversion a user asks for: allowed by old parameter 1215 = 0, the project is made
// under the name with the company's appendix and the host converts it, named by the plain name;
// forbidden (1215 not 0, or missing), the project keeps its name and message 593 says why.
TEST_F(ImportProjectInterface, NormConversionFollowsParameter1215)
{
    ESettings::defineSetting(L"COMPANY.ZefImport.NormConvert.ProjectNameAppendix", ESettings::TypeString, {L"_IEC"},
                             {});
    struct Case {
        const char* name;
        const char* parameters;
        bool normConversion;
        bool converted;
    };
    const Case cases[] = {
        {"allowed", "1200 5700\r\n1215 0\r\n", true, true},
        {"forbidden", "1200 5700\r\n1215 1\r\n", true, false},
        {"missing", "1200 5700\r\n", true, false},
        {"not asked", "1200 5700\r\n1215 0\r\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EHostLog::clear();
        XCSProjectTransformState::reset();
        const fs::path dir = makeProject(std::string("norm_") + (c.normConversion ? "" : "off_") + c.name, s_twoPages);
        std::ofstream(dir / "old" / "projekt.v5s", std::ios::binary) << c.parameters;
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        request.normConversion = c.normConversion;
        EProgress progress;
        request.progress = &progress;
        const bool answer = m_import->importProject(request);

        const EString appended = ELocalPath::toModulePath((dir / "new_IEC.q7p").string());
        EXPECT_EQ(EsDatabaseInterface::getId(appended) != DB_ID_NONE, c.converted);
        EXPECT_EQ(EsDatabaseInterface::getId(request.targetFile) != DB_ID_NONE, !c.converted);
        const auto& calls = XCSProjectTransformState::calls();
        ASSERT_EQ(calls.size(), c.converted ? 1u : 0u);
        if (c.converted) {
            EXPECT_EQ(calls[0].schemeName, request.targetFile); // the name without the appendix
            EXPECT_EQ(calls[0].text, EString::loadResString(132, L"ZefImport"));
        }
        const bool refused = c.normConversion && !c.converted;
        EXPECT_EQ(countMessages(4, EString::loadResString(593, L"ZefImport").substr(0, 20)), refused ? 1 : 0);
        EXPECT_EQ(answer, !refused); // a message makes the import answer false
        const std::vector<std::string> parts = finishingParts();
        EXPECT_EQ(parts, expectedParts(c.normConversion));
    }
    ESettings::removeSetting(L"COMPANY.ZefImport.NormConvert.ProjectNameAppendix");
}

namespace {

// A project with a device drawn as a drawing string ("-S1" on a rectangle) and a cable
// structure: 957 = 2 and 966 = 2 put plant and location into device tags and cable names.
const char* const s_deviceProject = "4001 devices\r\n956 0\r\n957 2\r\n966 2\r\n"
                                    "901 1\r\n902 1\r\n"
                                    "850 4000,4000,0,0,-128,0\r\n116 2,0,0,400,-200\r\n280 1\xba-S1\r\n";

// The database file of the imported project as a user reads it.
nlohmann::json writtenProject(DbDatabaseId db, const fs::path& dir)
{
    const std::string path = (dir / "written.json").string();
    std::string error;
    EXPECT_TRUE(Q7DatabaseFile::write(db, path, &error)) << error;
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

nlohmann::json firstOf(const nlohmann::json& db, const std::string& className)
{
    for (const nlohmann::json& object : db["objects"])
        if (object["class"] == className)
            return object;
    return nlohmann::json();
}

// The visible name of the cable function (function definition 300.1.1), as one text.
std::string cableName(const nlohmann::json& db)
{
    for (const nlohmann::json& object : db["objects"])
        if (object["class"] == "DMFunction" && object.value("fctDefTag", "") == "300.1.1" &&
            object.contains("visibleName"))
            return object["visibleName"].dump();
    return std::string();
}

} // namespace

TEST_F(ImportProjectInterface, EveryProjectNamesItsCablesByItsOwnParameters)
{
    // The first project names cables in the DIN format with the cable code K: its cable tag "7"
    // becomes K7.
    const std::string withCable = std::string(s_deviceProject) + "850 2000,4000,0,0,-93,0\r\n109004 7\r\n";
    const fs::path first = makeProject("cables_din", withCable);
    std::ofstream(first / "old" / "projekt.v5s", std::ios::binary) << "1200 5700\r\n1307 D\r\n1308 =A-K\r\n";
    ASSERT_TRUE(importProject(first));
    const nlohmann::json a = writtenProject(targetDatabase(), first);
    EXPECT_NE(cableName(a).find("\"K7\""), std::string::npos) << cableName(a);
    const nlohmann::json structureA = firstOf(a, "DMProject")["structure"];
    EXPECT_EQ(structureA["descriptions"]["10081"],
              nlohmann::json({10002, 10004, 20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}));
    EXPECT_EQ(structureA["flags"]["SpecialDINModeForCables"], true);

    // The second project gives no cable parameters: its cables are named from the visible tag
    // without plant and location, as for a project imported first, not in the DIN format of
    // the project before.
    const fs::path second = makeProject("cables_plain", withCable);
    std::ofstream(second / "old" / "projekt.v5s", std::ios::binary) << "1200 5700\r\n";
    ASSERT_TRUE(importProject(second));
    const nlohmann::json b = writtenProject(targetDatabase(), second);
    const nlohmann::json structureB = firstOf(b, "DMProject")["structure"];
    EXPECT_EQ(structureB["descriptions"]["10081"],
              nlohmann::json({20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}));
    EXPECT_EQ(structureB["descriptions"]["10061"],
              nlohmann::json({20012, 20013, 20014, 20015, 20016, 20017, 20018, 20019}));
    EXPECT_EQ(structureB["flags"]["SpecialDINModeForCables"], false);

    // The cable code of the first project is not the second's either: its cable is W7.
    EXPECT_NE(cableName(b).find("\"W7\""), std::string::npos) << cableName(b);
}

TEST_F(ImportProjectInterface, DeviceTagsFollowTheNameFormatOfTheirProject)
{
    // Devices named by plant and location (957 = 2) take a tag with a plant; a project whose
    // device tags hold no structure (957 = 0) refuses it and leaves the device unnamed.
    std::string withPlant = s_deviceProject;
    withPlant.replace(withPlant.find("-S1"), 3, "=P1-S1");
    withPlant.replace(withPlant.find("901 1"), 0, "960 ANL\r\n");
    const fs::path structured = makeProject("tags_structured", withPlant);
    ASSERT_TRUE(importProject(structured));
    const nlohmann::json device = firstOf(writtenProject(targetDatabase(), structured), "DMFunction");
    ASSERT_EQ(device["fullName"].size(), 2u) << device.dump();
    EXPECT_EQ(device["fullName"][0]["value"], "P1");
    EXPECT_EQ(device["fullName"][1]["value"], "S1");

    std::string flat = withPlant;
    flat.replace(flat.find("957 2"), 5, "957 0");
    const fs::path plain = makeProject("tags_plain", flat);
    ASSERT_TRUE(importProject(plain));
    const nlohmann::json unnamed = firstOf(writtenProject(targetDatabase(), plain), "DMFunction");
    ASSERT_TRUE(unnamed.is_object());
    EXPECT_FALSE(unnamed.contains("fullName")) << unnamed.dump();
}
