// q7host as a user runs it: help, the module's information, the severity round trip and a
// module file that cannot be loaded.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs q7host with the arguments; standard output and error are captured apart.
HostRun runHost(const std::vector<std::string>& args)
{
    return runQ7Host(args, ::testing::TempDir() + "q7host_" + std::to_string(::getpid()));
}

TEST(HostCli, HelpListsTheVerbsAndGlobalOptions)
{
    const HostRun run = runHost({"--help"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* word : {"info", "get-severity", "set-severity", "--module", "--config", "--drive", "--log"})
        EXPECT_TRUE(contains(run.out, word)) << "missing " << word << " in\n" << run.out;
}

TEST(HostCli, InfoShowsModuleInterfaceAndMessageDefinitions)
{
    const HostRun run = runHost({"info"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, ZEF_MODULE)) << run.out;
    EXPECT_TRUE(contains(run.out, "module ZefImport")) << run.out;
    EXPECT_TRUE(contains(run.out, "interface ZefImport")) << run.out;
    // The ten project messages of group 18 with their text resource and host severity.
    for (const char* row : {"18.1 text 501 severity 1", "18.2 text 503 severity 0", "18.3 text 505 severity 1",
                            "18.4 text 508 severity 0", "18.5 text 509 severity 0", "18.6 text 511 severity 1",
                            "18.7 text 512 severity 0", "18.8 text 513 severity 2", "18.9 text 514 severity 2",
                            "18.10 text 515 severity 1"})
        EXPECT_TRUE(contains(run.out, row)) << "missing " << row << " in\n" << run.out;
}

TEST(HostCli, SeverityRoundTripWithinOneRun)
{
    struct Case {
        std::vector<std::string> args;
        std::string answer;
    };
    const std::vector<Case> cases = {
        {{"get-severity"}, "99"},
        {{"set-severity", "2", "get-severity"}, "2"},
        {{"set-severity", "3", "get-severity"}, "99"},
        {{"set-severity", "5", "get-severity"}, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun run = runHost(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(contains(run.out, "severity " + c.answer + "\n")) << run.out;
    }
}

TEST(HostCli, MissingModuleFileIsNamedAndExitsWithOne)
{
    const std::string missing = ::testing::TempDir() + "no_such_module.so";
    const HostRun run = runHost({"--module", missing, "info"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, missing)) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(HostCli, FileThatIsNoModuleIsRefused)
{
    const std::string notModule = ::testing::TempDir() + "not_a_module.so";
    {
        std::ofstream out(notModule);
        out << "this is text, not a library\n";
    }
    const HostRun run = runHost({"--module", notModule, "get-severity"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.err, notModule)) << run.err;
    std::remove(notModule.c_str());
}

// The log holds what the module handed to the host, one JSON object per line: here the
// messages of an import whose folder has no catalogues, with their severity.
TEST(HostCli, LogFileHoldsTheMessagesAsJsonLines)
{
    const std::string dir = ::testing::TempDir() + "q7host_log_" + std::to_string(::getpid());
    const std::string log = dir + ".jsonl";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/NONE.ZEF", std::ios::binary) << "4001 A project without catalogues\r\n";
    const HostRun run = runHost({"--log", log, "import-project", dir + "/NONE.ZEF", "--target", dir + "/none.q7p"});
    std::filesystem::remove_all(dir);
    EXPECT_EQ(run.status, 2) << run.err;
    std::ifstream in(log);
    ASSERT_TRUE(in.good()) << "no log written";
    std::string line;
    int missingFile = 0;
    while (std::getline(in, line)) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << line;
        if (entry["kind"] == "message" && contains(entry["text"].get<std::string>(), "STECKER.KLS")) {
            ++missingFile;
            EXPECT_TRUE(entry["severity"].is_number_integer()) << line;
        }
    }
    EXPECT_GE(missingFile, 1) << "no message names the missing catalogue";
    std::remove(log.c_str());
}

// A log that many runs append to reads run by run: the entries of each run begin with one of the
// kind "run" and the text "begins" (its time, its command line as a shell takes it again, the
// build of q7host and its process) and end with one of the text "ends" (its time, its exit status
// and its final line), also for a run that fails and for one whose module cannot be loaded.
// Before, the entries of a run followed those of the run before without a mark.
TEST(HostCli, ALogAppendedToByManyRunsReadsRunByRun)
{
    const std::string dir = ::testing::TempDir() + "q7host_runs_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    removeAfterThisTest(dir);
    const std::string log = dir + "/batch.log";
    struct Run {
        std::vector<std::string> args;
        int status;
        std::string commandEnds; // how the command line of its beginning ends
    };
    const std::vector<Run> runs = {
        {{"--log", log, "import-form", demo("DEMOKL.NTK"), "--target", dir + "/f.q7p", "--display-name",
          "Plant \xe4's forms"},
         0,
         " --display-name $'Plant \\xe4\\'s forms'"},
        {{"--log", log, "import-form", demo("PRJ_DATA.ASC"), "--target", dir + "/bad.q7p"}, 2, "/bad.q7p"},
        {{"--module", dir + "/none.so", "--log", log, "get-severity"}, 1, " get-severity"},
    };
    std::vector<std::string> finalLines;
    for (const Run& run : runs) {
        const HostRun result = runHost(run.args);
        ASSERT_EQ(result.status, run.status) << result.err;
        std::string err = result.err;
        err.pop_back();
        finalLines.push_back(err.substr(err.rfind('\n') + 1));
    }
    const HostRun version = runHost({"--version"});

    std::ifstream in(log);
    std::vector<nlohmann::json> marks;
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        ASSERT_TRUE(entry.is_object()) << line;
        if (entry["kind"] != "run")
            continue;
        // Each run's entries lie between its beginning and its end, the first and the last line of the log
        // included.
        EXPECT_EQ(entry["text"], marks.size() % 2 == 0 ? "begins" : "ends") << line;
        if (marks.empty()) {
            EXPECT_EQ(lines, 0u) << "the log begins with a run's beginning";
        }
        marks.push_back(entry);
    }
    ASSERT_EQ(marks.size(), 2 * runs.size());
    EXPECT_EQ(marks.back()["text"], "ends");
    auto value = [](const nlohmann::json& entry, const std::string& name) {
        for (const nlohmann::json& pair : entry["params"])
            if (pair[0] == name)
                return pair[1].get<std::string>();
        return std::string("(none)");
    };
    const std::regex time("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3}Z");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(finalLines[i]);
        const nlohmann::json& begins = marks[2 * i];
        const nlohmann::json& ends = marks[2 * i + 1];
        EXPECT_TRUE(std::regex_match(value(begins, "time"), time)) << begins;
        EXPECT_TRUE(std::regex_match(value(ends, "time"), time)) << ends;
        EXPECT_LE(value(begins, "time"), value(ends, "time"));
        const std::string command = value(begins, "command line");
        EXPECT_EQ(command.rfind(std::string(ZEF_Q7HOST) + " ", 0), 0u) << command;
        EXPECT_EQ(command.substr(command.size() - std::min(command.size(), runs[i].commandEnds.size())),
                  runs[i].commandEnds);
        EXPECT_EQ("q7host " + value(begins, "q7host") + "\n", version.out);
        EXPECT_TRUE(std::regex_match(value(begins, "process"), std::regex("[1-9][0-9]*"))) << begins;
        EXPECT_EQ(value(ends, "exit status"), std::to_string(runs[i].status)) << ends;
        EXPECT_EQ(value(ends, "final line"), finalLines[i]) << ends;
    }
}

TEST(HostCli, GlobalOptionsThatCannotBeUsedAreNamed)
{
    const std::string missingConfig = ::testing::TempDir() + "no_such_settings.json";
    struct Case {
        std::vector<std::string> args;
        std::string named; // what the message must name
    };
    const std::vector<Case> cases = {
        {{"--config", missingConfig, "get-severity"}, missingConfig},
        {{"--drive", "C", "get-severity"}, "C"},
        {{"--drive", "CD=/tmp", "get-severity"}, "CD=/tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun run = runHost(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(contains(run.err, c.named)) << run.err;
        EXPECT_FALSE(contains(run.out, "severity")) << "no verb runs";
    }
    const HostRun ok = runHost({"--drive", "c=" + ::testing::TempDir(), "get-severity"});
    EXPECT_EQ(ok.status, 0) << ok.err;
}

// Before, an option of q7host given after a verb was refused with an unexplained status 109.
TEST(HostCli, GlobalOptionsMayStandAnywhereOnTheLine)
{
    const std::string log = ::testing::TempDir() + "q7host_anywhere_" + std::to_string(::getpid()) + ".jsonl";
    const std::vector<std::vector<std::string>> lines = {
        {"--log", log, "set-severity", "2", "get-severity"},
        {"set-severity", "2", "--log", log, "get-severity"},
        {"set-severity", "2", "get-severity", "--log", log},
        {"set-severity", "2", "get-severity", "--log=" + log},
    };
    for (const auto& args : lines) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::remove(log.c_str());
        const HostRun run = runHost(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "severity 2\n");
        EXPECT_TRUE(std::ifstream(log).good()) << "the log was not written";
    }
    std::remove(log.c_str());
}

// Each use of a verb runs with its own arguments, in the order given.
TEST(HostCli, AVerbMayBeGivenMoreThanOnce)
{
    const HostRun run =
        runHost({"get-severity", "set-severity", "2", "get-severity", "set-severity", "5", "get-severity"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "severity 99\nseverity 2\nseverity 5\n");
}

// A mistake anywhere on the line is named and nothing runs: no verb's output appears.
TEST(HostCli, UsageErrorsAreNamedAndExitWithOne)
{
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"no-such-verb"}, "unknown verb no-such-verb"},           {{}, "name a verb"},
        {{"get-severity", "set-severity"}, "set-severity"},        {{"get-severity", "--bogus"}, "--bogus"},
        {{"get-severity", "import-project", "P.ZEF"}, "--target"}, {{"get-severity", "--log"}, "--log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun run = runHost(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(contains(run.err, c.named)) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(HostCli, HelpOfAVerbShowsItsOptionsAndTheExitStatuses)
{
    const HostRun run = runHost({"import-project", "--help"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* word : {"--target", "--overwrite", "Exit status"})
        EXPECT_TRUE(contains(run.out, word)) << "missing " << word << " in\n" << run.out;
}

} // namespace
