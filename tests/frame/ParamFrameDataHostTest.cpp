// q7host read-frame-data and clear-project-settings as a user runs them.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "HostRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

HostRun runHost(const std::vector<std::string>& args)
{
    const std::string base = ::testing::TempDir() + "q7host_params_" + std::to_string(::getpid());
    // A user settings file without a station settings directory, so that only the project
    // directory counts.
    const std::string config = base + ".config.json";
    std::ofstream(config) << R"({"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY": ""})";
    std::vector<std::string> all = {"--config", config};
    all.insert(all.end(), args.begin(), args.end());
    const HostRun run = runQ7Host(all, base);
    std::remove(config.c_str());
    return run;
}

std::string fixtureDir(const std::string& name) { return std::string(ZEF_FIXTURE_DIR) + "/params/" + name; }

TEST(ReadFrameDataHost, CompleteRecord)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-complete")});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* line : {"frameNumber: 99\n", "firstColumnWidth: 30\n", "columnWidth: 35.5\n", "columnCount: 12\n",
                             "rowHeight: 10\n", "value1229: 50\n", "fixedColumnCount: false\n", "scale: 25\n",
                             "frameValue: 3\n", "character: 0\n", "complete: true\n"})
        EXPECT_TRUE(contains(run.out, line)) << line << "\n" << run.out;
}

TEST(ReadFrameDataHost, IncompleteRecordTakesTheBuiltInRow)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-partial")});
    EXPECT_EQ(run.status, 2); // the operation answered false
    for (const char* line : {"frameNumber: 5\n", "firstColumnWidth: 54\n", "columnWidth: 36\n", "columnCount: 10\n",
                             "fixedColumnCount: true\n", "complete: false\n"})
        EXPECT_TRUE(contains(run.out, line)) << line << "\n" << run.out;
    EXPECT_TRUE(contains(run.err, "readProjectFrameData answered false")) << run.err;
}

TEST(ReadFrameDataHost, MissingParameterFile)
{
    const std::string dir = ::testing::TempDir() + "q7host_params_empty_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    removeAfterThisTest(dir);
    // The station has no settings directory: the module names the file it misses in the
    // project directory (shown as the user's path), and the operation answers false.
    const HostRun run = runHost({"read-frame-data", dir});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(contains(run.err, dir + "/projekt.v5s")) << run.err;
    EXPECT_TRUE(contains(run.out, "complete: false\n")) << run.out;
}

// An old project without projekt.v5s, in its folder and in the station's settings folder, is
// named with what became of its parameters: they took their defaults. Before, only the file
// missing in the station's folder was named ("The file C:\Q7\V5Zef\Settings\projekt.v5s does
// not exist."), and not which project lacked it. Told as a message: it does not make the
// import fail.
TEST(ProjectWithoutParametersHost, IsNamedWithTheDefaultsItTook)
{
    const std::string dir = ::testing::TempDir() + "q7host_no_params_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir + "/old");
    std::filesystem::create_directories(dir + "/station");
    removeAfterThisTest(dir);
    // The demo without its parameters.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(demoDir()))
        if (entry.path().filename() != "projekt.v5s")
            std::filesystem::copy(entry.path(), std::filesystem::path(dir) / "old" / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
    const std::string noStation = dir + "/no-station.json";
    std::ofstream(noStation) << R"({"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY": ""})";
    const std::string emptyStation = dir + "/empty-station.json";
    std::ofstream(emptyStation) << R"({"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY": ")" << dir << R"(/station"})";
    const std::string old = dir + "/old";
    const std::string missing =
        "message: The old project in " + old + " has no projekt.v5s (" + old + "/projekt.v5s does not exist)";
    const std::string defaults = ": the project's parameters took their defaults.\n";
    struct Case {
        std::vector<std::string> args;
        std::string told;
        int status;
    };
    const std::vector<Case> cases = {
        {{"--config", noStation, "read-frame-data", old},
         missing + ", and no settings folder of the station is set" + defaults,
         2},
        {{"--config", emptyStation, "read-frame-data", old},
         missing + ", nor has the station's settings folder (" + dir + "/station/projekt.v5s does not exist)" +
             defaults,
         2},
        {{"--config", emptyStation, "import-project", old + "/DEMO.ZEF", "--target", dir + "/new/p.q7p"},
         missing + ", nor has the station's settings folder (" + dir + "/station/projekt.v5s does not exist)" +
             defaults,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2]);
        const HostRun run = runQ7Host(c.args, dir + "/run");
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_TRUE(contains(run.err, c.told)) << run.err;
        EXPECT_FALSE(contains(run.err, "message: The file ")) << run.err;
    }
}

TEST(ReadFrameDataHost, ClearAfterReading)
{
    const HostRun run = runHost({"read-frame-data", fixtureDir("frame-complete"), "clear-project-settings"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(contains(run.out, "complete: true\n"));
    EXPECT_TRUE(contains(run.out, "project settings cleared\n"));
}

} // namespace
