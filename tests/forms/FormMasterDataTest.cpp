// The plot frames and forms of an old project as master data of the new project: found in
// the project's folder or the station's directories, read once per document type, host forms
// of the company's form mapping loaded through the host's macro service, and what a missing or
// failing file does to the import.

#include "FormTestSupport.h"

#include <confstore/ESettings.h>

#include <algorithm>

namespace {

const std::vector<std::string> kProject = {
    "4001 forms", "901 1", "902 3",   "910 KL", "917 FRM", "850 400,400,0,0,-76,0",    "102 400,0,1,1,0,0",
    "901 2",      "902 5", "910 TCD", "901 3",  "902 1",   "204 0,0,0,0,0,PLACED.nts",
};

const std::vector<std::string> kForm = {"600 3001", "923 4", "850 400,400,0,0,-76,0", "102 400,0,1,1,0,0"};

} // namespace

class FormMasterData : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        fs::create_directories(m_dir / "old");
        writeFile("old/P.ZEF", kProject);
        writeFile("old/projekt.v5s", {"1200 5700"});
        // The demo's catalogues, so that the project itself imports without a complaint.
        for (const char* file : {"KABEL.KLB", "STECKER.KLS"})
            fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / file, m_dir / "old" / file);
    }
    void TearDown() override
    {
        ESettings::reset();
        FormTest::TearDown();
    }

    bool importProject()
    {
        zefimportprojectdata request;
        request.sourceFile = modulePath("old/P.ZEF");
        request.displayName = request.sourceFile;
        request.targetFile = modulePath("new.q7p");
        const bool result = m_import->importProject(request);
        m_database = EsDatabaseInterface::getId(request.targetFile);
        return result;
    }

    // The forms of the new project as (name, document type), in the order they were made.
    std::vector<std::pair<std::string, int>> forms() const
    {
        std::vector<std::pair<std::string, int>> out;
        for (const nlohmann::json& form : objectsOf("DMForm"))
            out.emplace_back(property(form, "18000.0").get<std::string>(), form["documentType"].get<int>());
        return out;
    }

    // The old form TCD (a terminal connection diagram) with the frame of the project, and the
    // company's mapping of TCD to the host forms HOSTTCD of types 10 and 27.
    void mapTcdToHostForms()
    {
        writeFile("old/TCD.ntm", kForm);
        writeFile("old/FRM.EXP", kForm);
        fs::create_directories(m_dir / "hostforms");
        writeFile("hostforms/HOSTTCD.f10", {"host form"});
        writeFile("hostforms/HOSTTCD.f27", {"host form"});
        ESettings::defineSetting(L"COMPANY.ZefImport.FormMapping.Table", ESettings::TypeString, {}, {L"TCD;HOSTTCD"});
        ESettings::defineSetting(L"USER.TrDMProject.Masterdata.Pathnames.Forms", ESettings::TypeString,
                                 {modulePath("hostforms")});
    }

    // The forms the project's finishing removed from its master data, as (name, document type).
    static std::vector<std::pair<std::string, int>> removedForms()
    {
        std::vector<std::pair<std::string, int>> out;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action)) {
            if (e.text != L"ESMasterDataSimpleResultUtility::removeLibrariesFromProject" || e.params.size() != 2 ||
                e.params[0].first != L"form")
                continue;
            out.emplace_back(e.params[0].second.toUtf8(), std::stoi(e.params[1].second.toUtf8()));
        }
        return out;
    }

    static int actions(const std::wstring& name)
    {
        int n = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
            if (e.text == name)
                ++n;
        return n;
    }
};

TEST_F(FormMasterData, FramesAndFormsOfTheProjectBecomeMasterData)
{
    writeFile("old/KL.ntk", kForm);
    writeFile("old/TCD.ntm", kForm);
    writeFile("old/PLACED.nts", kForm);
    writeFile("old/FRM.EXP", kForm);
    ASSERT_TRUE(importProject());
    // A terminal diagram's form serves the plug diagram too; forms in name order. The report
    // page of type 10 keeps the graphics of its form TCD, so the finished project no longer
    // holds that form of type 10.
    const std::vector<std::pair<std::string, int>> expected = {{"KL", 9}, {"KL", 28}, {"PLACED", 21}, {"TCD", 27}};
    EXPECT_EQ(forms(), expected);
    EXPECT_EQ(removedForms(), (std::vector<std::pair<std::string, int>>{{"TCD", 10}}));
    EXPECT_EQ(property(only("DMFrame"), "18000.0"), "FRM");
    EXPECT_EQ(m_import->getResultSeverity(), 99);
}

// A form or frame file found in neither place loses the form's graphics and texts: the missing
// file is named, then the form or frame, and the import fails. Before, a missing form was
// passed over without a word.
TEST_F(FormMasterData, AMissingFormOrFrameIsAnError)
{
    writeFile("old/KL.ntk", kForm);
    EXPECT_FALSE(importProject());
    EXPECT_EQ(forms(), (std::vector<std::pair<std::string, int>>{{"KL", 9}, {"KL", 28}}));
    EXPECT_EQ(countMessages(L"could not be imported"), 3);
    EXPECT_EQ(countMessages(L"The plot frame FRM.EXP could not be imported.", 4), 1);
    // TCD serves the terminal connection diagram and its companion type, PLACED the placed form:
    // one file, named once.
    EXPECT_EQ(countMessages(L"The form TCD.ntm could not be imported.", 4), 1);
    EXPECT_EQ(countMessages(L"TCD.ntm does not exist.", 1), 1);
    EXPECT_EQ(countMessages(L"The form PLACED.nts could not be imported.", 4), 1);
    EXPECT_EQ(countMessages(L"PLACED.nts does not exist.", 1), 1);
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_TRUE(objectsOf("DMFrame").empty());
    EXPECT_EQ(objectsOf("DMPage").size(), 3u); // the pages were imported all the same
}

TEST_F(FormMasterData, StationDirectoriesAndTheInterconnectionFormOfATerminalDiagram)
{
    fs::create_directories(m_dir / "station" / "forms");
    fs::create_directories(m_dir / "station" / "frames");
    writeFile("station/frames/FRM.EXP", kForm);
    writeFile("station/forms/KL.ntn", kForm); // no KL.ntk anywhere: the terminal diagram reads it
    writeFile("station/forms/TCD.ntm", kForm);
    writeFile("old/TCD.ntm", {"600 3001", "608 the project's own", "923 4"});
    ESettings::defineSetting(L"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY", ESettings::TypeString,
                             {modulePath("station/forms")});
    ESettings::defineSetting(L"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY", ESettings::TypeString,
                             {modulePath("station/frames")});
    writeFile("old/PLACED.nts", kForm);
    // The plug diagram has no such second choice: its form is reported missing (the form TCD of
    // type 10 was read, and left with its report page's graphics).
    EXPECT_FALSE(importProject());
    EXPECT_EQ(countMessages(L"could not be imported"), 1);
    EXPECT_EQ(countMessages(L"The form KL.ntk could not be imported.", 4), 1);
    EXPECT_EQ(forms(), (std::vector<std::pair<std::string, int>>{{"KL", 9}, {"PLACED", 21}, {"TCD", 27}}));
    EXPECT_EQ(removedForms(), (std::vector<std::pair<std::string, int>>{{"TCD", 10}}));
    // The project's folder comes first.
    EXPECT_EQ(property(objectsOf("DMForm")[2], "18011.0")["0"], "the project's own");
    EXPECT_EQ(objectsOf("DMFrame").size(), 1u);
}

// Host form files found in another case take the name the mapping gives them.
TEST_F(FormMasterData, MappedHostFormsAreLoadedThroughTheMacroService)
{
    mapTcdToHostForms();
    writeFile("old/KL.ntk", kForm);
    writeFile("old/PLACED.nts", kForm);
    struct Case {
        const char* type10;
        const char* type27;
    } cases[] = {{"HOSTTCD.f10", "HOSTTCD.f27"}, {"hosttcd.f10", "HostTcd.F27"}};
    const char* current[] = {"HOSTTCD.f10", "HOSTTCD.f27"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type10);
        fs::rename(m_dir / "hostforms" / current[0], m_dir / "hostforms" / c.type10);
        fs::rename(m_dir / "hostforms" / current[1], m_dir / "hostforms" / c.type27);
        current[0] = c.type10;
        current[1] = c.type27;
        EHostLog::clear();
        if (m_database != DB_ID_NONE)
            EsDatabaseInterface::remove(m_database);
        fs::remove(m_dir / "new.q7p");
        ASSERT_TRUE(importProject());
        EXPECT_EQ(actions(L"IEsMacro::loadFormFile"), 2); // form types 10 and 27
        std::vector<std::pair<std::string, int>> all = forms();
        EXPECT_EQ(std::count(all.begin(), all.end(), std::make_pair(std::string("HOSTTCD"), 10)), 1);
        EXPECT_EQ(std::count(all.begin(), all.end(), std::make_pair(std::string("HOSTTCD"), 27)), 1);
    }
}

// The host forms of the mapping stand in for an old form file found in neither place; without
// them (the mapping names host forms that are not there) the missing file is an error.
TEST_F(FormMasterData, AMissingFormIsNoLossWhenTheMappingLoadedItsHostForms)
{
    mapTcdToHostForms();
    fs::remove(m_dir / "old" / "TCD.ntm");
    writeFile("old/KL.ntk", kForm);
    writeFile("old/PLACED.nts", kForm);
    EXPECT_TRUE(importProject());
    EXPECT_EQ(countMessages(L"TCD"), 0) << "neither the diagram nor its companion type is reported";
    EXPECT_EQ(actions(L"IEsMacro::loadFormFile"), 2);

    fs::remove(m_dir / "hostforms" / "HOSTTCD.f10");
    fs::remove(m_dir / "hostforms" / "HOSTTCD.f27");
    EHostLog::clear();
    if (m_database != DB_ID_NONE)
        EsDatabaseInterface::remove(m_database);
    fs::remove(m_dir / "new.q7p");
    EXPECT_FALSE(importProject());
    EXPECT_EQ(countMessages(L"The form TCD.ntm could not be imported.", 4), 1);
}

TEST_F(FormMasterData, AHostExceptionWhileLoadingSkipsTheRestOfThatForm)
{
    mapTcdToHostForms();
    Q7Faults::arm("IEsMacro::loadFormFile", Q7FaultAction::Throw);
    importProject();
    EXPECT_EQ(actions(L"IEsMacro::loadFormFile"), 0); // the first load threw, the second was not tried
    EXPECT_EQ(Q7Faults::passes("IEsMacro::loadFormFile"), 1);
    // The old form itself is read all the same (its type 10 left with its report page's graphics).
    const std::vector<std::pair<std::string, int>> all = forms();
    EXPECT_EQ(std::count(all.begin(), all.end(), std::make_pair(std::string("TCD"), 27)), 1);
    EXPECT_EQ(removedForms(), (std::vector<std::pair<std::string, int>>{{"TCD", 10}}));
}

TEST_F(FormMasterData, AFormThatCannotBeWrittenIsReported)
{
    writeFile("old/KL.ntk", kForm);
    writeFile("old/FRM.EXP", kForm);
    Q7Faults::arm("create:DMForm", Q7FaultAction::Throw, 0, -1);
    EXPECT_FALSE(importProject());
    EXPECT_EQ(countMessages(L"KL.ntk", 4), 2); // 586 for the terminal and the plug diagram
    EXPECT_EQ(objectsOf("DMFrame").size(), 1u);
}

// A form or frame file that gives no form (empty, or without a header record 600) is reported
// like one that cannot be read, and the import fails. Before, both vanished without a word.
TEST_F(FormMasterData, AFormOrFrameFileWithoutAFormIsReported)
{
    writeFile("old/KL.ntk", {});
    writeFile("old/FRM.EXP", {"no plot frame here"});
    EXPECT_FALSE(importProject());
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    // The terminal diagram's file is read for the terminal and the plug diagram.
    EXPECT_EQ(countMessages(L"The form KL.ntk could not be imported.", 4), 2);
    EXPECT_EQ(countMessages(L"The plot frame FRM.EXP could not be imported.", 4), 1);
    EXPECT_TRUE(objectsOf("DMForm").empty());
    EXPECT_TRUE(objectsOf("DMFrame").empty());
    EXPECT_EQ(objectsOf("DMPage").size(), 3u); // the pages were imported all the same
}
