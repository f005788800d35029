// Forms and plot frames through q7host as a user runs it: the demo project's frame and form
// as master data and its terminal diagram as an evaluation block, the form operations on their
// own (a new database and an existing one, two runs giving the same bytes), the frame operation
// with an old project's frame data, and the form types of a file.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("forms_", name); }

nlohmann::json readDatabase(const fs::path& file) { return nlohmann::json::parse(readWholeFile(file.string())); }

} // namespace

TEST(FormsHost, DemoProjectBringsItsFrameAndFormAndPlacesTheFrame)
{
    const fs::path dir = workDir("demo");
    const fs::path target = dir / "demo.q7p";
    const HostRun run = runQ7Host({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string()},
                                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const nlohmann::json db = readDatabase(target);

    const std::vector<nlohmann::json> frames = objectsOfClass(db, "DMFrame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["properties"]["18000.0"], "DEMOFRM");
    // The frame record of the demo's projekt.v5s: a first column of 20 mm, then 40 mm, ten
    // columns in force.
    EXPECT_EQ(frames[0]["columnWidths"].size(), 10u);
    EXPECT_EQ(frames[0]["columnWidths"][0], 20.0);

    // The cable-layout form; the terminal diagram's form, read once for each type its file
    // serves; the forms the plug and the terminal strip name; the copy of the cable-layout form
    // that the cable-layout page became.
    const std::vector<nlohmann::json> forms = objectsOfClass(db, "DMForm");
    ASSERT_EQ(forms.size(), 6u);
    EXPECT_EQ(forms[0]["properties"]["18000.0"], "DEMOKAB");
    EXPECT_EQ(forms[0]["documentType"], 4);
    EXPECT_EQ(forms[1]["properties"]["18000.0"], "DEMOKL");
    EXPECT_EQ(forms[1]["documentType"], 9);
    EXPECT_EQ(forms[2]["documentType"], 28);
    EXPECT_EQ(forms[1]["properties"]["13019.0"], "P18041.1;F2=1;");
    EXPECT_EQ(forms[3]["properties"]["18000.0"], "Service socket");
    EXPECT_EQ(forms[3]["documentType"], 28);
    EXPECT_EQ(forms[4]["properties"]["18000.0"], "Supply terminals");
    EXPECT_EQ(forms[4]["documentType"], 9);
    EXPECT_EQ(forms[5]["properties"]["18000.0"], "W1");
    EXPECT_EQ(forms[5]["documentType"], 4);

    // Every schematic and report page names the frame; the terminal diagram names its form, the
    // cable-layout page the copy of its form.
    const std::vector<nlohmann::json> pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 9u);
    EXPECT_FALSE(pages[0]["properties"].contains("11117.0"));
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i]["properties"]["11117.0"], "DEMOFRM") << i;
    EXPECT_EQ(pages[4]["properties"]["11015.0"], "DEMOKL");
    EXPECT_EQ(pages[7]["properties"]["11015.0"], "W1");

    // The terminal diagram and the cable layout are report pages of the old generation: an
    // evaluation block lets the host regenerate each. The drawn pages (cover page and
    // schematics) get none.
    const std::vector<nlohmann::json> blocks = objectsOfClass(db, "DMEvaluationBlock");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0]["owner"], pages[4]["id"]);
    EXPECT_EQ(blocks[0]["pages"], nlohmann::json::array({pages[4]["id"]}));
    EXPECT_EQ(blocks[0]["type"], 9);
    EXPECT_EQ(blocks[0]["form"], "DEMOKL");
    EXPECT_EQ(blocks[0]["deviceTag"], "X1");
    EXPECT_EQ(blocks[0]["hierarchyFilter"], "20033,X1;"); // the output group of its report data
    EXPECT_EQ(blocks[0]["kindOfOutput"], 16);
    EXPECT_EQ(blocks[1]["owner"], pages[7]["id"]);
    EXPECT_EQ(blocks[1]["type"], 4);
    EXPECT_EQ(blocks[1]["deviceTag"], "W1");
    EXPECT_EQ(db["settings"]["FormGeneratorGui.KqfForm_TERMINALDIAGRAM.KindOfOutput"]["values"],
              nlohmann::json::array({16}));
}

TEST(FormsHost, ImportFormIntoANewAndAnExistingDatabase)
{
    const fs::path dir = workDir("importform");
    const std::string form = (demoDir() / "DEMOKL.NTK").string();
    const std::string target = (dir / "a.q7p").string();
    const HostRun first = runQ7Host({"import-form", form, "--target", target}, (dir / "h1").string());
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    // A second run into a new database of the same file gives the same bytes.
    const std::string firstBytes = readWholeFile(target);
    fs::remove(target);
    const HostRun second = runQ7Host({"import-form", form, "--target", target}, (dir / "h2").string());
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(readWholeFile(target), firstBytes);

    const nlohmann::json db = readDatabase(dir / "a.q7p");
    ASSERT_EQ(objectsOfClass(db, "DMForm").size(), 1u);
    EXPECT_EQ(objectsOfClass(db, "DMForm")[0]["documentType"], 9);
    EXPECT_EQ(objectsOfClass(db, "DMForm")[0]["properties"]["13029.0"], 4);

    // The same file with settings and another type into the existing database: it is extended.
    const HostRun third =
        runQ7Host({"import-form", form, "--target", (dir / "a.q7p").string(), "--type", "28", "--settings", "7,3"},
                  (dir / "h3").string());
    ASSERT_EQ(third.status, 0) << third.err;
    const std::vector<nlohmann::json> forms = objectsOfClass(readDatabase(dir / "a.q7p"), "DMForm");
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[1]["documentType"], 28);
    EXPECT_EQ(forms[1]["properties"]["13029.0"], 7);
    EXPECT_EQ(forms[1]["properties"]["13027.0"], 3);
}

TEST(FormsHost, ImportFrameWithTheFrameDataOfAnOldProject)
{
    const fs::path dir = workDir("importframe");
    const fs::path target = dir / "frames.q7p";
    const HostRun run =
        runQ7Host({"import-form-with-frame", (demoDir() / "DEMOFRM.EXP").string(), "--target", target.string(),
                   "--scale", "2", "--frame-value", "0", "--frame-data-from", demoDir().string()},
                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<nlohmann::json> frames = objectsOfClass(readDatabase(target), "DMFrame");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["columnWidths"].size(), 10u);
    EXPECT_EQ(frames[0]["properties"]["12061.0"], 2.0); // the scale of the request
}

TEST(FormsHost, FormTypesOfAFile)
{
    const fs::path dir = workDir("types");
    const struct {
        std::string file;
        const char* out;
    } cases[] = {{(demoDir() / "DEMOKL.NTK").string(), "form types: 2\ntype: 9\ntype: 28\n"},
                 {"X.ntv", "form types: 1\ntype: 19\n"},
                 {"X.txt", "form types: 0\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const HostRun run = runQ7Host({"form-types", c.file}, (dir / "host").string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

// A form file that is not there is refused before anything runs (before, the import ran and
// answered false).
TEST(FormsHost, AMissingFormFileIsRefusedBeforeTheImport)
{
    const fs::path dir = workDir("missing");
    const HostRun run = runQ7Host({"import-form", (dir / "NONE.ntk").string(), "--target", (dir / "x.q7p").string()},
                                  (dir / "host").string());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("the form file " + (dir / "NONE.ntk").string() + " does not exist"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(dir / "x.q7p"));
}

// A list form (kinds 22 and 30) shows the device tag of each row by its text -1601; the form
// also gets a copy of that placeholder text that shows the designation (31011) of the row's
// object, at the same place. Before, the copy was never made.
TEST(FormsHost, TheRowTextOfAListFormGetsADesignationCopy)
{
    const fs::path dir = workDir("rowtext");
    for (const char* name : {"LIST.nto", "LIST.ntu"}) {
        SCOPED_TRACE(name);
        const fs::path form = dir / name;
        {
            std::ofstream out(form, std::ios::binary);
            out << "600 3001\r\n923 4\r\n850 400,2000,0,0,-1601,0\r\n-1601 0,3,0,0,-K1\r\n";
        }
        const fs::path target = dir / (std::string(name) + ".q7p");
        const HostRun run =
            runQ7Host({"import-form", form.string(), "--target", target.string()}, (dir / "host").string());
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const nlohmann::json db = readDatabase(target);
        const std::vector<nlohmann::json> forms = objectsOfClass(db, "DMForm");
        ASSERT_EQ(forms.size(), 1u);
        const std::vector<nlohmann::json> texts = objectsOfClass(db, "DMPlaceHolderText");
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]["propDescr"], nlohmann::json::array({20010, 0}));
        EXPECT_EQ(texts[1]["propDescr"], nlohmann::json::array({31011, 0}));
        for (const nlohmann::json& text : texts) {
            EXPECT_EQ(text["owner"], forms[0]["id"]);
            EXPECT_EQ(text["relation"], texts[0]["relation"]);
            EXPECT_EQ(text["location"], texts[0]["location"]);
            EXPECT_EQ(text["text"], texts[0]["text"]);
        }
    }
}

// A file that is no form (empty, or without a header record 600) is a failed import that names
// the file. Before, q7host reported success.
TEST(FormsHost, AFileWithoutAFormFailsTheImport)
{
    const fs::path dir = workDir("noform");
    const fs::path form = dir / "EMPTY.ntk";
    std::ofstream(form, std::ios::binary) << "";
    const fs::path target = dir / "x.q7p";
    const HostRun run = runQ7Host({"import-form", form.string(), "--target", target.string()}, (dir / "host").string());
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("EMPTY.ntk: the file holds no form or plot frame"), std::string::npos) << run.err;
}
