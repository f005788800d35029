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
    std::vector<std::string> args = {"--log",    (dir / "log.jsonl").string(), "import-project", project.string(),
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
    const std::vector<std::string> expected = {"isProjectSupported", "prepareProject", "createCables", "lookupCable",
                                               "lookupCable",        "completeCables", "numberCables"};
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

// The demo project as scripts/demo.sh imports it (with cable creation) shows the finishing at
// work: its cable-layout page becomes the cable-layout form of W1 and its data goes to the
// cable that names that page; the cable W2 gets its composition text and, its type unknown to
// the catalogue, one wire per wire count when the cables are created.
TEST(FinishCablesHost, TheDemoShowsTheFinishingAtWork)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("finish_demo_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / "DEMO.ZEF";
    const auto import = [&](const std::string& target, bool createCables) {
        std::vector<std::string> args = {"import-project", demo.string(), "--target", (dir / target).string()};
        if (createCables)
            args.push_back("--create-cables");
        return runQ7Host(args, (dir / "host").string());
    };
    // The summary's finishing line with the number of cables completed.
    const auto finishingLine = [](int completed) {
        return "finishing: 0 names changed, " + std::to_string(completed) +
               " cables completed, 0 templates written, 1 report pages converted; 1 cables took their page's data, 0 "
               "connections paired, 1 cable compositions\n";
    };

    const HostRun created = import("created.q7p", true);
    ASSERT_EQ(created.status, 0) << created.out << created.err;
    EXPECT_NE(created.out.find(finishingLine(1)), std::string::npos) << created.out;
    EXPECT_NE(created.out.find("0 fatal errors, 0 errors, 0 warnings, 0 messages"), std::string::npos) << created.out;
    // The boxes' articles that went with the page's data found the main function of -W1.
    EXPECT_EQ(created.out.find("project message 18.6 "), std::string::npos) << created.out;

    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "created.q7p").string()));
    nlohmann::json layoutPage;
    nlohmann::json fieldPage;
    nlohmann::json layoutForm;
    for (const auto& o : db["objects"]) {
        const nlohmann::json& properties = o["properties"];
        const std::string title = properties.contains("11103.0") && properties["11103.0"].is_object()
                                      ? properties["11103.0"].value("0", "")
                                      : "";
        if (o["class"] == "DMPage" && title == "Cable layout W1")
            layoutPage = o;
        if (o["class"] == "DMPage" && title == "Field cables")
            fieldPage = o;
        if (o["class"] == "DMForm" && property(o, "18000.0") == "W1")
            layoutForm = o;
    }
    ASSERT_FALSE(layoutPage.is_null());
    ASSERT_FALSE(fieldPage.is_null());
    ASSERT_FALSE(layoutForm.is_null()) << "the form DEMOKAB copied under the cable's name";
    EXPECT_EQ(layoutPage["pageType"], 4);
    EXPECT_EQ(property(layoutPage, "11015.0"), "W1");
    EXPECT_EQ(layoutForm["documentType"], 4);

    // The page's graphics moved into the copy: the cable drawn on it and the two boxes.
    int boxesInForm = 0;
    int cablesInForm = 0;
    for (const auto& o : db["objects"]) {
        if (o["owner"] != layoutForm["id"])
            continue;
        boxesInForm += o.value("fctDefTag", std::string()) == "1000.5.1";
        cablesInForm += o.value("fctDefTag", std::string()) == "300.1.1";
    }
    EXPECT_EQ(boxesInForm, 2);
    EXPECT_EQ(cablesInForm, 1);

    // The cables of the field page: -W1 names its cable page and took its data; -W2 has its
    // composition and the wires of its wire count.
    std::vector<nlohmann::json> field;
    for (const auto& cable : cables(db))
        if (cable["owner"] == fieldPage["id"])
            field.push_back(cable);
    ASSERT_EQ(field.size(), 2u);
    const nlohmann::json& w1 = field[0];
    const nlohmann::json& w2 = field[1];
    EXPECT_EQ(property(w1, "20092.0"), "W1");
    // The cable -W1 of the wiring page is the main function of the name: after its own article
    // it carries the articles of the cable page's boxes, the first box's as part 2, the second
    // box's first as part 0 and its next as part 1.
    nlohmann::json main;
    for (const auto& cable : cables(db))
        if (cable["owner"] != fieldPage["id"] && cable["owner"] != layoutForm["id"])
            main = cable;
    ASSERT_FALSE(main.is_null());
    EXPECT_EQ(property(main, "20100.1"), "NYM-J-3G1.5");
    const std::pair<const char*, const char*> boxArticles[] = {{"CG-M20", "2"}, {"WM-15", "0"}, {"ES-15", "1"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::string position = std::to_string(i + 2);
        EXPECT_EQ(property(main, "20100." + position), boxArticles[i].first);
        EXPECT_EQ(property(main, "20904." + position), boxArticles[i].second);
    }
    EXPECT_EQ(property(w1, "20040.0"), "NYM-J");
    EXPECT_EQ(property(w1, "20042.0"), "3x1,5");
    EXPECT_EQ(property(w1, "20044.0"), "Pump supply");
    EXPECT_EQ(property(w2, "20040.0"), "H07RN-F");
    EXPECT_EQ(property(w2, "20067.0"), "4x2,5");
    ASSERT_EQ(w2["templates"].size(), 5u) << w2.dump();
    EXPECT_EQ(w2["templates"][0]["tag"], "400.1.1");
    EXPECT_EQ(w2["templates"][4]["properties"][0]["value"], "4");

    // Without cable creation nothing is completed; the rest of the finishing is the same.
    const HostRun plain = import("plain.q7p", false);
    ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
    EXPECT_NE(plain.out.find(finishingLine(0)), std::string::npos) << plain.out;
    fs::remove_all(dir);
}
