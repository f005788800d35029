// Many runs of q7host at once, as a batch starts them (xargs -P, a job runner), on files they share:
// catalogues into one parts database, macros and --overwrite imports into one project, symbol files
// into one new library, projects into one new target, and lines that write two shared files in
// either order, with runs killed (SIGKILL) among them. Each file is locked for the whole
// read-modify-write of a run (HostTargetLock), so the runs on one file take their turns: every
// article, page and library a run that succeeded reported is there afterwards, the file is the whole
// result of one run, every run ends with exit 0 or with its own word (a new target that another run
// made first "exists", exit 1), and once a last run on each file has ended nothing is left beside it.
// Before, each run read the file at its start and wrote it whole at its end: six catalogue runs into
// one parts database left one or two of their six articles, a macro page of a run that succeeded
// was missing, and the losers of one new library ended with exit 2, "importSymbolFile answered
// false".
//
// A run that finds its file locked says once which run it waits for; the wait is bounded
// (--lock-wait), after which the run ends with exit 1 and writes nothing; a lock ends with its
// process. Runs that write two files in either order never wait for each other, and a run that
// writes a file is not kept out by runs that only read it and come after it. A run that only reads
// a project whose placing a killed run left open finishes that placing first, so it reads a whole
// project.

#include <gtest/gtest.h>

#include "DatabaseJson.h"
#include "DemoFiles.h"
#include "FileBytes.h"
#include "HeldRun.h"
#include "HostRunner.h"
#include "TestFolder.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// One run of a batch: its line, when the test kills it, and how it ended.
struct BatchRun {
    std::string file; // the shared file it works on (its group)
    std::string adds; // what it adds there when it succeeds: a part number, a page, a source
    std::vector<std::string> line;
    int killAfterMs = 0; // > 0: killed (SIGKILL) that long after the batch started, when still running
    pid_t pid = -1;      // while it runs
    pid_t ranAs = -1;    // its process id
    Clock::time_point start, end;
    int status = -1;
    bool killed = false;
    std::string out, err;

    bool succeeded() const { return !killed && status == 0; }
};

// Starts the run in the folder, its output in outputBase.out and .err (spawned, not forked: a
// batch starts within milliseconds).
void start(BatchRun& run, const fs::path& folder, const fs::path& outputBase)
{
    std::vector<std::string> words = {ZEF_Q7HOST};
    words.insert(words.end(), run.line.begin(), run.line.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = outputBase.string() + ".out";
    const std::string err = outputBase.string() + ".err";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    run.start = Clock::now();
    if (::posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        run.pid = -1;
    run.ranAs = run.pid;
    ::posix_spawn_file_actions_destroy(&actions);
}

// Notes how the run ended (raw: its wait status) and what it printed, and removes its output files.
void noteEnd(BatchRun& run, int raw, const fs::path& outputBase)
{
    run.end = Clock::now();
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    // A run that ended before its kill came was not killed.
    run.killed = WIFSIGNALED(raw) && WTERMSIG(raw) == SIGKILL;
    run.pid = -1;
    run.out = readWholeFile(outputBase.string() + ".out");
    run.err = readWholeFile(outputBase.string() + ".err");
    fs::remove(outputBase.string() + ".out");
    fs::remove(outputBase.string() + ".err");
}

// Waits for the run to end.
void finish(BatchRun& run, const fs::path& outputBase)
{
    int raw = 0;
    ::waitpid(run.pid, &raw, 0);
    noteEnd(run, raw, outputBase);
}

// Waits until the run says that it waits for another (at most ten seconds); whether it did.
bool saysItWaits(const BatchRun& run, const fs::path& outputBase)
{
    for (int i = 0; i < 1000; ++i) {
        if (contains(readWholeFile(outputBase.string() + ".err"), "q7host: waiting for "))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Starts every run at once in the folder (their output in files of logs), kills those that ask for
// it, and waits for all of them (a run that is still there after two minutes is killed and fails
// the test).
void runAtOnce(std::vector<BatchRun>& runs, const fs::path& folder, const fs::path& logs)
{
    fs::create_directories(logs);
    const Clock::time_point began = Clock::now();
    for (std::size_t i = 0; i < runs.size(); ++i)
        start(runs[i], folder, logs / std::to_string(i));
    std::size_t left = 0;
    for (const BatchRun& run : runs) {
        EXPECT_GT(run.pid, 0) << "not started";
        left += run.pid > 0;
    }
    while (left > 0) {
        const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began).count();
        for (std::size_t i = 0; i < runs.size(); ++i) {
            BatchRun& run = runs[i];
            if (run.pid <= 0)
                continue;
            if ((run.killAfterMs > 0 && since >= run.killAfterMs) || since > 120000)
                ::kill(run.pid, SIGKILL);
            int raw = 0;
            if (::waitpid(run.pid, &raw, WNOHANG) != run.pid)
                continue;
            noteEnd(run, raw, logs / std::to_string(i));
            --left;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - began).count(), 120);
    fs::remove_all(logs);
}

// A run of one line, in the folder, to its end.
HostRun runIn(const fs::path& folder, const std::vector<std::string>& line, const std::string& name = "alone")
{
    return runQ7Host(line, (folder.parent_path() / ("_" + name)).string(), folder.string());
}

// A contactor file of one article, the part number, made from the first article of the demo's file.
void writeContactorFile(const fs::path& file, const std::string& partNumber)
{
    writeBytes(file, "4001 Contactor definitions of " + partNumber + "\r\n997036 " + partNumber + ",Contactor " +
                         partNumber +
                         ",1,B,3 main contacts,<>\r\n997037 2,10,1,A1,A2\r\n"
                         "997037 3,20,2,1,2\r\n");
}

// The part numbers that parts list prints.
std::set<std::string> partNumbersIn(const std::string& listed)
{
    std::set<std::string> numbers;
    std::size_t at = 0;
    for (std::size_t end; (end = listed.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = listed.substr(at, end - at);
        const std::size_t blank = line.find(" (variant");
        if (!line.empty() && line[0] != ' ' && blank != std::string::npos)
            numbers.insert(line.substr(0, blank));
    }
    return numbers;
}

// The names of the pages of a project database, and those of its macro pages.
std::set<std::string> pageNames(const fs::path& database, bool macroPages)
{
    std::set<std::string> names;
    const nlohmann::json db = nlohmann::json::parse(readWholeFile(database), nullptr, false);
    if (db.is_discarded())
        return {"(no database)"};
    for (const nlohmann::json& page : objectsOfClass(db, "DMPage")) {
        const bool macro = page["name"].is_array() && !page["name"].empty() && page["name"][0][0] == 11012;
        if (macro == macroPages)
            names.insert(page["name"].dump());
    }
    return names;
}

std::string macroPage(const std::string& number) { return nlohmann::json::array({{11012, number}}).dump(); }

// The entries below the folder whose names begin with a dot.
std::vector<std::string> hiddenBelow(const fs::path& folder)
{
    std::vector<std::string> hidden;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->path().filename().string()[0] == '.') {
            hidden.push_back(it->path().lexically_relative(folder).string());
            it.disable_recursion_pending();
        }
    return hidden;
}

// The bytes of every file below a folder whose name begins with none of the given ones.
std::map<std::string, std::string> filesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& [name, bytes] : folderSnapshot(folder))
        if (name.back() != '/')
            files[name] = bytes;
    return files;
}

std::string describe(const BatchRun& run)
{
    std::string line;
    for (const std::string& word : run.line)
        line += " " + word;
    return "q7host" + line + (run.killed ? " (killed)" : " (exit " + std::to_string(run.status) + ")") + "\n" + run.err;
}

class ConcurrentRuns : public ::testing::Test {
protected:
    fs::path work() const { return m_dir / "work"; }
    fs::path ref() const { return m_dir / "ref"; }

    TestFolder m_dir{"concurrent"};
};

// The runs of the batch, by the file they share.
std::vector<BatchRun> batch(const fs::path& work)
{
    std::vector<BatchRun> runs;
    auto add = [&runs](const std::string& file, const std::string& adds, std::vector<std::string> line,
                       int killAfterMs = 0) {
        BatchRun run;
        run.file = file;
        run.adds = adds;
        run.line = std::move(line);
        run.killAfterMs = killAfterMs;
        runs.push_back(std::move(run));
    };
    // Six catalogue runs into one parts database, each of its own article, all adding to one log.
    for (int i = 1; i <= 6; ++i) {
        const std::string part = "CN-" + std::to_string(i);
        writeContactorFile(work / "old" / (part + ".DAT"), part);
        add("parts.json", part,
            {"--parts", "parts.json", "--log", "parts.log", "import-contactor-definitions", "old/" + part + ".DAT"},
            i == 3 ? 250 : 0);
    }
    // Macros and --overwrite imports into one project.
    for (int number = 21; number <= 24; ++number)
        add("P.q7p", std::to_string(number),
            {"import-macro", demo("DEMO.M1"), "--target", "P.q7p", "--macro-file",
             "m/S" + std::to_string(number) + ".M1", "--macro-dir", "m", "--number", std::to_string(number), "--type",
             "1"},
            number == 22 ? 500 : 0);
    add("P.q7p", "GENERATOR", {"import-project", demo("GENERATOR.ZEF"), "--target", "P.q7p", "--overwrite"});
    add("P.q7p", "DEMO", {"import-project", demo("DEMO.ZEF"), "--target", "P.q7p", "--overwrite"}, 700);
    // Symbol files into one new library, and projects into one new target.
    for (int i = 1; i <= 4; ++i)
        add("new.q7s", "library", {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "new.q7s"}, i == 2 ? 150 : 0);
    for (int i = 1; i <= 3; ++i)
        add("Q.q7p", "project", {"import-project", demo("DEMO.ZEF"), "--target", "Q.q7p"}, i == 3 ? 350 : 0);
    // Projects that read the parts database while the catalogue runs write it.
    for (const char* reader : {"R1", "R2"})
        add(reader, "reader",
            {"--parts", "parts.json", "import-project", demo("DEMO.ZEF"), "--target", std::string(reader) + ".q7p"});
    // Lines that write two shared files, in either order on the line.
    for (int i = 1; i <= 4; ++i) {
        const std::string part = "CT-" + std::to_string(i);
        writeContactorFile(work / "old" / (part + ".DAT"), part);
        const std::vector<std::string> catalogue = {"import-contactor-definitions", "old/" + part + ".DAT"};
        const std::vector<std::string> library = {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "two.q7s",
                                                  "--replace"};
        std::vector<std::string> line = {"--parts", "two.json", "--lock-wait", "60"};
        line.insert(line.end(), (i % 2 ? catalogue : library).begin(), (i % 2 ? catalogue : library).end());
        line.insert(line.end(), (i % 2 ? library : catalogue).begin(), (i % 2 ? library : catalogue).end());
        add("two.json", part, line);
    }
    return runs;
}

// The word a run that lost the race for a new target ends with.
bool endedWithItsWord(const BatchRun& run)
{
    if (run.succeeded())
        return true;
    if (run.status != 1)
        return false;
    if (run.file == "new.q7s")
        return contains(run.err, "new.q7s exists; --replace replaces it");
    if (run.file == "Q.q7p")
        return contains(run.err, "Q.q7p exists; --overwrite replaces it");
    return false;
}

} // namespace

TEST_F(ConcurrentRuns, EveryRunThatSucceededKeepsItsResultAndNothingIsLeft)
{
    fs::create_directories(work() / "old");
    // What each shared file was before the batch: a parts database of the demo's contactors, and a
    // project of the demo; and what the runs give alone.
    for (const fs::path& folder : {work(), ref() / "demo", ref() / "generator", ref() / "alone"}) {
        fs::create_directories(folder);
        ASSERT_EQ(runIn(folder, {"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT")}).status,
                  0);
    }
    ASSERT_EQ(runIn(work(), {"import-project", demo("DEMO.ZEF"), "--target", "P.q7p"}).status, 0);
    ASSERT_EQ(runIn(ref() / "demo", {"import-project", demo("DEMO.ZEF"), "--target", "P.q7p"}).status, 0);
    ASSERT_EQ(runIn(ref() / "generator", {"import-project", demo("GENERATOR.ZEF"), "--target", "P.q7p"}).status, 0);
    const fs::path alone = ref() / "alone";
    ASSERT_EQ(runIn(alone, {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "new.q7s"}).status, 0);
    ASSERT_EQ(runIn(alone, {"--parts", "parts.json", "import-project", demo("DEMO.ZEF"), "--target", "R1.q7p"}).status,
              0);
    ASSERT_EQ(runIn(alone, {"--parts", "parts.json", "import-project", demo("DEMO.ZEF"), "--target", "R2.q7p"}).status,
              0);
    ASSERT_EQ(runIn(alone, {"import-project", demo("DEMO.ZEF"), "--target", "Q.q7p"}).status, 0);
    writeContactorFile(alone / "ONE.DAT", "CN-1");
    ASSERT_EQ(
        runIn(alone, {"--parts", "one.json", "--log", "one.log", "import-contactor-definitions", "ONE.DAT"}).status, 0);
    const std::string logOfARun = readWholeFile(alone / "one.log");
    const std::size_t logLinesOfARun = static_cast<std::size_t>(std::count(logOfARun.begin(), logOfARun.end(), '\n'));
    ASSERT_GT(logLinesOfARun, 0u);

    std::vector<BatchRun> runs = batch(work());
    runAtOnce(runs, work(), m_dir / "logs");

    std::set<std::string> killedPids;
    for (const BatchRun& run : runs) {
        EXPECT_TRUE(run.killed || endedWithItsWord(run)) << describe(run);
        EXPECT_FALSE(contains(run.err, "is in use by another run")) << describe(run);
        if (run.killed)
            killedPids.insert(std::to_string(run.ranAs));
    }

    // The parts databases: every article of a catalogue run that succeeded (none of another), and
    // the log holds the lines of every run that succeeded.
    std::set<std::string> expected = {"DILA-11", "DILM9-10", "PKZM0-4"};
    std::set<std::string> possible = expected;
    for (const BatchRun& run : runs) {
        if (run.file != "parts.json" && run.file != "two.json")
            continue;
        if (run.file == "parts.json" && run.succeeded())
            expected.insert(run.adds);
        if (run.file == "parts.json")
            possible.insert(run.adds);
    }
    const HostRun listed = runIn(work(), {"--parts", "parts.json", "parts", "list"}, "list");
    ASSERT_EQ(listed.status, 0) << listed.err;
    const std::set<std::string> held = partNumbersIn(listed.out);
    EXPECT_TRUE(std::includes(held.begin(), held.end(), expected.begin(), expected.end())) << listed.out;
    EXPECT_TRUE(std::includes(possible.begin(), possible.end(), held.begin(), held.end())) << listed.out;
    const std::string log = readWholeFile(work() / "parts.log");
    const std::size_t logLines = static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
    EXPECT_EQ(logLines % logLinesOfARun, 0u);
    EXPECT_GE(logLines / logLinesOfARun, expected.size() - 3);
    EXPECT_LE(logLines / logLinesOfARun, possible.size() - 3);
    std::set<std::string> two;
    for (const BatchRun& run : runs)
        if (run.file == "two.json") {
            EXPECT_TRUE(run.succeeded()) << describe(run);
            two.insert(run.adds);
        }
    const HostRun listedTwo = runIn(work(), {"--parts", "two.json", "parts", "list"}, "list");
    EXPECT_EQ(partNumbersIn(listedTwo.out), two) << listedTwo.out;

    // The project: the whole result of one import, with the macro page of every macro run that
    // came after it for sure, and none of a run that came before it for sure.
    const std::map<std::string, std::string> libraries = filesBelow(work() / "P.q7e");
    const bool generator = libraries == filesBelow(ref() / "generator" / "P.q7e");
    EXPECT_TRUE(generator || libraries == filesBelow(ref() / "demo" / "P.q7e"));
    EXPECT_EQ(pageNames(work() / "P.q7p", false),
              pageNames(ref() / (generator ? "generator" : "demo") / "P.q7p", false));
    Clock::time_point lastOverwriteEnd = Clock::time_point::min();
    const BatchRun* placedLast = nullptr; // the import whose result the project is, when that is sure
    for (const BatchRun& run : runs)
        if (run.file == "P.q7p" && run.line[0] == "import-project") {
            lastOverwriteEnd = std::max(lastOverwriteEnd, run.end);
            if (run.adds == (generator ? "GENERATOR" : "DEMO") && run.succeeded())
                placedLast = &run;
        }
    const std::set<std::string> macros = pageNames(work() / "P.q7p", true);
    for (const BatchRun& run : runs) {
        if (run.file != "P.q7p" || run.line[0] != "import-macro")
            continue;
        const bool there = macros.count(macroPage(run.adds)) > 0;
        if (run.succeeded()) {
            EXPECT_TRUE(contains(run.out, "macro page " + run.adds + ":")) << describe(run);
        }
        if (run.succeeded() && run.start > lastOverwriteEnd) {
            EXPECT_TRUE(there) << describe(run);
        }
        if (placedLast && run.end < placedLast->start) {
            EXPECT_FALSE(there) << describe(run);
        }
        if (there) {
            EXPECT_TRUE(run.succeeded() || run.killed) << describe(run);
        }
    }

    // The new library and the new project are the whole result of one run, as a run alone makes
    // it, and so are the projects that read the parts database meanwhile.
    EXPECT_EQ(readWholeFile(work() / "new.q7s"), readWholeFile(alone / "new.q7s"));
    EXPECT_EQ(readWholeFile(work() / "Q.q7p"), readWholeFile(alone / "Q.q7p"));
    EXPECT_EQ(filesBelow(work() / "Q.q7e"), filesBelow(alone / "Q.q7e"));
    for (const char* reader : {"R1.q7p", "R2.q7p"})
        EXPECT_EQ(readWholeFile(work() / reader), readWholeFile(alone / reader)) << reader;
    int newLibraries = 0, newProjects = 0;
    for (const BatchRun& run : runs) {
        newLibraries += run.file == "new.q7s" && run.succeeded();
        newProjects += run.file == "Q.q7p" && run.succeeded();
    }
    EXPECT_LE(newLibraries, 1);
    EXPECT_LE(newProjects, 1);

    // Beside the files: only lock files and temporaries of the killed runs, until a run on each
    // file has ended; then nothing.
    for (const std::string& name : hiddenBelow(work())) {
        const bool lockFile = name.size() > 7 && name.compare(name.size() - 7, 7, ".q7lock") == 0;
        bool ofAKilledRun = false;
        for (const std::string& pid : killedPids)
            ofAKilledRun = ofAKilledRun || contains(name, "-" + pid + "-");
        EXPECT_TRUE(lockFile || ofAKilledRun || contains(name, ".q7journal") || contains(name, ".q7placed")) << name;
    }
    for (const std::vector<std::string>& last :
         {std::vector<std::string>{"--parts", "parts.json", "--log", "parts.log", "import-contactor-definitions",
                                   "old/CN-1.DAT"},
          {"import-project", demo("GENERATOR.ZEF"), "--target", "P.q7p", "--overwrite"},
          {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "new.q7s", "--replace"},
          {"import-project", demo("DEMO.ZEF"), "--target", "Q.q7p", "--overwrite"},
          {"--parts", "two.json", "import-contactor-definitions", "old/CT-1.DAT", "import-symbol-file",
           demo("DEMOSYM.ASC"), "--target", "two.q7s", "--replace"}}) {
        const HostRun run = runIn(work(), last, "last");
        EXPECT_EQ(run.status, 0) << run.err;
    }
    EXPECT_EQ(hiddenBelow(work()), std::vector<std::string>());
    EXPECT_EQ(readWholeFile(work() / "new.q7s"), readWholeFile(alone / "new.q7s"));
    EXPECT_EQ(filesBelow(work() / "P.q7e"), filesBelow(ref() / "generator" / "P.q7e"));
}

// A run whose file another run holds waits for it, says once which run that is, and goes on when
// it ends; with a bound on the wait it ends with exit 1 when the bound passes, writing nothing. The
// lock ends with the run that holds it, also when it is killed. A run stopped (Ctrl-C) while it
// waits ends as a stopped run.
TEST_F(ConcurrentRuns, ARunWaitsForTheRunThatHoldsItsFileWithinItsBound)
{
    fs::create_directories(work());
    writeContactorFile(work() / "A.DAT", "CN-A");
    writeContactorFile(work() / "B.DAT", "CN-B");
    ASSERT_EQ(runIn(work(), {"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT")}).status, 0);
    const std::string before = readWholeFile(work() / "parts.json");
    const std::vector<std::string> second = {"--parts", (work() / "parts.json").string(),
                                             "import-contactor-definitions", (work() / "B.DAT").string()};
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);

    struct Bound {
        const char* name;
        std::vector<std::string> words; // the bound, or none
        bool waits;                     // it says that it waits
    };
    for (const Bound& bound :
         {Bound{"one second", {"--lock-wait", "1"}, true}, Bound{"none", {"--lock-wait=0"}, false}}) {
        SCOPED_TRACE(bound.name);
        HeldRun held(
            {"--parts", (work() / "parts.json").string(), "import-contactor-definitions", (work() / "A.DAT").string()},
            "placing:parts.json", m_dir / "held");
        ASSERT_TRUE(held.held()) << held.printed();
        std::vector<std::string> line = bound.words;
        line.insert(line.end(), second.begin(), second.end());
        const Clock::time_point start = Clock::now();
        const HostRun waited = runIn(work(), line, "waited");
        EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(bound.waits ? 1000 : 0));
        EXPECT_EQ(waited.status, 1) << waited.err;
        const std::string holder = "another run of q7host (process " + std::to_string(held.pid()) + " on " + host + ")";
        const std::string parts = (work() / "parts.json").string();
        EXPECT_EQ(contains(waited.err, "q7host: waiting for " + parts + ", which " + holder + " works on"), bound.waits)
            << waited.err;
        EXPECT_TRUE(contains(
            waited.err, "q7host: " + parts +
                            (bound.waits ? " is still in use by " + holder + " after 1 second of waiting (--lock-wait)"
                                         : " is in use by " + holder + ", and this run does not wait (--lock-wait 0)")))
            << waited.err;
        EXPECT_TRUE(
            contains(waited.err, "q7host: failed: " + parts + " is in use by another run of q7host; nothing ran"))
            << waited.err;
        EXPECT_EQ(waited.out, "");
        EXPECT_EQ(readWholeFile(work() / "parts.json"), before);
        EXPECT_EQ(held.goOn(), 0) << held.printed();
        ASSERT_TRUE(fs::remove(work() / "parts.json"));
        writeBytes(work() / "parts.json", before);
    }

    // Without a bound the run waits, says so once, and goes on when the holder ends.
    {
        HeldRun held(
            {"--parts", (work() / "parts.json").string(), "import-contactor-definitions", (work() / "A.DAT").string()},
            "placing:parts.json", m_dir / "held");
        ASSERT_TRUE(held.held()) << held.printed();
        BatchRun waiter;
        waiter.line = second;
        start(waiter, work(), m_dir / "waiter");
        EXPECT_TRUE(saysItWaits(waiter, m_dir / "waiter"));
        EXPECT_EQ(held.goOn(), 0) << held.printed();
        finish(waiter, m_dir / "waiter");
        EXPECT_EQ(waiter.status, 0) << waiter.err;
        const std::string waiting = "q7host: waiting for " + (work() / "parts.json").string();
        EXPECT_EQ(waiter.err.find(waiting), waiter.err.rfind(waiting)) << waiter.err;
        const HostRun listed = runIn(work(), {"--parts", "parts.json", "parts", "list"}, "list");
        EXPECT_EQ(partNumbersIn(listed.out), (std::set<std::string>{"CN-A", "CN-B", "DILA-11", "DILM9-10", "PKZM0-4"}))
            << listed.out;
    }

    // A killed holder leaves its lock file, and holds nothing: the next run does not wait.
    {
        HeldRun held(
            {"--parts", (work() / "parts.json").string(), "import-contactor-definitions", (work() / "A.DAT").string()},
            "placing:parts.json", m_dir / "held");
        ASSERT_TRUE(held.held()) << held.printed();
        held.end();
        EXPECT_TRUE(fs::exists(work() / ".parts.json.q7lock"));
        const HostRun next = runIn(work(), second, "next");
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_FALSE(contains(next.err, "waiting for")) << next.err;
        EXPECT_EQ(hiddenEntries(work()), std::vector<std::string>());
    }

    // Stopped while it waits: exit 130, nothing ran.
    {
        HeldRun held(
            {"--parts", (work() / "parts.json").string(), "import-contactor-definitions", (work() / "A.DAT").string()},
            "placing:parts.json", m_dir / "held");
        ASSERT_TRUE(held.held()) << held.printed();
        const std::string settled = readWholeFile(work() / "parts.json");
        BatchRun stopped;
        stopped.line = second;
        start(stopped, work(), m_dir / "stopped");
        EXPECT_TRUE(saysItWaits(stopped, m_dir / "stopped"));
        ::kill(stopped.pid, SIGINT);
        finish(stopped, m_dir / "stopped");
        EXPECT_EQ(stopped.status, 130) << stopped.err;
        EXPECT_TRUE(contains(stopped.err, "q7host: stopped by Ctrl-C (SIGINT); not run: import-contactor-definitions"))
            << stopped.err;
        EXPECT_EQ(readWholeFile(work() / "parts.json"), settled);
        EXPECT_EQ(held.goOn(), 0) << held.printed();
    }
}

// Two runs at once on one file, the second started while the first is in the middle of putting its
// result in place (held there; with an --overwrite import, its journal open and the new library
// folder already in place): the second waits for the first and says so, then finishes its work on
// what the first wrote. Both end with exit 0, and the file holds the work of both. Before, the
// second read the file at its start and the last writer won, or it met the open journal of the
// first and refused the target.
TEST_F(ConcurrentRuns, TwoRunsAtOnceOnOneFileBothKeepTheirWork)
{
    const fs::path w = work();
    auto macro = [&w](const std::string& number) {
        return std::vector<std::string>{"import-macro", demo("DEMO.M1"),
                                        "--target",     (w / "P.q7p").string(),
                                        "--macro-file", (w / "m" / ("S" + number + ".M1")).string(),
                                        "--macro-dir",  (w / "m").string(),
                                        "--number",     number,
                                        "--type",       "1"};
    };
    auto catalogue = [&w](const std::string& part) {
        return std::vector<std::string>{"--parts", (w / "parts.json").string(), "import-contactor-definitions",
                                        (w / (part + ".DAT")).string()};
    };
    const std::vector<std::string> generator = {"import-project", demo("GENERATOR.ZEF"), "--target",
                                                (w / "P.q7p").string(), "--overwrite"};
    // What the file holds afterwards, as a user looks at it: the part numbers listed; the names of
    // the pages of a project database, with the macro pages of the given numbers.
    const auto partNumbers = [&w] {
        const HostRun listed = runIn(w, {"--parts", "parts.json", "parts", "list"}, "list");
        std::string shown;
        for (const std::string& number : partNumbersIn(listed.out))
            shown += number + " ";
        return shown;
    };
    const auto pagesOf = [](const fs::path& database, const std::vector<std::string>& macroNumbers) {
        std::set<std::string> names = pageNames(database, false);
        for (const std::string& name : pageNames(database, true))
            names.insert(name);
        for (const std::string& number : macroNumbers)
            names.insert(macroPage(number));
        std::string shown;
        for (const std::string& name : names)
            shown += name + " ";
        return shown;
    };
    struct Case {
        const char* name;
        std::vector<std::string> first;
        std::string moment; // where the first run is held
        std::vector<std::string> second;
        std::function<std::string()> result;
        std::function<std::string()> expected; // asked after the setting up
    };
    fs::create_directories(w);
    ASSERT_EQ(runIn(w, {"import-project", demo("GENERATOR.ZEF"), "--target", "G.q7p"}).status, 0);
    const std::vector<Case> cases = {
        {"two catalogues into one parts database", catalogue("CN-A"), "placing:parts.json", catalogue("CN-B"),
         partNumbers, [] { return std::string("CN-A CN-B DILA-11 DILM9-10 PKZM0-4 "); }},
        {"two macros into one project", macro("21"), "placing:P.q7p", macro("22"),
         [&] { return pagesOf(w / "P.q7p", {}); },
         [&] {
             return pagesOf(w / "P.q7p", {"21", "22"});
         }},
        {"an --overwrite import and a macro into one project", generator, "replacing:P.q7e", macro("23"),
         [&] { return pagesOf(w / "P.q7p", {}); }, [&] { return pagesOf(w / "G.q7p", {"23"}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(w / "P.q7p");
        fs::remove_all(w / "P.q7e");
        fs::remove_all(w / "P");
        fs::remove(w / "parts.json");
        writeContactorFile(w / "CN-A.DAT", "CN-A");
        writeContactorFile(w / "CN-B.DAT", "CN-B");
        ASSERT_EQ(runIn(w, {"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT")}).status, 0);
        ASSERT_EQ(runIn(w, {"import-project", demo("DEMO.ZEF"), "--target", "P.q7p"}).status, 0);
        const std::string expected = c.expected();
        HeldRun first(c.first, c.moment, m_dir / "first");
        ASSERT_TRUE(first.held()) << first.printed();
        BatchRun second;
        second.line = c.second;
        start(second, w, m_dir / "second");
        EXPECT_TRUE(saysItWaits(second, m_dir / "second"));
        EXPECT_EQ(first.goOn(), 0) << first.printed();
        finish(second, m_dir / "second");
        EXPECT_EQ(second.status, 0) << second.err;
        EXPECT_EQ(c.result(), expected);
        EXPECT_EQ(hiddenEntries(w), std::vector<std::string>());
    }
}

// Two runs whose lines write the same two files, named in the other order: each takes the locks in
// one fixed order, so neither holds one file while it waits for the other's. Here the first run holds
// the parts database and waits for the library, which a third run holds; the second run comes when
// the library is free (the first run is stopped meanwhile). Taken in the order of the line, the
// second would take the library and wait for the parts database, and the first, going on, for the
// library: both would wait until their bound.
TEST_F(ConcurrentRuns, RunsThatWriteTwoFilesInEitherOrderDoNotWaitForEachOther)
{
    fs::create_directories(work());
    writeContactorFile(work() / "A.DAT", "CN-A");
    writeContactorFile(work() / "B.DAT", "CN-B");
    const std::vector<std::string> library = {"import-symbol-file", demo("DEMOSYM.ASC"), "--target",
                                              (work() / "two.q7s").string(), "--replace"};
    auto line = [&](const char* catalogue, bool catalogueFirst) {
        std::vector<std::string> words = {"--parts", (work() / "two.json").string(), "--lock-wait", "5"};
        const std::vector<std::string> parts = {"import-contactor-definitions", (work() / catalogue).string()};
        words.insert(words.end(), (catalogueFirst ? parts : library).begin(), (catalogueFirst ? parts : library).end());
        words.insert(words.end(), (catalogueFirst ? library : parts).begin(), (catalogueFirst ? library : parts).end());
        return words;
    };
    HeldRun holder(library, "placing:two.q7s", m_dir / "holder");
    ASSERT_TRUE(holder.held()) << holder.printed();
    BatchRun first, second;
    first.line = line("A.DAT", true);
    second.line = line("B.DAT", false);
    start(first, work(), m_dir / "first");
    EXPECT_TRUE(saysItWaits(first, m_dir / "first"));
    ::kill(first.pid, SIGSTOP);
    EXPECT_EQ(holder.goOn(), 0) << holder.printed();
    start(second, work(), m_dir / "second");
    EXPECT_TRUE(saysItWaits(second, m_dir / "second"));
    ::kill(first.pid, SIGCONT);
    finish(first, m_dir / "first");
    finish(second, m_dir / "second");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(second.status, 0) << second.err;
    const HostRun listed = runIn(work(), {"--parts", "two.json", "parts", "list"}, "list");
    EXPECT_EQ(partNumbersIn(listed.out), (std::set<std::string>{"CN-A", "CN-B"})) << listed.out;
}

// Runs that only read a file (the parts database a project import reads) hold it together, and a
// run that writes it waits for them; a reader that comes after the writer began to wait waits too,
// so that a stream of readers never keeps the writer out.
TEST_F(ConcurrentRuns, AWriterWaitsForTheReadersBeforeItAndTheReadersAfterItWaitForIt)
{
    fs::create_directories(work());
    writeContactorFile(work() / "A.DAT", "CN-A");
    const std::string parts = (work() / "parts.json").string();
    ASSERT_EQ(runIn(work(), {"--parts", parts, "import-contactor-definitions", demo("SCHUETZ.DAT")}).status, 0);
    auto reader = [&](const std::string& target) {
        return std::vector<std::string>{"--parts",        parts,      "import-project",
                                        demo("DEMO.ZEF"), "--target", (work() / target).string()};
    };
    HeldRun first(reader("R1.q7p"), "placing:R1.q7p", m_dir / "first");
    ASSERT_TRUE(first.held()) << first.printed();
    // A second reader does not wait for the first.
    const HostRun beside = runIn(work(), reader("R0.q7p"), "beside");
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_FALSE(contains(beside.err, "waiting for")) << beside.err;
    BatchRun writer, later;
    writer.line = {"--parts", parts, "import-contactor-definitions", (work() / "A.DAT").string()};
    later.line = reader("R2.q7p");
    start(writer, work(), m_dir / "writer");
    EXPECT_TRUE(saysItWaits(writer, m_dir / "writer"));
    start(later, work(), m_dir / "later");
    EXPECT_TRUE(saysItWaits(later, m_dir / "later"));
    EXPECT_EQ(first.goOn(), 0) << first.printed();
    finish(writer, m_dir / "writer");
    finish(later, m_dir / "later");
    EXPECT_EQ(writer.status, 0) << writer.err;
    EXPECT_EQ(later.status, 0) << later.err;
    EXPECT_TRUE(fs::is_regular_file(work() / "R2.q7p"));
    EXPECT_EQ(hiddenEntries(work()), std::vector<std::string>());
}

// A run that only reads a project (the contactors' project of import-contactor-definitions) whose
// placing a killed run left open, at any step of it, finishes or takes back that placing first and
// reads the whole project: its result is the one of a whole project, and no journal is left.
TEST_F(ConcurrentRuns, AReadOfAProjectWhosePlacingIsOpenFinishesItFirst)
{
    fs::create_directories(work());
    ASSERT_EQ(runIn(work(), {"import-project", demo("DEMO.ZEF"), "--target", "P.q7p"}).status, 0);
    const std::vector<std::string> read = {"--parts",           "parts.json", "import-contactor-definitions",
                                           demo("SCHUETZ.DAT"), "--target",   "P.q7p",
                                           "--library",         "1"};
    const HostRun whole = runIn(work(), read, "whole");
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::string wholeParts = readWholeFile(work() / "parts.json");
    int open = 0;
    for (int step = 2; step <= 30; ++step) {
        SCOPED_TRACE("killed before step " + std::to_string(step));
        fs::remove(work() / "parts.json");
        const HostRun killed = runQ7Host({"import-project", demo("DEMO.ZEF"), "--target", "P.q7p", "--overwrite"},
                                         (m_dir / "killed").string(), work().string(),
                                         {"Q7_TEST_PLACING_KILLED_AT=" + std::to_string(step)});
        if (killed.status == 0)
            break;
        const bool journal = fs::exists(work() / ".P.q7p.q7journal") || fs::exists(work() / ".P.q7p.q7placed");
        open += journal;
        const HostRun reader = runIn(work(), read, "reader");
        EXPECT_EQ(reader.status, 0) << reader.err;
        EXPECT_EQ(reader.out, whole.out);
        EXPECT_EQ(readWholeFile(work() / "parts.json"), wholeParts);
        EXPECT_EQ(contains(reader.err, "left its journal"), journal) << reader.err;
        EXPECT_FALSE(fs::exists(work() / ".P.q7p.q7journal"));
        EXPECT_FALSE(fs::exists(work() / ".P.q7p.q7placed"));
    }
    EXPECT_GT(open, 0);
}
