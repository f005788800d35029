// A result of several parts (a project database, its library folder, the copies for its project
// folder; a database and the copies a macro made for its project folder) is put in place as one
// whole. A run ended at any step of its placing (the test facility Q7_TEST_PLACING_KILLED_AT=N of
// HostPlacement.h ends it just before the N-th step) leaves the journal of that placing, and the
// next run that names the target finishes that placing, or takes it back, before it checks
// anything: the target is then the whole earlier result or the whole new one, with every file of
// the user's, no journal and no part laid aside is left, and that run says what it did in one
// line. Before, every part was put in place by a rename of its own: a run ended between them left
// the new database beside the earlier library and bitmap, or the user's file of the earlier
// library folder in a folder laid aside, which no later run brought back.
//
// A Ctrl-C or SIGTERM that comes while the result is put in place waits until it is; q7host then
// says that the result is kept, never that nothing of the work is. Before, the line said at the
// signal "nothing of its work is kept", and the last line that the work was kept.

#include <gtest/gtest.h>

#include "ChildRunner.h"
#include "DemoFiles.h"
#include "FileBytes.h"
#include "FileModes.h"
#include "HeldRun.h"
#include "HostRunner.h"
#include "TestFolder.h"

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Line = std::function<std::vector<std::string>(const fs::path& out)>;

// Runs q7host in the folder, with the settings of the environment.
HostRun runIn(const fs::path& folder, const std::vector<std::string>& line,
              const std::vector<std::string>& environment = {})
{
    ChildOptions options;
    options.workingDir = folder.string();
    options.environment = environment;
    return runChild(line, options);
}

// Whether a path below a folder runs through an entry whose name begins with a dot.
bool isHidden(const std::string& name) { return name[0] == '.' || name.find("/.") != std::string::npos; }

// Every entry below the folder that is not hidden, with its bytes and permission bits.
std::map<std::string, std::string> visibleSnapshot(const fs::path& folder)
{
    std::map<std::string, std::string> visible;
    for (const auto& [name, bytes] : folderSnapshot(folder, true))
        if (!isHidden(name))
            visible[name] = bytes;
    return visible;
}

// The hidden entries below the folder (without what lies below a hidden folder).
std::vector<std::string> hiddenBelow(const fs::path& folder)
{
    std::vector<std::string> hidden;
    for (const auto& entry : folderSnapshot(folder)) {
        std::string name = entry.first;
        if (!name.empty() && name.back() == '/')
            name.pop_back();
        if (!isHidden(name))
            continue;
        const std::size_t first = name[0] == '.' ? 0 : name.find("/.") + 1;
        if (name.find('/', first) == std::string::npos)
            hidden.push_back(name);
    }
    return hidden;
}

// The entries in which two snapshots differ, for a message.
std::string differences(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    std::string text;
    for (const auto& [name, bytes] : a)
        if (!b.count(name) || b.at(name) != bytes)
            text += "  " + name + "\n";
    for (const auto& [name, bytes] : b)
        if (!a.count(name))
            text += "  " + name + "\n";
    return text;
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

struct KillCase {
    const char* name;
    // The user's files in out: an earlier target, files of the user's beside it and in its folders.
    std::function<void(const fs::path& out)> prepare;
    Line line; // the line whose placing is ended
    // A line that names the target and does nothing else (its source is missing).
    Line next;
    // Before the next run, the new project folder's files under their temporary name go (as if
    // removed by hand), so that the placing can be finished only once they are in place.
    bool newCopiesGo = false;
};

void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }

void runBefore(const fs::path& out, const std::vector<std::string>& line)
{
    const HostRun run = runIn(out.parent_path(), line);
    ASSERT_EQ(run.status, 0) << run.err;
}

// An earlier project of the demo, with a library of another content, a file of the user's in its
// library folder and in its project folder, and an older bitmap of the name the import copies.
void earlierProject(const fs::path& out)
{
    runBefore(out, {"import-project", demo("DEMO.ZEF"), "--target", (out / "P.q7p").string()});
    writeFile(out / "P.q7e" / "DEMOSYM.q7s", readWholeFile(out / "P.q7e" / "DEMOSYM.q7s") + "\n", 0640);
    writeFile(out / "P.q7e" / "MINE.q7s", "{\"a library\": \"of the user's\"}", 0600);
    writeFile(out / "P" / "NOTES.TXT", "the user's own notes", 0600);
    writeFile(out / "P" / "img" / "LOGO.BMP", "an older bitmap", 0644);
    ASSERT_TRUE(setModificationTime(out / "P" / "img" / "LOGO.BMP", 978307200)); // 2001
}

std::vector<std::string> projectLine(const fs::path& out, bool overwrite)
{
    std::vector<std::string> line = {"import-project", demo("DEMO.ZEF"), "--target", (out / "P.q7p").string(),
                                     "--create-cables"};
    if (overwrite)
        line.push_back("--overwrite");
    return line;
}

std::vector<std::string> projectNext(const fs::path& out)
{
    return {"import-project", (out / "MISSING.ZEF").string(), "--target", (out / "P.q7p").string()};
}

// The demo's macro with a bitmap on its page, and the bitmap beside it.
void macroWithABitmap(const fs::path& folder)
{
    std::string macro = readWholeFile(demo("DEMO.M1"));
    const std::size_t page = macro.find("\n600 ");
    const std::size_t after = macro.find('\n', page + 1);
    macro.insert(after + 1, "850 4000,2400,0,0,-102,0\r\n202 800,400,0,0,PLOGO.BMP\r\n");
    writeFile(folder / "old" / "BITMAP.M1", macro);
    fs::copy_file(demo("LOGO.BMP"), folder / "old" / "LOGO.BMP");
}

std::vector<std::string> macroLine(const fs::path& out, const std::string& source)
{
    return {"import-macro", source,
            "--target",     (out / "P.q7p").string(),
            "--macro-file", (out / "m" / "S.M1").string(),
            "--macro-dir",  (out / "m").string(),
            "--number",     "12",
            "--type",       "1"};
}

const KillCase kKillCases[] = {
    {"ProjectOverAnEarlierOne", earlierProject, [](const fs::path& out) { return projectLine(out, true); },
     projectNext},
    // The placing cannot be finished while the copies for the project folder wait to be put in
    // place, and is taken back then.
    {"ProjectOverAnEarlierOneWhoseNewCopiesWent", earlierProject,
     [](const fs::path& out) { return projectLine(out, true); }, projectNext, true},
    {"ProjectBesideTheUsersFolders",
     [](const fs::path& out) {
         writeFile(out / "P" / "NOTES.TXT", "the user's own notes", 0600);
         writeFile(out / "P.q7e" / "OTHER.q7s", "{\"a library\": \"of the user's\"}", 0600);
     },
     [](const fs::path& out) { return projectLine(out, false); }, projectNext},
    {"ProjectNew", [](const fs::path&) {}, [](const fs::path& out) { return projectLine(out, false); }, projectNext},
    {"MacroWithABitmapIntoAnEarlierProject",
     [](const fs::path& out) {
         runBefore(out, {"import-form", demo("DEMOKL.NTK"), "--target", (out / "P.q7p").string()});
         macroWithABitmap(out);
     },
     [](const fs::path& out) { return macroLine(out, (out / "old" / "BITMAP.M1").string()); },
     [](const fs::path& out) { return macroLine(out, (out / "MISSING.M1").string()); }},
};

class PlacingEndedByForce : public ::testing::TestWithParam<KillCase> {
protected:
    fs::path out() const { return m_dir / "work" / "out"; }

    // The work folder as the user's files were before the run.
    void fresh()
    {
        fs::remove_all(m_dir / "work");
        copyTree(m_dir / "before", m_dir / "work");
    }

    TestFolder m_dir{"placing"};
};

TEST_P(PlacingEndedByForce, LeavesTheWholeEarlierOrTheWholeNewResult)
{
    const KillCase& c = GetParam();
    fs::create_directories(m_dir / "before" / "out");
    c.prepare(m_dir / "before" / "out");
    ASSERT_FALSE(HasFatalFailure());
    const std::map<std::string, std::string> earlier = visibleSnapshot(m_dir / "before" / "out");
    fresh();
    const HostRun whole = runIn(m_dir / "work", c.line(out()));
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::map<std::string, std::string> result = visibleSnapshot(out());
    ASSERT_FALSE(result == earlier);

    int ended = 0, takenBack = 0;
    for (int step = 1; step <= 40; ++step) {
        SCOPED_TRACE("ended just before step " + std::to_string(step) + " of the placing");
        fresh();
        const HostRun run = runIn(m_dir / "work", c.line(out()), {"Q7_TEST_PLACING_KILLED_AT=" + std::to_string(step)});
        if (run.signal != SIGKILL) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_TRUE(visibleSnapshot(out()) == result) << differences(visibleSnapshot(out()), result);
            EXPECT_EQ(hiddenBelow(out()), std::vector<std::string>());
            break;
        }
        ++ended;
        const bool journal = fs::exists(out() / ".P.q7p.q7journal") || fs::exists(out() / ".P.q7p.q7placed");
        if (c.newCopiesGo)
            for (const std::string& name : hiddenBelow(out()))
                if (name.rfind(".P.q7tmp-", 0) == 0)
                    fs::remove_all(out() / name);
        const HostRun next = runIn(m_dir / "work", c.next(out()));
        EXPECT_EQ(next.status, 1) << next.err;
        const std::map<std::string, std::string> now = visibleSnapshot(out());
        EXPECT_TRUE(now == earlier || now == result)
            << "neither the whole earlier result nor the whole new one; against the earlier:\n"
            << differences(now, earlier) << "against the new:\n"
            << differences(now, result) << next.err;
        if (journal) {
            // The next run finished the placing or took it back, and said which.
            EXPECT_EQ(hiddenBelow(out()), std::vector<std::string>()) << next.err;
            EXPECT_EQ(countOf(next.err, "left its journal"), 1u) << next.err;
            EXPECT_TRUE(contains(next.err, now == result ? "that result is now in place whole"
                                                         : "what was there before is as it was"))
                << next.err;
            takenBack += now == earlier;
        } else {
            // Ended before its placing began: the temporaries of the new result stay until a run
            // writes the target, and nothing of the earlier result or of the user's is aside.
            EXPECT_TRUE(now == earlier) << differences(now, earlier);
            for (const std::string& name : hiddenBelow(out()))
                EXPECT_TRUE(name.find(".q7tmp-") != std::string::npos && name.find(".replaced") == std::string::npos &&
                            name.find(".earlier") == std::string::npos)
                    << name;
        }
    }
    EXPECT_GE(ended, 3) << "the placing of a result of several parts has fewer steps than parts";
    if (c.newCopiesGo) {
        EXPECT_GT(takenBack, 0) << "no placing was taken back";
    }
}

INSTANTIATE_TEST_SUITE_P(Results, PlacingEndedByForce, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

struct SignalCase {
    const char* name;
    int signalNumber;
    bool earlier;            // over an earlier project (--overwrite)
    const char* interrupted; // how the signal is named
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class SignalWhilePlacing : public ::testing::TestWithParam<SignalCase> {
protected:
    TestFolder m_dir{"placing_signal"};
};

// The signal comes while the run holds still just before its result is put in place (the test
// facility Q7_TEST_STOP_AT, "placing:P.q7p"), and is delivered when the result is in place.
TEST_P(SignalWhilePlacing, SaysThatTheResultIsKept)
{
    const SignalCase& c = GetParam();
    const fs::path out = m_dir / "out";
    fs::create_directories(out);
    const std::vector<std::string> line = projectLine(out, c.earlier);
    if (c.earlier)
        earlierProject(out);
    ASSERT_FALSE(HasFatalFailure());
    HeldRun held(line, "placing:P.q7p", m_dir / "held");
    ASSERT_TRUE(held.held()) << held.printed();
    held.signal(c.signalNumber);
    EXPECT_EQ(held.goOn(), 128 + c.signalNumber) << held.printed();
    const std::string printed = held.printed();
    EXPECT_TRUE(contains(printed, std::string("q7host: stopping (") + c.interrupted +
                                      "): the verb at work has put its result in place, which is kept"))
        << printed;
    EXPECT_FALSE(contains(printed, "nothing of its work is kept")) << printed;
    EXPECT_TRUE(contains(printed, "after import-project had finished its work, which is kept")) << printed;
    // The whole result, with the user's files.
    EXPECT_TRUE(fs::is_regular_file(out / "P.q7p"));
    EXPECT_TRUE(fs::is_regular_file(out / "P.q7e" / "DEMOSYM.q7s"));
    EXPECT_TRUE(fs::is_regular_file(out / "P" / "img" / "LOGO.BMP"));
    if (c.earlier) {
        EXPECT_EQ(readWholeFile(out / "P.q7e" / "MINE.q7s"), "{\"a library\": \"of the user's\"}");
        EXPECT_EQ(readWholeFile(out / "P" / "NOTES.TXT"), "the user's own notes");
    }
    EXPECT_EQ(hiddenBelow(out), std::vector<std::string>());
}

const SignalCase kSignalCases[] = {
    {"CtrlCOnANewProject", SIGINT, false, "Ctrl-C"},
    {"TermOverAnEarlierProject", SIGTERM, true, "SIGTERM"},
};

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhilePlacing, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
