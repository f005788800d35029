// The terminal templates of terminal strips through q7host as a user runs it: the templates of
// a strip take the terminals of its name in the order of their numbers, and a terminal whose sort
// id is no number ("A") or a negative one ("-1") keeps no position of its own; a damaged terminal
// count gives no templates and a warning that names the strip.

#include <gtest/gtest.h>

#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path workDir()
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("strips_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "old");
    return dir;
}

// The designations (property 20030) of the templates of the strip named name.
std::vector<std::string> templatesOf(const nlohmann::json& db, const std::string& name)
{
    for (const auto& o : db["objects"]) {
        if (o["class"] != "DMFunction" || o["fctDefTag"] != "102.2.1" || !o.contains("fullName") ||
            o["fullName"].dump().find("\"" + name + "\"") == std::string::npos)
            continue;
        std::vector<std::string> out;
        for (const auto& t : o.value("templates", nlohmann::json::array())) {
            std::string number = "?";
            for (const auto& p : t["properties"])
                if (p["prop"] == "20030.0")
                    number = p["value"].get<std::string>();
            out.push_back(number);
        }
        return out;
    }
    return {{"no strip " + name}};
}

} // namespace

// -X9 is a strip of three with the terminals -X9:A/2 (sort id A, number 2) and -X9:1: the
// sort id A read as 0 gave the templates 2, 1, 2, 3. -X8 is a strip of two whose terminal has
// the sort id -1: it gave 65,537 templates (a 15 MB database) without a word.
TEST(StripTemplatesHost, SortIdsThatAreNoNumbersKeepNoPosition)
{
    const fs::path dir = workDir();
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        fs::copy_file(demo / file, dir / "old" / file);
    fs::copy_file(fs::path(ZEF_FIXTURE_DIR) / "project" / "strip-templates" / "P.ZEF", dir / "old" / "P.ZEF");

    const HostRun run =
        runQ7Host({"import-project", (dir / "old" / "P.ZEF").string(), "--target", (dir / "new.q7p").string()},
                  (dir / "q7host").string());
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("wiring: 0 cables, 3 terminals, 2 terminal strips"), std::string::npos) << run.out;
    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "new.q7p").string()));
    EXPECT_EQ(templatesOf(db, "X9"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(templatesOf(db, "X8"), (std::vector<std::string>{"1", "2"}));
    fs::remove_all(dir);
}

// A terminal count above 32767 is taken as damaged: the strip gets no templates, and the warning
// names the strip as the user knows it. Before, the strip a terminal makes (record 360017) was
// named in the warning before it had its name ("The terminal strip  names 50000 terminals"), and
// so was a strip without a name.
TEST(StripTemplatesHost, ADamagedCountNamesTheStrip)
{
    const fs::path dir = workDir();
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
    for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
        fs::copy_file(demo / file, dir / "old" / file);
    fs::copy_file(fs::path(ZEF_FIXTURE_DIR) / "project" / "strip-templates" / "DAMAGED.ZEF",
                  dir / "old" / "DAMAGED.ZEF");

    const HostRun run =
        runQ7Host({"import-project", (dir / "old" / "DAMAGED.ZEF").string(), "--target", (dir / "new.q7p").string()},
                  (dir / "q7host").string());
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    for (const std::string line :
         {"warning: The terminal strip -X9 names 40000 terminals, more than 32767; it gets no terminal templates.\n",
          "warning: The terminal strip -X7 names 50000 terminals, more than 32767; it gets no terminal templates.\n",
          "warning: The terminal strip without a name (its terminal count stands in line 15 of DAMAGED) names 60000 "
          "terminals, more than 32767; it gets no terminal templates.\n"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line << run.err;
    EXPECT_EQ(run.err.find("The terminal strip  names"), std::string::npos) << run.err;
    const nlohmann::json db = nlohmann::json::parse(readWholeFile((dir / "new.q7p").string()));
    EXPECT_EQ(templatesOf(db, "X9"), std::vector<std::string>());
    EXPECT_EQ(templatesOf(db, "X7"), std::vector<std::string>());
    fs::remove_all(dir);
}
