// q7host import-macro as a user runs it: the demo macro added to the imported demo project
// (its macro page, macro box, instances and variables), two runs in two folders giving the
// same bytes, a project file left as it was when the import fails, and the demo's
// schematics-generator project whose pages carry placeholder variables in both old notations.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "DatabaseJson.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("macro_host_", name); }

nlohmann::json readJson(const fs::path& file) { return nlohmann::json::parse(readWholeFile(file.string())); }

// The demo project imported, then the demo macro added to it, in the given folder (q7host runs
// there, so the target names are relative as a user would type them).
HostRun importDemoMacro(const fs::path& dir)
{
    const HostRun project = runQ7Host({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", "demo.q7p"},
                                      (dir / "p").string(), dir.string());
    EXPECT_EQ(project.status, 0) << project.err;
    return runQ7Host({"import-macro", (demoDir() / "DEMO.M1").string(), "--target", "demo.q7p", "--macro-file",
                      "macros/Motors/STARTER.M1", "--macro-dir", "macros", "--number", "12", "--type", "1"},
                     (dir / "m").string(), dir.string());
}

} // namespace

TEST(ImportMacroHost, DemoMacroBecomesAMacroPageOfTheDemoProject)
{
    const fs::path dir = workDir("demo");
    const HostRun run = importDemoMacro(dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("summary: 1 macro pages, 1 macro boxes,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("macro box VEMORA5.12 (MOTORS\\STARTER.M1, variant 0)"), std::string::npos) << run.out;
    // The page is named as the project names it (was its object id: "macro page 164").
    EXPECT_NE(run.out.find("macro page 12: macro box VEMORA5.12 "), std::string::npos) << run.out;

    const nlohmann::json db = readJson(dir / "demo.q7p");
    std::vector<nlohmann::json> macroPages;
    for (const auto& page : objectsOfClass(db, "DMPage"))
        if (page["name"] == nlohmann::json::array({nlohmann::json::array({11012, "12"})}))
            macroPages.push_back(page);
    ASSERT_EQ(macroPages.size(), 1u);
    const nlohmann::json& page = macroPages[0];
    EXPECT_EQ(page["pageType"], 1); // a logical macro
    EXPECT_EQ(page["properties"]["11051.0"], 4.0);

    const auto boxes = objectsOfClass(db, "DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    const nlohmann::json& box = boxes[0];
    EXPECT_EQ(box["owner"], page["id"]);
    EXPECT_EQ(box["properties"]["23001.0"], "MOTORS\\STARTER.M1");
    EXPECT_EQ(box["properties"]["23002.0"], "VEMORA5.12");
    EXPECT_EQ(box["properties"]["23003.0"], "STARTER.M1");
    EXPECT_EQ(box["properties"]["23004.0"], nlohmann::json({{"0", "Motor starter"}}));
    EXPECT_EQ(box["properties"]["23005.0"], "demo.q7p"); // the database by its file name
    // The head's box starts at old (400, 400): measured from the page height itself (the
    // components of a logical macro stand on the rastered height, 272 mm).
    EXPECT_EQ(box["insertionPoint"], nlohmann::json::array({10.0, 261.5}));
    std::vector<std::uint32_t> held;
    for (const auto& o : objectsOwnedBy(db, page["id"].get<std::uint32_t>()))
        if (o["class"] != "DMMacroBox")
            held.push_back(o["id"]);
    EXPECT_EQ(box["references"], nlohmann::json(held));
    // The three devices of the macro are functions placed on its page, named by their tags.
    std::vector<std::string> devices;
    for (const auto& function : objectsOfClass(db, "DMFunction"))
        if (function["owner"] == page["id"])
            devices.push_back(function["visibleName"][0]["value"].get<std::string>());
    EXPECT_EQ(devices, (std::vector<std::string>{"K1", "F1", "M1"}));

    // The bullet definition became the placeholder object of the macro page; the sign text
    // stays as written until a macro project's page is finished.
    const auto placeholders = objectsOfClass(db, "DMPlaceHolder");
    ASSERT_EQ(placeholders.size(), 1u);
    EXPECT_EQ(placeholders[0]["owner"], page["id"]);
    EXPECT_EQ(placeholders[0]["variables"], nlohmann::json::array({"Motor"}));
    bool signText = false;
    for (const auto& text : objectsOfClass(db, "DmgText"))
        if (text["owner"] == page["id"] && text["text"] == nlohmann::json({{"0", "Starter for #Motor"}}))
            signText = true;
    EXPECT_TRUE(signText);
}

TEST(ImportMacroHost, TwoRunsInTwoFoldersGiveTheSameBytes)
{
    const fs::path first = workDir("bytes1");
    const fs::path second = workDir("bytes2");
    ASSERT_EQ(importDemoMacro(first).status, 0);
    ASSERT_EQ(importDemoMacro(second).status, 0);
    EXPECT_EQ(readWholeFile((first / "demo.q7p").string()), readWholeFile((second / "demo.q7p").string()));
}

TEST(ImportMacroHost, FailedImportLeavesTheProjectFileAsItWas)
{
    const fs::path dir = workDir("failed");
    ASSERT_EQ(runQ7Host({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", "demo.q7p"},
                        (dir / "p").string(), dir.string())
                  .status,
              0);
    const std::string before = readWholeFile((dir / "demo.q7p").string());
    std::ofstream(dir / "EMPTY.M1", std::ios::binary) << "4001 no macro here\r\n602 400\r\n";
    const HostRun run = runQ7Host({"import-macro", "EMPTY.M1", "--target", "demo.q7p", "--macro-file", "EMPTY.M1"},
                                  (dir / "m").string(), dir.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the file holds no macro"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is left as it was"), std::string::npos) << run.err;
    EXPECT_EQ(readWholeFile((dir / "demo.q7p").string()), before);

    const HostRun missing = runQ7Host({"import-macro", "EMPTY.M1", "--target", "none.q7p", "--macro-file", "X.M1"},
                                      (dir / "n").string(), dir.string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.q7p does not exist"), std::string::npos) << missing.err;
}

TEST(ImportMacroHost, GeneratorPagesCarryTheirVariables)
{
    const fs::path dir = workDir("generator");
    const HostRun run = runQ7Host({"import-project", (demoDir() / "GENERATOR.ZEF").string(), "--target", "gen.q7p"},
                                  (dir / "p").string(), dir.string());
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json db = readJson(dir / "gen.q7p");
    const auto pages = objectsOfClass(db, "DMPage");
    ASSERT_EQ(pages.size(), 2u);
    const auto placeholders = objectsOfClass(db, "DMPlaceHolder");
    ASSERT_EQ(placeholders.size(), 2u);

    // Page 1, bullet notation: two definitions, two records of values, and the path text that
    // uses both variables recorded with their names.
    const nlohmann::json& bullets = placeholders[0];
    EXPECT_EQ(bullets["owner"], pages[0]["id"]);
    EXPECT_EQ(bullets["variables"], nlohmann::json::array({"Main_motor", "Pump"}));
    EXPECT_EQ(bullets["records"], nlohmann::json::parse(R"([
        {"name": "M1 P1", "values": [["Main_motor", "M1"], ["Pump", "P1"]]},
        {"name": "M2 P2", "values": [["Main_motor", "M2"], ["Pump", "P2"]]}])"));
    const auto pathTexts = objectsOfClass(db, "DMPathText");
    ASSERT_EQ(pathTexts.size(), 1u);
    ASSERT_EQ(bullets["propertyEntries"].size(), 1u);
    EXPECT_EQ(bullets["propertyEntries"][0]["object"], pathTexts[0]["id"]);
    EXPECT_EQ(bullets["propertyEntries"][0]["text"], "<Main_motor> drives <Pump>");

    // Page 2, sign notation: the texts and the page description are rewritten, every name is a
    // variable, and the page became a macro with its box.
    const nlohmann::json& signs = placeholders[1];
    EXPECT_EQ(signs["owner"], pages[1]["id"]);
    EXPECT_EQ(signs["variables"], nlohmann::json::array({"Pump", "Main switch", ""}));
    std::vector<std::string> texts;
    for (const auto& text : objectsOfClass(db, "DmgText"))
        if (text["owner"] == pages[1]["id"])
            texts.push_back(text["text"]["0"].get<std::string>());
    EXPECT_EQ(texts, (std::vector<std::string>{"<Pump>=on", "<Main switch>", "Speed <>"}));
    EXPECT_EQ(pages[1]["properties"]["11103.0"], nlohmann::json({{"0", "Pump control <Pump>"}}));
    const auto boxes = objectsOfClass(db, "DMMacroBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]["owner"], pages[1]["id"]);
    EXPECT_EQ(boxes[0]["properties"]["23001.0"], "PUMPCTL.Q7M");
    EXPECT_EQ(boxes[0]["references"].back(), signs["id"]);
}
