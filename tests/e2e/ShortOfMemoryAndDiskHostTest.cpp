// Short of memory or disk, every verb ends with its final line and keeps the user's files,
// wherever the shortage strikes: a sweep over the allocation that fails (q7host's test facility
// Q7_TEST_ALLOCATION_FAILS=N[:BYTES], HostMemory.h), over the write from which on the disk is
// full (the stand-in's Q7_TEST_WRITE_FAILS=N, ESafeFile.h), over the number of files the run may
// have open and over the size its files may grow to (RLIMIT_FSIZE, as ulimit -f sets it), for
// every verb on the demo's small files, with and without an earlier target. This does not depend
// on the machine: the same N strikes at the same place of the run, on any machine and with any
// limit of its memory.
//
// Every run ends with exit status 0 or 1, by itself (no signal, no core file), its last line
// "q7host: succeeded: …" or "q7host: failed: …", and leaves no temporary entry. The folder of the
// user's files (the earlier target and its project and library folders) is byte for byte as it
// was, or as a run without the shortage leaves it; a run that fails after its result was put in
// place says that it was written, never that nothing was or that the earlier target is as it was.
// A file the work could not read, copy or write for want of a file handle or room on the disk
// (a side file of the project: a bitmap, a catalogue, the placeholder mapping) fails the run as
// the host's own failure: exit 1, nothing put in place, the line naming the file and why. Before,
// a run ended by a signal (exit 134 from std::terminate after std::bad_alloc in a destructor, 139
// from SIGSEGV) without its final line and left temporary files, and a shortage in the summaries
// after the result was in place said "out of memory … nothing was written"; later a bitmap or
// catalogue that could not be copied or read for want of a file handle or room gave exit 2 and a
// new project without it, and an earlier project replaced over a full disk "answered false".

#include <gtest/gtest.h>

#include "ChildRunner.h"
#include "DemoFiles.h"
#include "FileBytes.h"
#include "FileModes.h"
#include "HostRunner.h"
#include "TestFolder.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A case: the user's files in the folder out/ of the folder given (an earlier target that
// q7host made, files of the user's beside it; none: out/ is empty), and the line, in which "{W}"
// stands for the folder the run works in.
struct SweepCase {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> line;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

// Runs q7host in the folder, with the settings of the environment, the number of files it may have
// open and the size its files may grow to (SIGXFSZ at its default, as under ulimit -f); the exit
// status, what it printed, and the signal that ended it.
HostRun runIn(const fs::path& folder, const std::vector<std::string>& line, const std::vector<std::string>& environment,
              long maxOpenFiles = 0, long maxFileBytes = 0)
{
    ChildOptions options;
    options.maxOpenFiles = maxOpenFiles;
    options.maxFileBytes = maxFileBytes;
    options.fileSizeSignalAtDefault = true;
    options.workingDir = folder.string();
    options.environment = environment;
    std::vector<std::string> args;
    for (std::string word : line) {
        const std::size_t at = word.find("{W}");
        if (at != std::string::npos)
            word.replace(at, 3, folder.string());
        args.push_back(word);
    }
    return runChild(args, options);
}

// An earlier run that makes the user's files; it must succeed.
void runBefore(const fs::path& folder, const std::vector<std::string>& line)
{
    const HostRun run = runIn(folder, line, {});
    ASSERT_EQ(run.status, 0) << run.err;
}

// Every entry below the folder whose name holds the mark of a temporary name, or that is a core
// file.
std::vector<std::string> leftBehind(const fs::path& folder)
{
    std::vector<std::string> left;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(".q7tmp-") != std::string::npos || name.rfind("core", 0) == 0)
            left.push_back(fs::relative(it->path(), folder).string());
    }
    return left;
}

std::string lastLine(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n')
        trimmed.pop_back();
    const std::size_t end = trimmed.rfind('\n');
    return end == std::string::npos ? trimmed : trimmed.substr(end + 1);
}

// The allocations a sweep lets fail in a run of total allocations: the first ones (the libraries
// start), more and more apart up to the end, the last ones (the run ends, its objects are freed)
// and one after the last, five of those made while an object was destroyed (the JSON library
// allocates while it frees a nested value; the first, the last and three between), and a few
// more at places that the case's name chooses. Each gets in turn what the allocations after it
// may take: the reserve q7host gave back, nothing (memory runs out again at once), or 64 KiB (a
// part of the winding down runs).
std::vector<std::string> allocationsToFail(long long total, const std::vector<long long>& inDestructors,
                                           const std::string& name)
{
    std::set<long long> chosen;
    if (!inDestructors.empty())
        for (std::size_t part = 0; part <= 4; ++part)
            chosen.insert(inDestructors[(inDestructors.size() - 1) * part / 4]);
    for (long long n = 1; n <= total; n = n * 2 + 1)
        chosen.insert(n);
    for (long long back = 0; back < 4 && back < total; ++back)
        chosen.insert(total - back);
    chosen.insert(total + 1);
    std::uint32_t seed = 2166136261u; // FNV-1a of the name: the same places in every run
    for (const char c : name)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    std::mt19937 generator(seed);
    for (int i = 0; i < 3 && total > 0; ++i)
        chosen.insert(1 + static_cast<long long>(generator() % static_cast<std::uint32_t>(total)));
    static const char* const kBudgets[] = {"", ":0", ":65536"};
    std::vector<std::string> values;
    std::size_t turn = 0;
    for (const long long n : chosen)
        values.push_back(std::to_string(n) + kBudgets[turn++ % 3]);
    return values;
}

class ShortOfMemoryAndDisk : public ::testing::TestWithParam<SweepCase> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
        GTEST_SKIP() << "under the sanitizers q7host keeps their operator new, and its test facility of failing "
                        "allocations is not there";
#endif
        const SweepCase& c = GetParam();
        fs::create_directories(m_dir / "before" / "out");
        if (c.prepare)
            c.prepare(m_dir / "before");
        if (HasFatalFailure())
            return;
        m_before = folderSnapshot(m_dir / "before" / "out", true);
        // The run without a shortage, which counts its allocations.
        fresh();
        const std::string count = (m_dir / "count").string();
        const HostRun reference = runIn(work(), c.line, {"Q7_TEST_ALLOCATIONS_TO=" + count});
        ASSERT_EQ(reference.status, 0) << reference.err;
        m_after = folderSnapshot(work() / "out", true);
        std::istringstream counted(readWholeFile(count));
        counted >> m_allocations;
        for (long long n; counted >> n;)
            m_inDestructors.push_back(n);
        ASSERT_GT(m_allocations, 0);
    }

    fs::path work() const { return m_dir / "work"; }

    // The work folder as the user's files were before the run.
    void fresh()
    {
        fs::remove_all(work());
        copyTree(m_dir / "before", work());
    }

    // What every run of the sweep must show; fault names the shortage for the messages, reason is
    // what a run that failed of it names (none for memory, whose final line says it).
    void checkRun(const HostRun& run, const std::string& fault, const char* reason)
    {
        SCOPED_TRACE(fault);
        EXPECT_EQ(run.signal, 0) << "ended by a signal\n" << run.err;
        EXPECT_TRUE(run.status == 0 || run.status == 1) << run.status << "\n" << run.err;
        const std::string last = lastLine(run.err);
        EXPECT_TRUE(last.rfind("q7host: succeeded: ", 0) == 0 || last.rfind("q7host: failed: ", 0) == 0)
            << "no final line\n"
            << run.err;
        EXPECT_EQ(leftBehind(work()), std::vector<std::string>()) << run.err;
        const std::map<std::string, std::string> now = folderSnapshot(work() / "out", true);
        const bool asBefore = now == m_before, asAfter = now == m_after, changes = m_before != m_after;
        if (run.status == 0)
            EXPECT_TRUE(asAfter) << "exit 0 without the whole result\n" << run.err;
        else if (reason)
            EXPECT_TRUE(contains(run.err, reason)) << run.err;
        else
            EXPECT_TRUE(contains(last, "ran out of memory")) << run.err;
        EXPECT_TRUE(asBefore || asAfter) << "the user's files changed\n" << run.err;
        if (changes && !asBefore) {
            EXPECT_FALSE(contains(run.err, "nothing was written")) << run.err;
            EXPECT_FALSE(contains(run.err, "as it was")) << run.err;
            EXPECT_FALSE(contains(run.err, "as they were")) << run.err;
        }
        if (changes && asAfter && run.status != 0) {
            EXPECT_TRUE(contains(run.err, "written")) << "the result is in place, and the run does not say so\n"
                                                      << run.err;
        }
    }

    TestFolder m_dir{"sweep"};
    std::map<std::string, std::string> m_before, m_after;
    long long m_allocations = 0;
    std::vector<long long> m_inDestructors; // the allocations made while an object was destroyed
};

// The N-th allocation fails, for the N of allocationsToFail.
TEST_P(ShortOfMemoryAndDisk, AnyAllocationThatFails)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    EXPECT_FALSE(m_inDestructors.empty()) << "no allocation was made while an object was destroyed";
    for (const std::string& n : allocationsToFail(m_allocations, m_inDestructors, GetParam().name)) {
        fresh();
        const HostRun run = runIn(work(), GetParam().line, {"Q7_TEST_ALLOCATION_FAILS=" + n});
        checkRun(run, "allocation " + n + " of " + std::to_string(m_allocations) + " fails", nullptr);
        if (HasFailure())
            return;
    }
}

// The disk is full from the N-th write on, for every N up to the first run that succeeds; the
// write fails in turn as on a full disk, over the user's quota and beyond the largest file allowed.
TEST_P(ShortOfMemoryAndDisk, AnyWriteThatFindsTheDiskFull)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    static const char* const kErrors[][2] = {
        {"", "No space left on device"}, {":EDQUOT", "Disk quota exceeded"}, {":EFBIG", "File too large"}};
    for (int n = 1; n <= 60; ++n) {
        fresh();
        const auto& error = kErrors[n % 3];
        const HostRun run = runIn(work(), GetParam().line, {"Q7_TEST_WRITE_FAILS=" + std::to_string(n) + error[0]});
        checkRun(run, "the disk is full from write " + std::to_string(n) + error[0] + " on", error[1]);
        if (HasFailure() || run.status == 0)
            return;
    }
    ADD_FAILURE() << "no run succeeded";
}

// The run may have N files open, for every N from four (standard input, output and error, and
// the one the dynamic linker needs for the libraries) up to the first run that succeeds: a file
// that cannot be opened or copied for want of one is named with that reason.
TEST_P(ShortOfMemoryAndDisk, AnyLimitOfOpenFiles)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    for (long n = 4; n <= 40; ++n) {
        fresh();
        const HostRun run = runIn(work(), GetParam().line, {}, n);
        checkRun(run, std::to_string(n) + " files may be open", "Too many open files");
        if (HasFailure() || run.status == 0)
            return;
    }
    ADD_FAILURE() << "no run succeeded";
}

// No file the run writes may grow beyond N bytes, for N from one byte on, eight times more each run,
// up to the first run that succeeds; the limit's signal keeps its default, as under ulimit -f. A
// write past the limit fails as one on a full disk does, and a line that writes a file fails at the
// smallest limit with exit status 1. Before, the first such write ended q7host by SIGXFSZ (exit
// status 153) without its final line, and left its temporary files beside the target.
TEST_P(ShortOfMemoryAndDisk, AnyLimitOfTheFileSize)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    for (long n = 1; n <= (1L << 30); n *= 8) {
        fresh();
        const HostRun run = runIn(work(), GetParam().line, {}, 0, n);
        checkRun(run, "no file may grow beyond " + std::to_string(n) + " bytes", "File too large");
        if (n == 1 && m_before != m_after) {
            EXPECT_EQ(run.status, 1) << "a line that writes a file, under a limit of one byte\n" << run.err;
        }
        if (HasFailure() || run.status == 0)
            return;
    }
    ADD_FAILURE() << "no run succeeded";
}

std::vector<std::string> line(std::initializer_list<std::string> words) { return words; }

// The user's earlier project of another old project, with files of the user's in its project
// folder and an older file of the bitmap's name that --overwrite replaces.
void earlierProject(const fs::path& folder)
{
    runBefore(folder, line({"import-project", demo("GENERATOR.ZEF"), "--target", "out/P.q7p"}));
    writeFile(folder / "out" / "P" / "NOTES.TXT", "the user's own notes", 0600);
    writeFile(folder / "out" / "P" / "doc" / "MANUAL.PDF", "a document of the user's", 0644);
    writeFile(folder / "out" / "P" / "img" / "LOGO.BMP", "an older bitmap", 0644);
    setModificationTime(folder / "out" / "P" / "img" / "LOGO.BMP", 978307200); // 2001
}

const SweepCase kCases[] = {
    {"ProjectNew", nullptr, line({"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/P.q7p"})},
    {"ProjectOverAnEarlierOne", earlierProject,
     line({"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/P.q7p", "--overwrite"})},
    {"ProjectBesideTheUsersFolders",
     [](const fs::path& folder) {
         writeFile(folder / "out" / "P" / "NOTES.TXT", "the user's own notes", 0600);
         writeFile(folder / "out" / "P.q7e" / "OTHER.q7s", "{\"a library\": \"of the user's\"}", 0600);
     },
     line({"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/P.q7p"})},
    {"FormNew", nullptr, line({"import-form", demo("DEMOKL.NTK"), "--target", "{W}/out/F.q7p"})},
    {"FormIntoAnEarlierDatabase",
     [](const fs::path& folder) {
         runBefore(folder, line({"import-form", demo("DEMOKAB.NT2"), "--target", "out/F.q7p"}));
     },
     line({"import-form", demo("DEMOKL.NTK"), "--target", "{W}/out/F.q7p"})},
    {"FormWithFrameNew", nullptr,
     line({"import-form-with-frame", demo("DEMOFRM.EXP"), "--target", "{W}/out/F.q7p", "--scale", "1", "--frame-value",
           "0", "--frame-data-from", demoDir().string()})},
    {"SymbolFileNew", nullptr, line({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "{W}/out/S"})},
    {"SymbolFileReplacingAnEarlierLibrary",
     [](const fs::path& folder) {
         writeFile(folder / "out" / "S.q7s", "{\"database\": {\"kind\": \"symbolLibrary\", \"name\": \"earlier\"}}\n",
                   0640);
     },
     line({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "{W}/out/S", "--replace"})},
    {"MacroIntoAnEarlierProject",
     [](const fs::path& folder) {
         runBefore(folder, line({"import-form", demo("DEMOKL.NTK"), "--target", "out/P.q7p"}));
     },
     line({"import-macro", demo("DEMO.M1"), "--target", "{W}/out/P.q7p", "--macro-file", "{W}/out/m/S.M1",
           "--macro-dir", "{W}/out/m", "--number", "12", "--type", "1"})},
    {"ContactorsIntoANewPartsDatabase", nullptr,
     line({"--parts", "{W}/out/parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT")})},
    {"CablesIntoANewPartsDatabase", nullptr,
     line({"--parts", "{W}/out/parts.json", "import-cable-definitions", demo("KABEL.KLB")})},
    {"PlugsIntoAnEarlierPartsDatabase",
     [](const fs::path& folder) {
         runBefore(folder, line({"--parts", "out/parts.json", "import-cable-definitions", demo("KABEL.KLB")}));
     },
     line({"--parts", "{W}/out/parts.json", "import-plug-definitions", demo("STECKER.KLS")})},
    {"PartsList",
     [](const fs::path& folder) {
         runBefore(folder, line({"--parts", "out/parts.json", "import-cable-definitions", demo("KABEL.KLB")}));
     },
     line({"--parts", "{W}/out/parts.json", "parts", "list"})},
    {"FormTypes", nullptr, line({"form-types", demo("DEMOKL.NTK")})},
    {"HasNoGraphTermDefs",
     [](const fs::path& folder) {
         runBefore(folder, line({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "out/S"}));
     },
     line({"has-no-graph-term-defs", "{W}/out/S.q7s", "K"})},
    {"FrameDataAndSeverities", nullptr,
     line({"read-frame-data", demoDir().string(), "clear-project-settings", "get-severity", "set-severity", "2"})},
    {"InfoAndOldInstallationDrives", nullptr, line({"info", "old-installation-drives", "--drive", "C={W}/out"})},
    // The log is written last, after the verb's result.
    {"FormWithALog", nullptr,
     line({"--log", "{W}/log/run.log", "import-form", demo("DEMOKL.NTK"), "--target", "{W}/out/F.q7p"})},
};

INSTANTIATE_TEST_SUITE_P(Verbs, ShortOfMemoryAndDisk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// Memory that runs out for good while a project import puts its result in place: the allocation
// fails and the ones after it get nothing, so that the run ends at once. The temporary files it
// handed to the placing (the database, and the library it adds to the user's library folder) go
// as its other temporaries do, and the user's files are as they were. The allocations counted
// back from the last one of a run without the fault strike at the same moments of the placing
// wherever the test folder lies. Before, a file handed to the placing was no longer removed by an
// end at once: the run said "nothing was written" and left .P.q7p.q7tmp-… in out/ and
// .DEMOSYM.q7s.q7tmp-… in out/P.q7e/.
// Allocations counted back from the last one of the import that fall while it puts its result in
// place, before the journal of the placing is written (about 420 to 650 back on the demo's
// project), well inside that stretch.
const long long kBackFromTheEnd[] = {430, 500, 600};

TEST(ShortOfMemoryWhilePlacing, LeavesNoTemporaryFile)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under the sanitizers q7host keeps their operator new, and its test facility of failing "
                    "allocations is not there";
#endif
    TestFolder dir{"placing"};
    const fs::path before = dir / "before";
    writeFile(before / "out" / "P" / "NOTES.TXT", "the user's own notes", 0600);
    writeFile(before / "out" / "P.q7e" / "OTHER.q7s", "{\"a library\": \"of the user's\"}", 0600);
    const std::map<std::string, std::string> users = folderSnapshot(before / "out", true);
    const std::vector<std::string> importLine = {"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/P.q7p"};
    const fs::path work = dir / "work";
    copyTree(before, work);
    const std::string count = (dir / "count").string();
    const HostRun reference = runIn(work, importLine, {"Q7_TEST_ALLOCATIONS_TO=" + count});
    ASSERT_EQ(reference.status, 0) << reference.err;
    long long total = 0;
    std::istringstream(readWholeFile(count)) >> total;
    ASSERT_GT(total, 1000);
    for (const long long back : kBackFromTheEnd) {
        const std::string n = std::to_string(total - back) + ":0";
        SCOPED_TRACE("allocation " + n + " of " + std::to_string(total) + " fails");
        fs::remove_all(work);
        copyTree(before, work);
        const HostRun run = runIn(work, importLine, {"Q7_TEST_ALLOCATION_FAILS=" + n});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(lastLine(run.err), "q7host: failed: import-project ran out of memory") << run.err;
        EXPECT_TRUE(contains(run.err, "nothing was written")) << run.err;
        EXPECT_EQ(leftBehind(work), std::vector<std::string>()) << run.err;
        EXPECT_TRUE(folderSnapshot(work / "out", true) == users) << "the user's files changed\n" << run.err;
    }
}

// A side file of the project import (the bitmap it copies into the project folder, the catalogues,
// the placeholder mapping) that cannot be read, copied or written for want of a file handle or of
// room on the disk: the run fails as when its database cannot be written, whatever the import
// made of the file (a bitmap that was not copied is a warning to it, a catalogue it could not read
// an error). Each shortage strikes from the N-th file opened (RLIMIT_NOFILE) or write on, for every
// N up to the first run that succeeds: every run that fails ends with exit 1, its line names the
// file and the reason, nothing is put in place, and among them are runs that name a side file.
struct SideFileCase {
    const char* name;
    bool earlier;         // over an earlier project (--overwrite)
    const char* shortage; // "files", or the write failure of Q7_TEST_WRITE_FAILS (":EDQUOT", "")
    const char* reason;
    std::vector<std::string> sideFiles; // of which the runs name each at least once
};

void PrintTo(const SideFileCase& c, std::ostream* out) { *out << c.name; }

class SideFileShortOfResources : public ::testing::TestWithParam<SideFileCase> {
protected:
    TestFolder m_dir{"sidefiles"};
};

TEST_P(SideFileShortOfResources, FailsTheRunAndPutsNothingInPlace)
{
    const SideFileCase& c = GetParam();
    fs::create_directories(m_dir / "before" / "out");
    if (c.earlier)
        earlierProject(m_dir / "before");
    ASSERT_FALSE(HasFatalFailure());
    const std::map<std::string, std::string> before = folderSnapshot(m_dir / "before" / "out", true);
    std::vector<std::string> line = {"import-project", demo("DEMO.ZEF"), "--target", "out/P.q7p"};
    if (c.earlier)
        line.push_back("--overwrite");
    const bool files = std::string(c.shortage) == "files";
    std::string named;
    // Three files are open when q7host starts, and the lock of the target takes one more for the
    // whole run (the parts database of the settings folder, which the import would lock too, is
    // none here).
    const std::string noSettingsFolder = "XDG_CONFIG_HOME=" + (m_dir / "no-settings").string();
    for (int n = files ? 5 : 1; n <= 40; ++n) {
        SCOPED_TRACE((files ? std::to_string(n) + " files may be open" : "write " + std::to_string(n) + " fails"));
        fs::remove_all(m_dir / "work");
        copyTree(m_dir / "before", m_dir / "work");
        const HostRun run = files ? runIn(m_dir / "work", line, {noSettingsFolder}, n)
                                  : runIn(m_dir / "work", line,
                                          {noSettingsFolder, "Q7_TEST_WRITE_FAILS=" + std::to_string(n) + c.shortage});
        if (run.status == 0)
            break;
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(lastLine(run.err), "q7host: failed: import-project did not finish (the line before says why)")
            << run.err;
        EXPECT_TRUE(contains(run.err, c.reason)) << run.err;
        EXPECT_TRUE(contains(run.err, "nothing was written")) << run.err;
        EXPECT_EQ(folderSnapshot(m_dir / "work" / "out", true), before) << run.err;
        EXPECT_EQ(leftBehind(m_dir / "work"), std::vector<std::string>()) << run.err;
        // The host's line on the run, and the file it names.
        const std::size_t at = run.err.find("q7host: import-project: the file ");
        if (at != std::string::npos)
            named += run.err.substr(at, run.err.find('\n', at) - at) + "\n";
        if (HasFailure())
            return;
    }
    for (const std::string& file : c.sideFiles)
        EXPECT_TRUE(contains(named, "/" + file + " cannot be")) << file << " is named by no run:\n" << named;
}

const SideFileCase kSideFileCases[] = {
    {"NewProjectShortOfFileHandles", false, "files", "Too many open files", {"LOGO.BMP", "PlaceholderMapping.json"}},
    {"EarlierProjectShortOfFileHandles", true, "files", "Too many open files", {"LOGO.BMP"}},
    {"NewProjectOnAFullDisk", false, "", "No space left on device", {"LOGO.BMP"}},
    {"EarlierProjectOnAFullDisk", true, "", "No space left on device", {"LOGO.BMP"}},
    {"EarlierProjectOverItsQuota", true, ":EDQUOT", "Disk quota exceeded", {"LOGO.BMP"}},
    {"NewProjectBeyondTheLargestFile", false, ":EFBIG", "File too large", {"LOGO.BMP"}},
};

INSTANTIATE_TEST_SUITE_P(Shortages, SideFileShortOfResources, ::testing::ValuesIn(kSideFileCases),
                         [](const ::testing::TestParamInfo<SideFileCase>& info) {
                             return std::string(info.param.name);
                         });


// A bitmap that an import copies into the project folder and that cannot be written for any reason
// of the system (the test facility Q7_TEST_WRITE_FAILS=N:EIO fails the N-th write alone, as a
// device that cannot write it): the verb fails before it puts anything in place, whatever the
// import made of the copy, for every verb that copies one. Every write of the run fails so in
// turn, up to the first run that succeeds: every run that fails ends with exit 1 and names the
// error, the target and its folders are as they were, nothing is left behind, and among them is
// the run whose bitmap could not be written, named with its file. Before, the bitmap was only a
// warning in import-macro, import-form and import-project: "succeeded", the page in the database
// and its bitmap missing.
struct CopyCase {
    const char* name;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> line;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class BitmapCopyThatFails : public ::testing::TestWithParam<CopyCase> {
protected:
    TestFolder m_dir{"copyfails"};
};

TEST_P(BitmapCopyThatFails, FailsTheVerbAndKeepsTheTarget)
{
    const CopyCase& c = GetParam();
    fs::create_directories(m_dir / "before" / "out");
    c.prepare(m_dir / "before");
    ASSERT_FALSE(HasFatalFailure());
    const std::map<std::string, std::string> before = folderSnapshot(m_dir / "before" / "out", true);
    std::string named;
    int n = 1;
    for (; n <= 40; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        fs::remove_all(m_dir / "work");
        copyTree(m_dir / "before", m_dir / "work");
        const HostRun run = runIn(m_dir / "work", c.line, {"Q7_TEST_WRITE_FAILS=" + std::to_string(n) + ":EIO"});
        if (run.status == 0)
            break;
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_TRUE(contains(run.err, "Input/output error")) << run.err;
        EXPECT_FALSE(contains(run.err, "succeeded")) << run.err;
        EXPECT_EQ(folderSnapshot(m_dir / "work" / "out", true), before) << run.err;
        EXPECT_EQ(leftBehind(m_dir / "work"), std::vector<std::string>()) << run.err;
        named += run.err;
        if (HasFailure())
            return;
    }
    EXPECT_GT(n, 1) << "no write of the run";
    EXPECT_TRUE(contains(named, "/img/LOGO.BMP cannot be written: Input/output error")) << named;
}

// The demo's macro with a bitmap on its page, and the bitmap beside it, in old/.
void macroWithABitmap(const fs::path& folder)
{
    std::string macro = readWholeFile(demo("DEMO.M1"));
    const std::size_t page = macro.find("\n600 ");
    const std::size_t after = macro.find('\n', page + 1);
    macro.insert(after + 1, "850 4000,2400,0,0,-102,0\r\n202 800,400,0,0,PLOGO.BMP\r\n");
    writeFile(folder / "old" / "BITMAP.M1", macro);
    fs::copy_file(demo("LOGO.BMP"), folder / "old" / "LOGO.BMP");
}

// The demo's form DEMOKAB.NT2 with a bitmap, and the bitmap beside it, in old/.
void formWithABitmap(const fs::path& folder)
{
    std::string form = readWholeFile(demo("DEMOKAB.NT2"));
    const std::string last = "Wires of the cable\r\n";
    form.insert(form.find(last) + last.size(), "850 400,400,0,0,-102,0\r\n202 80,80,0,0,PLOGO.BMP\r\n");
    writeFile(folder / "old" / "F.NT2", form);
    fs::copy_file(demo("LOGO.BMP"), folder / "old" / "LOGO.BMP");
}

// A project database of the demo's form, with a file of the user's in its project folder.
void earlierForms(const fs::path& folder)
{
    runBefore(folder, line({"import-form", demo("DEMOKL.NTK"), "--target", "out/P.q7p"}));
    writeFile(folder / "out" / "P" / "NOTES.TXT", "the user's own notes", 0600);
}

const CopyCase kCopyCases[] = {
    {"ImportMacro",
     [](const fs::path& folder) {
         earlierForms(folder);
         macroWithABitmap(folder);
     },
     line({"import-macro", "{W}/old/BITMAP.M1", "--target", "{W}/out/P.q7p", "--macro-file", "{W}/m/S.M1",
           "--macro-dir", "{W}/m", "--number", "12", "--type", "1"})},
    {"ImportForm",
     [](const fs::path& folder) {
         earlierForms(folder);
         formWithABitmap(folder);
     },
     line({"import-form", "{W}/old/F.NT2", "--target", "{W}/out/P.q7p"})},
    {"ImportFormIntoANewDatabase", formWithABitmap,
     line({"import-form", "{W}/old/F.NT2", "--target", "{W}/out/N.q7p"})},
    {"ImportProjectOverAnEarlierOne", earlierProject,
     line({"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/P.q7p", "--overwrite"})},
};

INSTANTIATE_TEST_SUITE_P(Verbs, BitmapCopyThatFails, ::testing::ValuesIn(kCopyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

} // namespace
