// Finishing steps that depend on what the host answers, through q7host as a user runs it: PLC
// points paired with their PLC card points (the card points' placement type), the wire
// numbering of a fluid-power project in its own schemes, and the function definition a device
// drawn as a box takes from the article of its main function in the parts database.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir(const std::string& name) { return freshWorkDir("answers_", name); }

fs::path fixture(const std::string& project)
{
    return fs::path(ZEF_SOURCE_DIR) / "tests" / "fixtures" / "project" / project;
}

std::vector<nlohmann::json> functionsOf(const nlohmann::json& db) { return objectsOfClass(db, "DMFunction"); }

std::string text(const nlohmann::json& object, const std::string& key)
{
    const auto& properties = object["properties"];
    return properties.contains(key) && properties[key].is_string() ? properties[key].get<std::string>() : std::string();
}

std::vector<nlohmann::json> logLines(const fs::path& file)
{
    std::vector<nlohmann::json> out;
    std::istringstream lines(readWholeFile(file.string()));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            out.push_back(nlohmann::json::parse(line));
    return out;
}

} // namespace

// A PLC point takes the designation and text 20406 of the PLC card point of its address (same
// function definition and addresses); points of groups 2 and 4 then drop their addresses
// (20400, 20407), card points too, also a card point alone under its address. A card point
// keeps the designation its card text gave it; a PLC point without one keeps its address.
// (Before, the host answered every function as placement type 1: no pair was ever found, and
// of a PLC point and its card point only the later one was finished.)
TEST(FinishHostAnswersHost, PlcPointsArePairedWithTheirCardPoints)
{
    const fs::path dir = workDir("plc");
    const HostRun run =
        runQ7Host({"import-project", (fixture("plc") / "P.ZEF").string(), "--target", (dir / "p.q7p").string()},
                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find(", 2 connections paired, "), std::string::npos) << run.out;
    const std::vector<nlohmann::json> functions =
        functionsOf(nlohmann::json::parse(readWholeFile((dir / "p.q7p").string())));

    struct Case {
        const char* name;
        const char* tag;
        int placement; // 3 for card points
        const char* designation;
        const char* cardText; // 20406
        const char* address;  // 20400 and 20407, "" when dropped
    };
    // In the order of the exchange file.
    const Case cases[] = {
        {"card point I0.0, group 1", "300.1.2", 3, "0", "DI", "I0.0"},
        {"card point Q0.0, group 2", "300.2.1", 3, "1", "DQ", ""},
        {"card point Q0.1 alone, group 4", "300.4.2", 3, "2", "AQ", ""},
        {"PLC point I0.0", "300.1.2", 1, "0", "DI", "I0.0"},
        {"PLC point Q0.0", "300.2.1", 1, "1", "DQ", ""},
        {"PLC point I1.0 without card point", "300.1.2", 1, "I1.0", "", "I1.0"},
    };
    ASSERT_EQ(functions.size(), std::size(cases));
    for (size_t i = 0; i < functions.size(); ++i) {
        const Case& c = cases[i];
        const nlohmann::json& f = functions[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f["fctDefTag"], c.tag);
        EXPECT_EQ(f["manualPlacementType"], c.placement);
        EXPECT_EQ(f["connPointDesignations"], nlohmann::json::array({c.designation}));
        EXPECT_EQ(text(f, "20406.0"), c.cardText);
        EXPECT_EQ(text(f, "20400.0"), c.address);
        EXPECT_EQ(text(f, "20407.0"), c.address);
    }
    fs::remove_all(dir);
}

// A fluid-power project numbers its wires in its four fluid-power schemes, each the project's
// scheme while it runs: the one its parameters made (1900, hydraulics) and the three they did
// not make. (Before, the host refused a scheme it did not hold, so those three ran in the
// scheme of hydraulics.)
TEST(FinishHostAnswersHost, FluidWiresAreNumberedInTheirOwnSchemes)
{
    const fs::path dir = workDir("fluid");
    const HostRun run = runQ7Host({"--log", (dir / "log.jsonl").string(), "import-project",
                                   (fixture("fluid") / "P.ZEF").string(), "--target", (dir / "p.q7p").string()},
                                  (dir / "host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    std::vector<std::pair<std::string, std::string>> runs; // scheme, the project's scheme
    for (const nlohmann::json& entry : logLines(dir / "log.jsonl")) {
        if (entry.value("text", std::string()) != "IXWnServices::numberWires")
            continue;
        std::string scheme, lastUsed;
        for (const auto& param : entry["params"]) {
            if (param[0] == "scheme")
                scheme = param[1];
            if (param[0] == "lastUsed")
                lastUsed = param[1];
        }
        runs.emplace_back(scheme, lastUsed);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {{"VEMORA5_Hydraulics", "VEMORA5_Hydraulics"},
                                                                       {"VEMORA5_Pneumatics", "VEMORA5_Pneumatics"},
                                                                       {"VEMORA5_Lubrication", "VEMORA5_Lubrication"},
                                                                       {"VEMORA5_Cooling", "VEMORA5_Cooling"}};
    EXPECT_EQ(runs, expected);

    // The project keeps the last one as its wire-numbering scheme; the hydraulics scheme holds
    // what its parameters gave (1775 = 2: place mode 3).
    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    const nlohmann::json& wireNumbering = db["schemes"]["WireNumberingLog.Schema"];
    EXPECT_EQ(wireNumbering["lastUsed"], "VEMORA5_Cooling");
    EXPECT_EQ(wireNumbering["schemes"]["VEMORA5_Hydraulics"]["TabPlacement.PlaceMode"]["values"],
              nlohmann::json::array({3}));
    fs::remove_all(dir);
}

// A device drawn as a box (a drawing string with a device tag and a part number) takes the
// function definition of the article, in the parts database, that holds its main function's
// definition: the first template of the motor protective switch written by the contactor
// operation. Without that parts database it keeps none; a parts database that cannot be read
// is reported and left as it is, one given with --parts that is a folder refused.
TEST(FinishHostAnswersHost, ADeviceDrawnAsABoxTakesItsArticlesFunctionDefinition)
{
    const fs::path dir = workDir("articles");
    const fs::path parts = dir / "parts.json";
    const HostRun contactors = runQ7Host(
        {"--parts", parts.string(), "import-contactor-definitions", (fixture("articles") / "PARTS.DAT").string()},
        (dir / "host").string());
    ASSERT_EQ(contactors.status, 0) << contactors.out << contactors.err;
    const fs::path broken = dir / "broken.json";
    std::ofstream(broken, std::ios::binary) << "{ not a parts database";

    struct Case {
        const char* name;
        fs::path parts;
        const char* drawnDefinition; // "" for none
        const char* warning;         // "" for none
    };
    const Case cases[] = {
        {"the article in the parts database", parts, "200.2.1", ""},
        {"no parts database", dir / "none.json", "", ""},
        {"a parts database that cannot be read", broken, "", "warning: The database file "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = readWholeFile(c.parts.string());
        const HostRun run =
            runQ7Host({"--parts", c.parts.string(), "import-project", (fixture("articles") / "P.ZEF").string(),
                       "--target", (dir / "p.q7p").string(), "--overwrite"},
                      (dir / "host").string());
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const std::vector<nlohmann::json> functions =
            functionsOf(nlohmann::json::parse(readWholeFile((dir / "p.q7p").string())));
        ASSERT_EQ(functions.size(), 2u) << run.out;
        // The main function -Q1 (component type 50), then the box drawn for it.
        EXPECT_EQ(functions[0]["fctDefTag"], "200.2.1");
        EXPECT_EQ(functions[1]["symbol"], 12);
        EXPECT_EQ(functions[1].value("fctDefTag", std::string()), c.drawnDefinition);
        if (*c.warning) {
            EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err.find("warning"), std::string::npos) << run.err;
        }
        // The import only reads the parts database.
        EXPECT_EQ(readWholeFile(c.parts.string()), before);
        EXPECT_EQ(fs::exists(c.parts), !before.empty());
    }

    // A parts database given with --parts that is a folder is refused before anything runs.
    const HostRun folder = runQ7Host({"--parts", dir.string(), "import-project",
                                      (fixture("articles") / "P.ZEF").string(), "--target", (dir / "q.q7p").string()},
                                     (dir / "host").string());
    EXPECT_EQ(folder.status, 1) << folder.out << folder.err;
    EXPECT_NE(folder.err.find("parts database"), std::string::npos) << folder.err;
    EXPECT_FALSE(fs::exists(dir / "q.q7p"));
    fs::remove_all(dir);
}
