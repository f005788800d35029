// The progress of every import operation, as q7host writes it into its host log: each part an
// operation begins on the host's progress takes the operation's share (100 / the share divisor)
// and is titled by its numbered text with the shown name in it (the file name of the request, the
// whole display name for forms).

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ProgressEvent {
    std::string event;
    std::string title;
    double share = 0;
    int depth = 0;
};

// The progress entries of a host log, in order.
std::vector<ProgressEvent> progressOf(const std::string& logFile)
{
    std::vector<ProgressEvent> events;
    std::istringstream lines(readWholeFile(logFile));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["kind"] != "progress")
            continue;
        ProgressEvent e;
        e.title = entry["text"].get<std::string>();
        for (const nlohmann::json& param : entry["params"]) {
            const std::string name = param[0].get<std::string>();
            const std::string value = param[1].get<std::string>();
            if (name == "event")
                e.event = value;
            else if (name == "share")
                e.share = std::stod(value);
            else if (name == "depth")
                e.depth = std::stoi(value);
        }
        events.push_back(e);
    }
    return events;
}

TEST(OperationProgress, EveryImportTitlesItsPartsWithTheShownNameAndTakesItsShare)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("opprogress_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    removeAfterThisTest(dir);
    const std::string project = (dir / "demo.q7p").string();
    const std::string parts = (dir / "parts.json").string();
    struct Case {
        std::string name;
        std::vector<std::string> args;
        double share;
        // The titles of the operation's own parts (depth 0), in the order begun; the project
        // import begins more (its master data and finishing), which stand between them.
        std::vector<std::string> titles;
    };
    const std::vector<Case> cases = {
        {"project",
         {"import-project", demo("DEMO.ZEF"), "--target", project, "--share-divisor", "4", "--display-name",
          "C:\\OLD\\PLANT.ZEF"},
         25.0,
         {"Reading the project parameters of PLANT.ZEF", "Analysing the project PLANT.ZEF",
          "Importing the master data of PLANT.ZEF", "Importing the pages of PLANT.ZEF",
          "Finishing the project PLANT.ZEF [1]"}},
        {"macro",
         {"import-macro", demo("DEMO.M1"), "--target", project, "--macro-file", (dir / "m" / "S.M1").string(),
          "--macro-dir", (dir / "m").string(), "--number", "12", "--type", "1", "--share-divisor", "2",
          "--display-name", "C:\\OLD\\STARTER.M1"},
         50.0,
         {"Reading STARTER.M1", "Importing STARTER.M1"}},
        {"form",
         {"import-form", demo("DEMOKL.NTK"), "--target", (dir / "forms.q7p").string(), "--share-divisor", "5",
          "--display-name", "C:\\OLD\\DEMOKL.NTK"},
         20.0,
         {"Importing C:\\OLD\\DEMOKL.NTK"}},
        {"form with frame",
         {"import-form-with-frame", demo("DEMOFRM.EXP"), "--target", (dir / "frames.q7p").string(), "--scale", "2",
          "--frame-value", "0", "--frame-data-from", (fs::path(ZEF_SOURCE_DIR) / "examples" / "demo").string(),
          "--share-divisor", "8", "--display-name", "Frame of the plant"},
         12.5,
         {"Importing Frame of the plant"}},
        {"symbol file",
         {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", (dir / "SYM").string()},
         100.0,
         {"Reading DEMOSYM.ASC", "Importing DEMOSYM.ASC"}},
        {"contactor definitions",
         {"--parts", parts, "import-contactor-definitions", demo("SCHUETZ.DAT")},
         100.0,
         {"Reading SCHUETZ.DAT", "Importing SCHUETZ.DAT"}},
        {"cable definitions",
         {"--parts", parts, "import-cable-definitions", demo("KABEL.KLB")},
         100.0,
         {"Reading KABEL.KLB", "Importing KABEL.KLB"}},
        {"plug definitions",
         {"--parts", parts, "import-plug-definitions", demo("STECKER.KLS")},
         100.0,
         {"Reading STECKER.KLS", "Importing STECKER.KLS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A log of this case only (--log adds to an earlier log).
        const std::string log = (dir / "log.jsonl").string();
        fs::remove(log);
        std::vector<std::string> args = {"--log", log};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = runQ7Host(args, (dir / "host").string());
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        const std::vector<ProgressEvent> events = progressOf(log);
        std::vector<std::string> begun;
        for (const ProgressEvent& e : events) {
            // q7host's own part (writing the database) and the parts inside the operation's.
            if (e.event != "begin" || e.depth != 0 || e.title.rfind("Writing ", 0) == 0)
                continue;
            begun.push_back(e.title);
            // The project's finishing passes begin parts of their own shares between its parts.
            if (std::find(c.titles.begin(), c.titles.end(), e.title) != c.titles.end()) {
                EXPECT_EQ(e.share, c.share) << e.title;
            }
        }
        std::size_t at = 0;
        for (const std::string& title : c.titles) {
            while (at < begun.size() && begun[at] != title)
                ++at;
            EXPECT_LT(at, begun.size()) << "not begun, or not in this order: " << title;
        }
        if (c.name != "project") {
            EXPECT_EQ(begun, c.titles);
        }
    }
}

} // namespace
