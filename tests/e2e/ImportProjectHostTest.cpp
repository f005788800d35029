// q7host import-project as a user runs it: the demo project, its database file checked
// against expectations written by hand, two runs giving the same bytes, a master-data-only
// import, and an old project whose bitmap name climbs out of its folder.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ImportRun = HostRun;

std::string slurp(const fs::path& path) { return readWholeFile(path.string()); }

ImportRun runImport(const std::vector<std::string>& args, const fs::path& dir)
{
    return runQ7Host(args, (dir / "host").string());
}

// A fresh working folder per test.
fs::path workDir(const std::string& name)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("import_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path demoDir() { return fs::path(ZEF_SOURCE_DIR) / "examples" / "demo"; }

std::vector<nlohmann::json> objectsOf(const nlohmann::json& db, const std::string& cls)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : db["objects"])
        if (o["class"] == cls)
            out.push_back(o);
    return out;
}

} // namespace

TEST(ImportProjectHost, DemoProjectBecomesTheExpectedDatabase)
{
    const fs::path dir = workDir("demo");
    const fs::path target = dir / "demo.q7p";
    const ImportRun run = runImport({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string()}, dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("summary: 3 pages, 0 functions, 4 texts"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("0 fatal errors, 0 errors, 0 warnings, 0 messages"), std::string::npos) << run.out;

    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_EQ(db["database"]["kind"], "project");
    EXPECT_EQ(db["database"]["visible"], true);

    // The header of the old project on the project object.
    const auto projects = objectsOf(db, "DMProject");
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0]["properties"]["10115.0"], nlohmann::json({{"0", "Demo plant"}}));
    EXPECT_EQ(projects[0]["properties"]["10116.0"], "DEMO-001");
    EXPECT_EQ(projects[0]["properties"]["10161.0"], 1); // state 1: a normal project
    // Record 956 value 3: pages named by plant and location, then page and sub-page.
    EXPECT_EQ(projects[0]["structure"]["descriptions"]["10070"], nlohmann::json({10002, 10004, 11012, 11013}));

    // Pages: the project's plant and location stand in for pages that name none.
    const auto pages = objectsOf(db, "DMPage");
    ASSERT_EQ(pages.size(), 3u);
    const int expectedTypes[] = {17, 1, 1};
    const char* expectedTitles[] = {"Cover page", "Power supply", "Control"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i]["name"], nlohmann::json::parse("[[11012,\"" + std::to_string(i + 1) +
                                                           "\"],[1100,\"A1\"],[1200,\"L1\"]]"));
        EXPECT_EQ(pages[i]["pageType"], expectedTypes[i]);
        EXPECT_EQ(pages[i]["properties"]["11103.0"], nlohmann::json({{"0", expectedTitles[i]}}));
        EXPECT_EQ(pages[i]["properties"]["11051.0"], 2.5); // grid code 2
    }

    // Described plant and location.
    const auto locations = objectsOf(db, "DMLocation");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0]["levels"], nlohmann::json::parse("[[1100,\"A1\"]]"));
    EXPECT_EQ(locations[0]["properties"]["1002.0"], nlohmann::json({{"0", "Main plant"}}));

    // Drawings: the old lines of page 2 (one 100 mm along the top at y 260) and page 3.
    const auto lines = objectsOf(db, "DmgLine");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["owner"], pages[1]["id"]);
    EXPECT_EQ(lines[0]["start"], nlohmann::json({10.0, 260.0}));
    EXPECT_EQ(lines[0]["end"], nlohmann::json({110.0, 260.0}));
    EXPECT_EQ(lines[3]["owner"], pages[2]["id"]);
    const auto texts = objectsOf(db, "DmgText");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]["text"], nlohmann::json({{"0", "Demo project"}}));
    EXPECT_EQ(texts[3]["text"], nlohmann::json({{"0", "Start and stop"}}));

    // The bitmap is placed and copied into the project's image folder.
    ASSERT_EQ(objectsOf(db, "DmgImage").size(), 1u);
    EXPECT_EQ(slurp(dir / "demo" / "img" / "LOGO.BMP"), slurp(demoDir() / "LOGO.BMP"));

    // Device-tag separators follow the structure records (957 = 2, 958 = 2, 966 = 2).
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorInNormalDevTags"]["values"], nlohmann::json({true}));
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorAtCableDevTags"]["values"], nlohmann::json({true}));
    EXPECT_EQ(db["settings"]["ESBase.BmkSet.SetSeparatorInFluidDevTags"]["values"], nlohmann::json({false}));
}

TEST(ImportProjectHost, TwoRunsGiveTheSameBytes)
{
    const fs::path dir = workDir("twice");
    const fs::path target = dir / "demo.q7p";
    const std::vector<std::string> args = {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target",
                                           target.string()};
    ASSERT_EQ(runImport(args, dir).status, 0);
    const std::string first = slurp(target);
    fs::remove_all(dir / "demo");
    fs::remove(target);
    ASSERT_EQ(runImport(args, dir).status, 0);
    EXPECT_EQ(slurp(target), first);
    EXPECT_FALSE(first.empty());
}

TEST(ImportProjectHost, MasterDataOnlyMakesNoPages)
{
    const fs::path dir = workDir("master");
    const fs::path target = dir / "master.q7p";
    const ImportRun run = runImport(
        {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target.string(), "--master-data-only"}, dir);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_TRUE(objectsOf(db, "DMPage").empty());
    const auto projects = objectsOf(db, "DMProject");
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_EQ(projects[0]["properties"]["10902.0"], 2);
    EXPECT_EQ(db["settings"]["PageBrowserGui.TypeOfSubCounterChars"]["values"], nlohmann::json({2}));
    EXPECT_EQ(projects[0]["functionDefinitionLibraries"], nlohmann::json({"STDFCT"}));
}

TEST(ImportProjectHost, BitmapNameClimbingOutOfItsFolderIsRefused)
{
    const fs::path dir = workDir("climb");
    const fs::path project = dir / "old";
    fs::create_directories(project);
    for (const char* name : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s", "LOGO.BMP"})
        fs::copy_file(demoDir() / name, project / name);
    std::ofstream(project / "P.ZEF", std::ios::binary) << "4001 climbing\r\n"
                                                          "901 1\r\n902 1\r\n"
                                                          "850 400,400,0,0,-102,0\r\n"
                                                          "202 800,400,0,0,P..\\..\\LOGO.BMP\r\n"
                                                          "850 400,800,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n";
    const fs::path target = dir / "out" / "p.q7p";
    fs::create_directories(target.parent_path());
    const ImportRun run = runImport({"import-project", (project / "P.ZEF").string(), "--target", target.string()}, dir);
    EXPECT_NE(run.status, 0);                                    // an error was reported
    EXPECT_NE(run.err.find("..\\..\\LOGO.BMP"), std::string::npos) << run.err; // message 588 names the file
    EXPECT_FALSE(fs::exists(dir / "LOGO.BMP"));                  // nothing written outside
    EXPECT_FALSE(fs::exists(dir / "out" / "LOGO.BMP"));
    const nlohmann::json db = nlohmann::json::parse(slurp(target));
    EXPECT_EQ(objectsOf(db, "DMPage").size(), 1u);               // the rest of the import went on
    EXPECT_EQ(objectsOf(db, "DmgLine").size(), 1u);
}
