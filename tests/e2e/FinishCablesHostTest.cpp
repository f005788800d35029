// The cable passes of the finishing through q7host as a user runs it: the composition text
// and the completed wires of a cable in the database file, the host's cable creator in the
// host log, and the summary's finishing line.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct CablesRun {
    HostRun run;
    nlohmann::json db;
    std::vector<nlohmann::json> log;
};

CablesRun importCables(const std::vector<std::string>& options)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("finish_cables_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path project = fs::path(ZEF_SOURCE_DIR) / "tests" / "fixtures" / "devices" / "cables" / "P.ZEF";
    std::vector<std::string> args = {"--log", (dir / "log.jsonl").string(), "import-project", project.string(),
                                     "--target", (dir / "p.q7p").string()};
    args.insert(args.end(), options.begin(), options.end());
    CablesRun result;
    result.run = runQ7Host(args, (dir / "host").string());
    if (fs::exists(dir / "p.q7p"))
        result.db = nlohmann::json::parse(readWholeFile((dir / "p.q7p").string()));
    std::istringstream lines(readWholeFile((dir / "log.jsonl").string()));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            result.log.push_back(nlohmann::json::parse(line));
    fs::remove_all(dir);
    return result;
}

// The cable functions of the project, in creation order.
std::vector<nlohmann::json> cables(const nlohmann::json& db)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : db["objects"])
        if (o.value("fctDefTag", std::string()) == "300.1.1")
            out.push_back(o);
    return out;
}

std::string property(const nlohmann::json& object, const std::string& key)
{
    const auto& properties = object["properties"];
    return properties.contains(key) && properties[key].is_string() ? properties[key].get<std::string>() : std::string();
}

std::vector<std::string> creatorCalls(const std::vector<nlohmann::json>& log)
{
    std::vector<std::string> out;
    for (const auto& entry : log) {
        const std::string text = entry.value("text", std::string());
        if (text.rfind("IXCCableCreator::", 0) == 0)
            out.push_back(text.substr(17));
    }
    return out;
}

} // namespace

TEST(FinishCablesHost, CompositionsAreWrittenAndCablesCreatedOnRequest)
{
    // The fixture has no cable or plug catalogue beside it: the import reports both and answers
    // false (exit status 2), and still writes the project.
    const CablesRun plain = importCables({});
    ASSERT_EQ(plain.run.status, 2) << plain.run.out << plain.run.err;
    EXPECT_NE(plain.run.err.find("KABEL.KLB"), std::string::npos) << plain.run.err;
    const std::vector<nlohmann::json> found = cables(plain.db);
    ASSERT_EQ(found.size(), 3u) << plain.run.out;
    EXPECT_EQ(property(found[0], "20067.0"), "3x1.5/2x0.75");
    EXPECT_EQ(property(found[2], "20067.0"), "");
    EXPECT_TRUE(creatorCalls(plain.log).empty()) << "cables are created only on request";
    EXPECT_NE(plain.run.out.find("finishing: 0 names changed, 0 cables completed, 0 templates written, "),
              std::string::npos)
        << plain.run.out;
    EXPECT_NE(plain.run.out.find(", 1 cable compositions\n"), std::string::npos) << plain.run.out;

    const CablesRun created = importCables({"--create-cables"});
    ASSERT_EQ(created.run.status, 2) << created.run.out << created.run.err;
    const std::vector<std::string> expected = {"isProjectSupported", "prepareProject", "createCables",
                                               "lookupCable",        "lookupCable",    "completeCables",
                                               "numberCables"};
    EXPECT_EQ(creatorCalls(created.log), expected);
    const std::vector<nlohmann::json> completed = cables(created.db);
    ASSERT_EQ(completed.size(), 3u);
    // -W1 took the catalogue's cable and its three wires when it was placed, so the finishing has
    // nothing left to complete on it; -W2, without a type, stays.
    EXPECT_EQ(completed[0]["templates"].size(), 4u) << completed[0].dump();
    EXPECT_EQ(property(completed[0], "20042.0"), "3");
    EXPECT_FALSE(completed[2].contains("templates") && !completed[2]["templates"].empty());
    EXPECT_NE(created.run.out.find("finishing: 0 names changed, 0 cables completed, "), std::string::npos)
        << created.run.out;
}
