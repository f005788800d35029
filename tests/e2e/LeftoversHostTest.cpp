// What a run ended by force (kill -9) leaves beside its target: its hidden temporary files and
// folders (".NAME.q7tmp-…", a database, a library, the parts database, a log, a library folder
// or project folder being built). A later run on the same target removes those of runs that no
// longer run, and never those of a run still at work or of a run on another machine; the target
// itself stays whole. A run ended while it put its result in place left the journal of that
// placing too: the next run on the target finishes the placing first, and the user's file of the
// earlier library folder, which lay aside, is in the new one.
//
// The moment a run is ended is the test's: the run stops itself there (the test facility
// Q7_TEST_STOP_AT of ESafeFile.h: "placing:NAME", just before the target NAME is put in place,
// when every temporary of the result is complete; "replacing:P.q7e", when the library folder has
// just replaced the earlier one), and the test ends it with SIGKILL, or lets it go on, while it
// holds still.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "FileBytes.h"
#include "HeldRun.h"
#include "HostRunner.h"
#include "TestFolder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every entry of the folder that does not begin with a dot, with what is below it.
std::map<std::string, std::string> visibleSnapshot(const fs::path& folder)
{
    std::map<std::string, std::string> visible;
    for (const auto& [name, bytes] : folderSnapshot(folder))
        if (name[0] != '.')
            visible[name] = bytes;
    return visible;
}

// The entries of the folder of the given names and what is below them, each with the size and a
// hash of its bytes.
std::map<std::string, std::string> snapshotOf(const fs::path& folder, const std::vector<std::string>& names)
{
    std::map<std::string, std::string> entries;
    for (const auto& [name, bytes] : folderSnapshot(folder))
        for (const std::string& of : names)
            if (name == of || name.compare(0, of.size() + 1, of + "/") == 0)
                entries[name] =
                    std::to_string(bytes.size()) + " bytes, hash " + std::to_string(std::hash<std::string>()(bytes));
    return entries;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Who else has temporaries beside the target when the later run comes.
enum class Others {
    None,
    RunAtWork,      // a run on the same target that still works (held at its placing)
    AnotherMachine, // a run on another machine sharing the folder, ended by force
};

struct LeftoverCase {
    const char* name;
    // q7host's arguments for a target in the folder out; every run of the row uses them.
    std::function<std::vector<std::string>(const fs::path& out)> args;
    const char* target;            // in out
    bool earlier;                  // a run of the same line made the target before
    const char* moment;            // where the run ended by force stopped (Q7_TEST_STOP_AT)
    Others others;                 // what else is there
    std::vector<const char*> left; // the beginnings of the names the run ended by force left
    // The next run on the target, when it is another line than args, and its exit status.
    std::function<std::vector<std::string>(const fs::path& out)> next = nullptr;
    int nextStatus = 0;
};

void PrintTo(const LeftoverCase& c, std::ostream* out) { *out << c.name; }

class LeftoversOfARunEndedByForce : public ::testing::TestWithParam<LeftoverCase> {
protected:
    TestFolder m_dir{"leftovers"};
};

bool isJson(const fs::path& path) { return nlohmann::json::parse(readWholeFile(path), nullptr, false).is_object(); }

// A run ended by force while its result was complete under temporary names leaves them (a
// database of megabytes, a library folder, a project folder, a library, the parts database, a
// log), the target whole; the next run on the same target removes them, and only them: the
// temporaries of a run still at work stay as they are (and that run ends well), those of a run
// on another machine too. A run ended while it replaced the library folder leaves the journal of
// its placing, and the earlier library folder with the user's file aside: the next run finishes
// that placing, and the user's file is in the library folder. Before, no run removed anything,
// and the leftovers piled up with every run so ended; later the earlier library folder with the
// user's file stayed aside for ever, and the file was missing from the library folder.
TEST_P(LeftoversOfARunEndedByForce, GoWithTheNextRunOnTheTarget)
{
    const LeftoverCase& c = GetParam();
    const fs::path out = m_dir / "out";
    fs::create_directories(out);
    const std::vector<std::string> args = c.args(out);
    if (c.earlier) {
        const HostRun first = runQ7Host(args, (m_dir / "first").string());
        ASSERT_EQ(first.status, 0) << first.out << first.err;
        if (fs::is_directory(out / "P.q7e"))
            writeBytes(out / "P.q7e" / "notes.txt", "a file of the user's");
    }
    const std::map<std::string, std::string> before = visibleSnapshot(out);

    // The run ended by force.
    std::vector<std::string> left;
    {
        HeldRun ended(args, c.moment, m_dir / "ended");
        ASSERT_TRUE(ended.held()) << "exit " << ended.status() << ": " << ended.printed();
        left = hiddenEntries(out);
        ended.end();
    }
    for (const char* beginning : c.left) {
        bool found = false;
        for (const std::string& name : left)
            found = found || name.compare(0, std::strlen(beginning), beginning) == 0;
        EXPECT_TRUE(found) << beginning << " is not among the leftovers";
    }
    ASSERT_EQ(left.size(), c.left.size());
    if (std::string(c.moment).compare(0, 8, "placing:") == 0) {
        EXPECT_EQ(visibleSnapshot(out), before) << "the target is not whole";
    }

    // What else is there.
    std::unique_ptr<HeldRun> atWork;
    std::vector<std::string> others;
    if (c.others == Others::RunAtWork) {
        atWork = std::make_unique<HeldRun>(args, std::string("placing:") + c.target, m_dir / "atwork");
        ASSERT_TRUE(atWork->held()) << atWork->printed();
    } else if (c.others == Others::AnotherMachine) {
        HeldRun elsewhere(args, std::string("placing:") + c.target, m_dir / "elsewhere", true);
        if (elsewhere.status() == 125)
            GTEST_SKIP() << "no run can have a host name of its own here (no UTS namespace)";
        ASSERT_TRUE(elsewhere.held()) << elsewhere.printed();
        elsewhere.end();
    }
    for (const std::string& name : hiddenEntries(out))
        if (std::find(left.begin(), left.end(), name) == left.end())
            others.push_back(name);
    if (c.others != Others::None) {
        ASSERT_FALSE(others.empty());
    }
    std::vector<std::string> kept = others;
    std::sort(kept.begin(), kept.end());
    const std::map<std::string, std::string> keptBefore = snapshotOf(out, kept);

    // The next run on the target.
    const HostRun next = runQ7Host(c.next ? c.next(out) : args, (m_dir / "next").string());
    EXPECT_EQ(next.status, c.nextStatus) << next.out << next.err;
    if (c.nextStatus != 0) {
        EXPECT_EQ(visibleSnapshot(out), before) << "the target is not as it was";
    }
    EXPECT_EQ(hiddenEntries(out), kept);
    EXPECT_EQ(snapshotOf(out, kept), keptBefore);
    EXPECT_TRUE(fs::is_regular_file(out / c.target));
    // The user's file in the earlier library folder is kept, in the library folder.
    if (c.earlier && fs::is_directory(out / "P.q7e")) {
        int found = 0;
        for (const auto& [name, bytes] : folderSnapshot(out))
            found += endsWith(name, "/notes.txt") && bytes == "a file of the user's";
        EXPECT_EQ(found, 1) << "the user's file is lost";
        EXPECT_EQ(readWholeFile(out / "P.q7e" / "notes.txt"), "a file of the user's");
    }

    if (atWork) {
        EXPECT_EQ(atWork->goOn(), 0) << atWork->printed();
        EXPECT_EQ(hiddenEntries(out), std::vector<std::string>()) << "the run at work left its temporaries";
    }
    if (std::string(c.target) != "log.jsonl") {
        EXPECT_TRUE(isJson(out / c.target));
    }
}

std::vector<std::string> projectLine(const fs::path& out)
{
    return {"import-project", demo("DEMO.ZEF"), "--target", (out / "P.q7p").string(), "--overwrite"};
}

const LeftoverCase kLeftoverCases[] = {
    // The database, its library folder and its project folder, complete under temporary names.
    {"NewProject",
     projectLine,
     "P.q7p",
     false,
     "placing:P.q7p",
     Others::None,
     {".P.q7e.q7tmp-", ".P.q7p.q7tmp-", ".P.q7tmp-"}},
    // The database, the library folder and the copies for the project folder (which is there and
    // stays: the copies are added to it when the project is written).
    {"ProjectOverAnEarlierOne",
     projectLine,
     "P.q7p",
     true,
     "placing:P.q7p",
     Others::None,
     {".P.q7e.q7tmp-", ".P.q7p.q7tmp-", ".P.q7tmp-"}},
    // The database and the new library folder are in place; the earlier database and library
    // folder, with the user's file still in it, lie aside under temporary names, the copies for
    // the project folder wait under theirs, and the journal of the placing names them all.
    {"ProjectWhileItsLibraryFolderIsReplaced",
     projectLine,
     "P.q7p",
     true,
     "replacing:P.q7e",
     Others::None,
     {".P.q7e.q7tmp-", ".P.q7p.q7journal", ".P.q7p.q7tmp-", ".P.q7tmp-"}},
    {"ProjectWhileAnotherRunOnItWorks",
     projectLine,
     "P.q7p",
     true,
     "placing:P.q7p",
     Others::RunAtWork,
     {".P.q7e.q7tmp-", ".P.q7p.q7tmp-", ".P.q7tmp-"}},
    // The next import fails: what the run ended by force left goes all the same, and the target
    // stays as it was.
    {"ProjectWhoseNextImportFails",
     projectLine,
     "P.q7p",
     true,
     "placing:P.q7p",
     Others::None,
     {".P.q7e.q7tmp-", ".P.q7p.q7tmp-", ".P.q7tmp-"},
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-project", (fs::path(ZEF_FIXTURE_DIR) / "host" / "nocatalogues" / "P.ZEF").string(), "--target",
                 (out / "P.q7p").string(), "--overwrite"};
     },
     2},
    {"ProjectBesideARunOfAnotherMachine",
     projectLine,
     "P.q7p",
     false,
     "placing:P.q7p",
     Others::AnotherMachine,
     {".P.q7e.q7tmp-", ".P.q7p.q7tmp-", ".P.q7tmp-"}},
    {"SymbolLibrary",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", (out / "L.q7s").string(), "--replace"};
     },
     "L.q7s",
     true,
     "placing:L.q7s",
     Others::None,
     {".L.q7s.q7tmp-"}},
    {"PartsDatabase",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"--parts", (out / "parts.json").string(), "import-cable-definitions", demo("KABEL.KLB")};
     },
     "parts.json",
     true,
     "placing:parts.json",
     Others::None,
     {".parts.json.q7tmp-"}},
    {"HostLog",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"--log", (out / "log.jsonl").string(), "form-types", demo("DEMOKL.NTK")};
     },
     "log.jsonl",
     false,
     "placing:log.jsonl",
     Others::None,
     {".log.jsonl.q7tmp-"}},
};

INSTANTIATE_TEST_SUITE_P(Targets, LeftoversOfARunEndedByForce, ::testing::ValuesIn(kLeftoverCases),
                         [](const ::testing::TestParamInfo<LeftoverCase>& info) {
                             return std::string(info.param.name);
                         });


// An earlier part that an ended run's placing stepped aside and could not remove (".….earlier" of a
// file, ".….replaced" of a folder, left when its journal is gone) is a leftover of that run like
// its temporaries: the next run on the target removes it. Before, only names whose random part
// ended the name were taken for leftovers, and these stayed for good.
TEST(LeftoversOfAnEndedPlacing, GoWithTheNextRunOnTheTarget)
{
    TestFolder dir("leftovers_aside");
    const fs::path out = dir.path() / "out";
    fs::create_directories(out);
    const std::vector<std::string> args = projectLine(out);
    const HostRun first = runQ7Host(args, (dir.path() / "first").string());
    ASSERT_EQ(first.status, 0) << first.err;
    std::vector<std::string> left;
    {
        HeldRun ended(args, "placing:P.q7p", dir.path() / "ended");
        ASSERT_TRUE(ended.held()) << ended.printed();
        ended.end();
    }
    // The ended run's temporaries, as an ended placing leaves what it stepped aside.
    for (const std::string& name : hiddenEntries(out)) {
        const char* mark = name.rfind(".P.q7e.q7tmp-", 0) == 0 ? ".replaced" : ".earlier";
        fs::rename(out / name, out / (name + mark));
        left.push_back(name + mark);
    }
    ASSERT_FALSE(left.empty());
    writeBytes(out / left[0] / "x", "inside");
    const HostRun next = runQ7Host(args, (dir.path() / "next").string());
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(hiddenEntries(out), std::vector<std::string>()) << "of " << left.size() << " left";
}

} // namespace
