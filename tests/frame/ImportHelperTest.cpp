// The import utilities: the user's symbol conversion assignment, "PRJ_DATA.ASC", master-data
// paths, page-variable names, project visibility and the automatic norm conversion.

#include "ParamTestSupport.h"

#include "frame/ZefImportHelper.h"
#include "frame/ZefSettings.h"
#include "frame/ZefProjektParam.h"

#include <objhandles/DMHandleBase.h>
#include <projmodel/DMProject.h>
#include <projstore/EsFileNameUtility.h>
#include <sysio/EFile.h>

#include <filesystem>

using namespace paramtest;

namespace {

const wchar_t* const kEntries = L"USER.V5ZefImport.SymbolConversionAssignment.Entries";

std::string fixtureDir(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/params/" + name; }

std::vector<std::string> storedEntries()
{
    std::vector<std::string> out;
    for (int i = 0; i < ESettings::getCountOfValues(kEntries); ++i)
        out.push_back(ESettings::getStringSetting(kEntries, i).toUtf8());
    return out;
}

class ImportHelperTest : public ParamTestBase {
protected:
    void TearDown() override
    {
        ZefSettings::clearProjectSettings();
        ParamTestBase::TearDown();
    }
};

TEST_F(ImportHelperTest, SymbolConversionTableRoundTrip)
{
    // A stored table of three entries, the last one of an origin the user then removes.
    defineGlobal(kEntries, 7, {},
                 {L"C:\\OLD\\A.ASC;lib\\A.q7s;1;;0", L"C:\\OLD\\B.ASC;lib\\B.q7s;0;lib\\B2.q7s;1",
                  L"C:\\OLD\\GONE.ASC;lib\\G.q7s;1;;1"});
    std::map<EString, EString> databases, second;
    std::map<EString, bool> firstFlags, secondFlags;
    ZefImportHelper::getSymbolConversionTable(databases, second, firstFlags, secondFlags);
    ASSERT_EQ(databases.size(), 3u);
    EXPECT_EQ(std::wstring(second[L"C:\\OLD\\B.ASC"]), L"lib\\B2.q7s");
    EXPECT_TRUE(secondFlags[L"C:\\OLD\\B.ASC"]);
    EXPECT_TRUE(firstFlags[L"C:\\OLD\\A.ASC"]);

    databases.erase(L"C:\\OLD\\GONE.ASC");
    databases[L"C:\\OLD\\A.ASC"] = L"lib\\A1.q7s";
    ZefImportHelper::saveSymbolFileTable(databases, second, firstFlags, secondFlags);
    // Before: the third value stayed and brought the removed origin back.
    EXPECT_EQ(storedEntries(), (std::vector<std::string>{"C:\\OLD\\A.ASC;lib\\A1.q7s;1;;0",
                                                         "C:\\OLD\\B.ASC;lib\\B.q7s;0;lib\\B2.q7s;1", ""}));

    std::map<EString, EString> readBack, readSecond;
    std::map<EString, bool> readFirstFlags, readSecondFlags;
    ZefImportHelper::getSymbolConversionTable(readBack, readSecond, readFirstFlags, readSecondFlags);
    EXPECT_EQ(readBack, databases);
    EXPECT_EQ(readFirstFlags, (std::map<EString, bool>{{L"C:\\OLD\\A.ASC", true}, {L"C:\\OLD\\B.ASC", false}}));
}

TEST_F(ImportHelperTest, ShortEntriesChangingAndDeleting)
{
    defineGlobal(kEntries, 7, {}, {L"C:\\OLD\\A.ASC;lib\\A.q7s;1", L"", L"C:\\OLD\\C.ASC;lib\\C.q7s;0;x;1"});
    std::map<EString, EString> databases, second;
    std::map<EString, bool> firstFlags, secondFlags;
    ZefImportHelper::getSymbolConversionTable(databases, second, firstFlags, secondFlags);
    EXPECT_EQ(databases.size(), 2u);
    EXPECT_EQ(std::wstring(second[L"C:\\OLD\\A.ASC"]), L"");
    EXPECT_FALSE(secondFlags[L"C:\\OLD\\A.ASC"]);

    // A lookup by the symbol file: directory + "\" + name is the origin.
    EString database;
    bool first = false, secondFlag = true;
    EXPECT_TRUE(ZefImportHelper::getSymbolDatabasePath(database, first, secondFlag, L"A.ASC", L"C:\\OLD", L""));
    EXPECT_EQ(std::wstring(database), L"lib\\A.q7s");
    EXPECT_TRUE(first);
    EXPECT_FALSE(secondFlag);
    EString dir, name;
    EXPECT_TRUE(ZefImportHelper::getSymbolDatabasePath(dir, name, first, secondFlag, L"C:\\OLD\\C.ASC"));
    EXPECT_EQ(std::wstring(dir), L"lib");
    EXPECT_EQ(std::wstring(name), L"C");
    database = L"keep";
    EXPECT_FALSE(ZefImportHelper::getSymbolDatabasePath(database, first, secondFlag, L"X.ASC", L"C:\\OLD", L""));
    EXPECT_EQ(std::wstring(database), L"keep");

    ZefImportHelper::changeSymbolFileTable({{L"C:\\OLD\\B.ASC", L"lib\\B.q7s"}}, {}, {{L"C:\\OLD\\B.ASC", true}}, {});
    EXPECT_EQ(storedEntries(),
              (std::vector<std::string>{"C:\\OLD\\A.ASC;lib\\A.q7s;1;;0", "C:\\OLD\\B.ASC;lib\\B.q7s;1;;0",
                                        "C:\\OLD\\C.ASC;lib\\C.q7s;0;x;1"}));
    ZefImportHelper::deleteSymbolFileTable();
    EXPECT_EQ(storedEntries(), (std::vector<std::string>{"", "", ""}));
}

// A project data file that is there but cannot be read (a folder, a read error) or holds no line
// of its kind (emptied, binary bytes) is an error naming the file and the reason (before: the
// first two were shown with the answer 0 or a host error code, the others read as a file without
// symbol files, without a word); a missing one is not reported.
TEST_F(ImportHelperTest, SymbolFilesOfAnOldProject)
{
    const std::string folder = makeDir();
    std::filesystem::create_directories(folder + "/PRJ_DATA.ASC");
    const std::string empty = makeDir();
    writeFile(empty, "PRJ_DATA.ASC", "");
    const std::string binary = makeDir();
    writeFile(binary, "PRJ_DATA.ASC", std::string("PROJEKT:\0\x01\r\n", 12));
    const std::string broken = makeDir();
    writeFile(broken, "PRJ_DATA.ASC", "PROJEKT:DEMO\r\nSYMBOL:1\r\nC:\\A.ASC\r\n");
    struct Row {
        std::string dir;
        int readsBeforeFailure; // -1: no read error
        unsigned answer;
        std::vector<std::string> paths;
        std::wstring told; // the error, empty for none
    } rows[] = {
        {fixtureDir("prjdata-short"), -1, 0, {"C:\\VEMORA4\\SYM\\ELEKTRO.ASC", "C:\\VEMORA4\\SYM\\FLUID.ASC"}, L""},
        {fixtureDir("prjdata-nosymbol"), -1, 0, {}, L""},
        {makeDir(), -1, 2, {}, L""},
        {folder, -1, 1, {}, numbered(1033, wide(folder) + L"\\PRJ_DATA.ASC", L"it is a folder")},
        {empty, -1, 1, {}, numbered(1034, wide(empty) + L"\\PRJ_DATA.ASC")},
        {binary, -1, 1, {}, numbered(1034, wide(binary) + L"\\PRJ_DATA.ASC")},
        {broken, 2, 1, {}, numbered(1033, wide(broken) + L"\\PRJ_DATA.ASC", numbered(1035, L"3"))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dir);
        resetHost();
        std::vector<EString> paths;
        EFile::injectReadFailureAfter(r.readsBeforeFailure);
        EXPECT_EQ(ZefImportHelper::m_readSymbolFilePaths(wide(r.dir), paths), r.answer);
        EFile::injectReadFailureAfter(-1);
        std::vector<std::string> got;
        for (const EString& p : paths)
            got.push_back(p.toUtf8());
        EXPECT_EQ(got, r.paths);
        EXPECT_EQ(ZefErrorManager::getInstance()->hasErrors(), !r.told.empty());
        if (!r.told.empty()) {
            EXPECT_TRUE(hasMessage(r.told)) << EString(r.told).toUtf8();
        }
    }
    AfInterfaceManager::getInstance()->setAvailable(L"V5LanguageTool", false);
    std::vector<EString> paths;
    EXPECT_EQ(ZefImportHelper::m_readSymbolFilePaths(wide(fixtureDir("prjdata-short")), paths), 0u);
    EXPECT_TRUE(paths.empty());
}

// The list of symbol files is an old text file too: an end-of-file mark that only line ends follow
// ends it, one before more data is told and left out, and a last line without its line end is told.
TEST_F(ImportHelperTest, SymbolFileListEndsAsEveryOldTextFile)
{
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> paths;
        std::vector<std::wstring> told;
    } rows[] = {
        {"a mark glued to the last path", "PROJEKT:DEMO\r\nSYMBOL:1\r\nC:\\A.ASC\x1a", {"C:\\A.ASC"}, {}},
        {"a mark on a line of its own", "SYMBOL:2\r\nC:\\A.ASC\r\n\x1a\r\n", {"C:\\A.ASC"}, {}},
        {"a mark before more paths",
         "SYMBOL:2\r\nC:\\A.ASC\r\n\x1a\r\nC:\\B.ASC\r\n",
         {"C:\\A.ASC", "C:\\B.ASC"},
         {numbered(1105, L"PRJ_DATA", L"3")}},
        {"a last path without its line end", "SYMBOL:1\r\nC:\\A.A", {"C:\\A.A"}, {numbered(1104, L"PRJ_DATA", L"2")}},
        {"a last path ended by a CR alone", "SYMBOL:1\r\nC:\\A.ASC\r", {"C:\\A.ASC"}, {}},
        {"a last path ended by a CR and a mark", "SYMBOL:1\r\nC:\\A.ASC\r\x1a", {"C:\\A.ASC"}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        resetHost();
        const std::string dir = makeDir();
        writeFile(dir, "PRJ_DATA.ASC", r.bytes);
        std::vector<EString> paths;
        EXPECT_EQ(ZefImportHelper::m_readSymbolFilePaths(wide(dir), paths), 0u);
        std::vector<std::string> got;
        for (const EString& p : paths)
            got.push_back(p.toUtf8());
        EXPECT_EQ(got, r.paths);
        EXPECT_EQ(messages(), r.told);
        EXPECT_FALSE(ZefErrorManager::getInstance()->hasErrors());
    }
}

TEST_F(ImportHelperTest, PageVariableNames)
{
    const std::string dir = makeDir();
    writeFile(dir, "projekt.v5s", "1200 4001\r\n1670 SEITE\r\n1776 ANLAGE\r\n1803 ORT\r\n");
    ZefSettings::readProjectSettings(wide(dir));
    const std::pair<wchar_t, const char*> rows[] = {{22, "ANLAGE"}, {7, "SEITE"}, {5, "ORT"},
                                                    {1, ""},        {2, ""},      {0, ""}};
    for (const auto& r : rows)
        EXPECT_EQ(ZefImportHelper::getVDPVariableName(r.first).toUtf8(), r.second) << int(r.first);
}

TEST_F(ImportHelperTest, SymbolLibraryFilesAndMasterDataPaths)
{
    const EString extension = EsFileNameUtility::getDotExtension(2);
    EXPECT_TRUE(ZefImportHelper::isValidSymbolDB(EFileName(L"C:\\LIB\\MY" + extension.upper())));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(ZefImportHelper::isValidSymbolDB(EFileName(L"C:\\LIB\\MY")));
    EXPECT_TRUE(hasMessage(numbered(1004, L"C:\\LIB\\MY")));

    defineGlobal(L"USER.TrDMProject.Masterdata.Pathnames.Frames", 7, {}, {L"$(VEMORA)\\frames"});
    EString path;
    ZefImportHelper::GetBasePath(path, 4);
    EXPECT_EQ(path.toUtf8(), "C:\\Q7\\frames");
    ZefImportHelper::GetBasePath(path, 7);
    EXPECT_EQ(path.toUtf8(), "C:\\Q7");
}

// (Hiding a project while the project import fills it is shown through the import, in the
// end-to-end tests of the import interface.)
TEST_F(ImportHelperTest, NormConversionOfAProject)
{
    const DbDatabaseId db = newProject();
    Q7Store::instance().createObject(db, "DMProject");
    const ProjectHandle project = DMProject::getProject(db);
    ZefImportHelper::doAutomaticNormConversion(project, L"IEC", nullptr, L"converting");
    ASSERT_EQ(XCSProjectTransformState::calls().size(), 1u);
    EXPECT_EQ(XCSProjectTransformState::calls()[0].project, project.getDbObjectId());
    EXPECT_EQ(XCSProjectTransformState::calls()[0].schemeName.toUtf8(), "IEC");
    EXPECT_EQ(XCSProjectTransformState::calls()[0].text.toUtf8(), "converting");

    // No project, or no conversion service: nothing is asked.
    ZefImportHelper::doAutomaticNormConversion(DMProject::getProject(db + 100), L"IEC", nullptr, L"");
    AfInterfaceManager::getInstance()->setAvailable(L"IXCSProjectTransform", false);
    ZefImportHelper::doAutomaticNormConversion(project, L"IEC", nullptr, L"");
    EXPECT_EQ(XCSProjectTransformState::calls().size(), 1u);
}

} // namespace
