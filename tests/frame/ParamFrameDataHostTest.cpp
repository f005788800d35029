// q7host read-frame-data and clear-project-settings as a user runs them.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HostRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

std::string quote(const std::string& arg)
{
    std::string q = "'";
    for (char c : arg)
        q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

HostRun runHost(const std::vector<std::string>& args)
{
    const std::string base = ::testing::TempDir() + "q7host_params_" + std::to_string(::getpid());
    // A user settings file without a station settings directory, so that only the project
    // directory counts.
    const std::string config = base + ".config.json";
    std::ofstream(config) << R"({"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY": ""})";
    std::string command = quote(ZEF_Q7HOST) + " --config " + quote(config);
    for (const std::string& a : args)
        command += " " + quote(a);
    command += " >" + quote(base + ".out") + " 2>" + quote(base + ".err") + " </dev/null";
    HostRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = slurp(base + ".out");
    run.err = slurp(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    std::remove(config.c_str());
    return run;
}

std::string fixtureDir(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/params/" + name; }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ReadFrameDataHost, CompleteRecord)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-complete")});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* line : {"frameNumber: 99\n", "firstColumnWidth: 30\n", "columnWidth: 35.5\n", "columnCount: 12\n",
                             "rowHeight: 10\n", "value1229: 50\n", "fixedColumnCount: false\n", "scale: 25\n",
                             "frameValue: 3\n", "character: 0\n", "complete: true\n"})
        EXPECT_TRUE(has(run.out, line)) << line << "\n" << run.out;
}

TEST(ReadFrameDataHost, IncompleteRecordTakesTheBuiltInRow)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-partial")});
    EXPECT_NE(run.status, 0);
    for (const char* line : {"frameNumber: 5\n", "firstColumnWidth: 54\n", "columnWidth: 36\n", "columnCount: 10\n",
                             "fixedColumnCount: true\n", "complete: false\n"})
        EXPECT_TRUE(has(run.out, line)) << line << "\n" << run.out;
    EXPECT_TRUE(has(run.err, "incomplete")) << run.err;
}

TEST(ReadFrameDataHost, MissingParameterFile)
{
    const std::string dir = ::testing::TempDir() + "q7host_params_empty_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const HostRun run = runHost({"read-frame-data", dir});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(has(run.err, "no projekt.v5s in " + dir)) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(ReadFrameDataHost, ClearAfterReading)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-complete"), "clear-project-settings"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(has(run.out, "complete: true\n"));
    EXPECT_TRUE(has(run.out, "project settings cleared\n"));
}

} // namespace
