// Report pages of an old project through the project import: the analyse pass tells terminal
// from plug reports by the strips their placeholder texts name, the page import describes each
// report page, and the finishing turns groups of them into evaluation blocks (the last group in
// finishing pass [5]); forms placed on pages get a block of their own.

#include "FormTestSupport.h"

#include <fillinlogic/XEsPlaceHolderManager.h>

namespace {

// Page 1 defines the terminal strip X1 and the plug strip X5; pages 2 to 4 are terminal
// diagrams (old page type 3) of X1, X1 and X5; page 5 a schematic; pages 6 and 7 connection
// lists (old type 23).
const std::vector<std::string> kProject = {
    "4001 reports",
    "901 1",
    "902 1",
    "850 400,400,0,0,-91,0",
    "853 X1",
    "850 800,400,0,0,-92,0",
    "853 X5",
    "901 2",
    "902 3",
    "910 KL",
    "924 OG:terminals",
    "850 400,400,0,0,-1404,0",
    "-1404 0,3,0,0,X1",
    "901 3",
    "902 3",
    "910 KL",
    "924 OG:terminals",
    "850 400,400,0,0,-1404,0",
    "-1404 0,3,0,0,X1",
    "901 4",
    "902 3",
    "910 KL",
    "924 OG:plugs",
    "850 400,400,0,0,-1404,0",
    "-1404 0,3,0,0,X5",
    "901 5",
    "902 1",
    "850 400,400,0,0,-76,0",
    "102 400,0,1,1,0,0",
    "901 6",
    "902 23",
    "924 K1",
    "901 7",
    "902 23",
    "924 K1",
};

} // namespace

class ReportPageImport : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        fs::create_directories(m_dir / "old");
        writeFile("old/projekt.v5s", {"1200 5700"});
        // The form the terminal diagrams name (a header only), so that no form is missing.
        writeFile("old/KL.ntk", {"600 3001"});
        for (const char* file : {"KABEL.KLB", "STECKER.KLS"})
            fs::copy_file(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / file, m_dir / "old" / file);
        XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
        mapping->clear();
        for (int kind : {9, 28})
            mapping->addRow(static_cast<std::uint8_t>(kind), 404, {DMRelationDescr(0, 0), EPropDescr(20010, 0), 1, 0});
    }
    void TearDown() override
    {
        XEsPlaceHolderManager::getInstance()->reset();
        FormTest::TearDown();
    }

    // Imports the old project into a new database file of that name (a second import of a test
    // writes a file of its own: the import does not overwrite an existing project).
    bool importProject(const std::vector<std::string>& lines, const std::string& target = "new.q7p")
    {
        writeFile("old/P.ZEF", lines);
        if (m_database != DB_ID_NONE)
            EsDatabaseInterface::remove(m_database);
        m_database = DB_ID_NONE;
        zefimportprojectdata request;
        request.sourceFile = modulePath("old/P.ZEF");
        request.displayName = request.sourceFile;
        request.targetFile = modulePath(target);
        const bool result = m_import->importProject(request);
        m_database = EsDatabaseInterface::getId(request.targetFile);
        return result;
    }
};

TEST_F(ReportPageImport, ReportPagesBecomeEvaluationBlocksGroupByGroup)
{
    ASSERT_TRUE(importProject(kProject));
    const std::vector<nlohmann::json> pages = objectsOf("DMPage");
    ASSERT_EQ(pages.size(), 7u);
    // The diagram of the plug strip X5 is a plug diagram.
    EXPECT_EQ(pages[1]["pageType"], 9);
    EXPECT_EQ(pages[2]["pageType"], 9);
    EXPECT_EQ(pages[3]["pageType"], 28);
    EXPECT_EQ(pages[5]["pageType"], 19);

    // Pages 2 and 3 share a group; page 4 has one of its own; the schematic pages have none;
    // the two connection lists share one, flushed at the end of the project.
    const std::vector<nlohmann::json> blocks = objectsOf("DMEvaluationBlock");
    ASSERT_EQ(blocks.size(), 5u);
    const auto id = [&pages](int i) { return pages[static_cast<std::size_t>(i)]["id"]; };
    EXPECT_EQ(blocks[0]["owner"], id(1));
    EXPECT_EQ(blocks[1]["owner"], id(2));
    EXPECT_EQ(blocks[0]["pages"], nlohmann::json::array({id(1), id(2)}));
    EXPECT_EQ(blocks[0]["deviceTag"], "X1");
    EXPECT_EQ(blocks[0]["form"], "KL");
    EXPECT_EQ(blocks[0]["hierarchyFilter"], "20033,OG;");
    EXPECT_EQ(blocks[0]["kindOfOutput"], 16);
    EXPECT_EQ(blocks[2]["owner"], id(3));
    EXPECT_EQ(blocks[2]["type"], 28);
    EXPECT_EQ(blocks[2]["deviceTag"], "X5");
    EXPECT_EQ(blocks[3]["pages"], nlohmann::json::array({id(5), id(6)}));
    EXPECT_EQ(blocks[3]["type"], 19);
    EXPECT_EQ(blocks[3]["filterSchemaName"], "Cooling");
    // The report generator's log took the first block of the connection lists.
    int logged = 0;
    for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Action))
        logged += e.text == L"IXFgFormGeneratorLog::logBlock";
    EXPECT_EQ(logged, 1);
}

TEST_F(ReportPageImport, AStripNamedByAStripRecordDecidesThePageType)
{
    // The strip X7 is a plug by its record 360017 (value 2).
    std::vector<std::string> lines = {"4001 reports", "901 1", "902 1", "850 400,400,0,0,-999,0",  "853 X7",
                                      "360017 2",     "901 2", "902 5", "850 400,400,0,0,-1404,0", "-1404 0,3,0,0,X7"};
    ASSERT_TRUE(importProject(lines));
    // A terminal connection diagram (old type 5) of a plug is a plug connection diagram; its key
    // is -1900, so the strip text of -1404 does not count: the type stays.
    EXPECT_EQ(objectsOf("DMPage")[1]["pageType"], 10);
    lines[8] = "850 400,400,0,0,-1900,0";
    lines[9] = "-1900 0,3,0,0,X7";
    ASSERT_TRUE(importProject(lines, "second.q7p"));
    EXPECT_EQ(objectsOf("DMPage")[1]["pageType"], 27);
}

TEST_F(ReportPageImport, AStripTagIsTakenAsTheDeviceWillHoldIt)
{
    // The strip record carries an open "?" at its end; the device holds it as X7?A, and the
    // report page names the strip that way.
    const std::vector<std::string> lines = {"4001 reports",      "901 1", "902 1", "850 400,400,0,0,-92,0",
                                            "853 X7A?",          "901 2", "902 5", "850 400,400,0,0,-1900,0",
                                            "-1900 0,3,0,0,X7?A"};
    ASSERT_TRUE(importProject(lines));
    EXPECT_EQ(objectsOf("DMPage")[1]["pageType"], 27);
}

TEST_F(ReportPageImport, APlacedFormGetsABlockOfItsOwn)
{
    const std::vector<std::string> lines = {
        "4001 placed", "901 1", "902 1", "850 400,400,0,0,-104,0", "853 =A1+L1-K1", "204 0,0,0,0,0,PANEL.ntc"};
    writeFile("old/PANEL.ntc", {"600 3001"});
    ASSERT_TRUE(importProject(lines));
    const std::vector<nlohmann::json> references = objectsOf("DMGroupReference");
    ASSERT_EQ(references.size(), 1u);
    const std::vector<nlohmann::json> blocks = objectsOf("DMEvaluationBlock");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]["owner"], references[0]["id"]);
    EXPECT_EQ(blocks[0]["type"], 29);
    EXPECT_EQ(blocks[0]["form"], "PANEL");
    EXPECT_EQ(blocks[0]["pages"], nlohmann::json::array({objectsOf("DMPage")[0]["id"]}));
    EXPECT_EQ(blocks[0]["useFormForUpdate"], true);
}

// A form placed on a page moves so that its placeholder text lies on the page's text of the same
// property. A page without a scale record (912) draws at full size, so the form's box is taken
// unscaled: the reference lies where the form's upper-left corner falls when its text covers
// the page's text. Before, the factor 0 shrank the form's box and text to a point, and the form
// was put with its corner on the page's text.
TEST_F(ReportPageImport, APlacedFormOnAPageWithoutScaleKeepsItsSize)
{
    XEsPlaceHolderManager* mapping = XEsPlaceHolderManager::getInstance();
    const XEsPlaceHolderMapping deviceTag = {DMRelationDescr(0, 0), EPropDescr(20010, 0), 1, 0};
    for (int kind : {7, 29}) // the mounting-layout page and the placed form
        mapping->addRow(static_cast<std::uint8_t>(kind), 404, deviceTag);
    // The form: a line from (10, 200) to (110, 200) and its text at (20, 160), in mm.
    writeFile("old/PANEL.ntc", {"600 3001", "923 4", "850 400,400,0,0,-76,0", "102 4000,0,1,1,0,0",
                                "850 800,2000,0,0,-1404,0", "-1404 0,3,0,0,Tag"});
    const std::vector<std::string> lines = {"4001 placed",
                                            "901 1",
                                            "902 2",
                                            "850 4000,2000,0,0,-104,0",
                                            "853 =A1+L1-K1",
                                            "204 0,0,0,0,0,PANEL.ntc",
                                            "850 6000,4000,0,0,-1404,0",
                                            "-1404 0,3,0,0,-K1"};
    ASSERT_TRUE(importProject(lines));

    nlohmann::json form, formText, pageText;
    for (const nlohmann::json& f : objectsOf("DMForm"))
        if (property(f, "18000.0") == "PANEL" && f["documentType"] == 29)
            form = f;
    ASSERT_FALSE(form.is_null());
    const nlohmann::json page = only("DMPage");
    for (const nlohmann::json& t : objectsOf("DMPlaceHolderText")) {
        if (t["owner"] == form["id"])
            formText = t;
        else if (t["owner"] == page["id"])
            pageText = t;
    }
    ASSERT_FALSE(formText.is_null());
    ASSERT_FALSE(pageText.is_null());
    EXPECT_EQ(formText["location"], nlohmann::json::array({20.0, 160.0}));
    // The form's box spans its line and its text: upper-left (10, 200), 40 mm above and 10 mm
    // left of its text.
    const double x = pageText["location"][0].get<double>() - 10.0;
    const double y = pageText["location"][1].get<double>() + 40.0;
    const nlohmann::json reference = only("DMGroupReference");
    EXPECT_EQ(reference["location"], nlohmann::json::array({x, y}));
}
