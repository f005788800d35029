// What every verb of q7host does with the paths and arguments it is given, and how it answers:
// paths that are folders, special files or cannot be read or written are refused with their
// real reason before any verb runs; a target's missing folder is made; a form database is
// written only after a whole import; results are printed only for what was saved; a later
// verb's mistake stops the line before the first verb runs; a contactor library that cannot be
// opened is named; the progress bar shows the part at work and the write; a failed operation
// names its result severity and the verbs that did not run; the help says what each verb does
// on failure.

#include <gtest/gtest.h>

#include "ChildRunner.h"
#include "DemoFiles.h"
#include "DatabaseJson.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class VerbChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "folder");
        fs::create_directories(m_dir / "lib.q7s");
        std::ofstream(m_dir / "plain.txt") << "a user's file\n";
        ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
        fs::create_symlink("loop", m_dir / "loop");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string path(const std::string& name) const { return (m_dir / name).string(); }
    HostRun run(const std::vector<std::string>& args) { return runChild(args, ChildOptions()); }

    // A project database made by import-project, as import-macro and the contactors need one.
    std::string demoProject(const std::string& name)
    {
        const HostRun made = run({"import-project", demo("DEMO.ZEF"), "--target", path(name)});
        EXPECT_EQ(made.status, 0) << made.err;
        return path(name);
    }

    fs::path m_dir = fs::path(::testing::TempDir()) / ("verb_checks_" + std::to_string(::getpid()));
};

// A folder, a special file, a path through a file or a loop of links, given as a source or a
// target of any verb (or of --parts, --log, --config), is refused with its real reason before
// the first verb of the line runs. Before, a folder given as the target of the form verbs,
// import-macro, import-contactor-definitions or as --parts ended q7host with an uncaught
// exception (134), a named pipe made it wait for ever, and a path through a file "did not exist".
TEST_F(VerbChecks, PathsThatCannotBeUsedAreRefusedWithTheirReasonBeforeAnyVerbRuns)
{
    const std::string folder = path("folder");
    const std::string pipe = path("pipe");
    const std::string throughFile = path("plain.txt") + "/p.q7p";
    const std::string ntk = demo("DEMOKL.NTK");
    const std::string m1 = demo("DEMO.M1");
    const std::string dat = demo("SCHUETZ.DAT");
    const std::string parts = path("parts.json");
    struct Case {
        std::vector<std::string> args;
        std::string named; // the path and reason the message must give
    };
    const std::vector<Case> cases = {
        {{"import-form", ntk, "--target", folder}, folder + " cannot be written: Is a directory"},
        {{"import-form", ntk, "--target", pipe}, pipe + " cannot be written: it is a named pipe, not a file"},
        {{"import-form", pipe, "--target", path("f.q7p")}, pipe + " cannot be read: it is a named pipe, not a file"},
        {{"import-form-with-frame", demo("DEMOFRM.EXP"), "--target", folder, "--scale", "1", "--frame-value", "0"},
         folder + " cannot be written: Is a directory"},
        {{"import-form-with-frame", demo("DEMOFRM.EXP"), "--target", path("f.q7p"), "--scale", "1", "--frame-value",
          "0", "--frame-data-from", path("plain.txt")},
         path("plain.txt") + " cannot be read: Not a directory"},
        {{"import-macro", m1, "--target", folder, "--macro-file", "M.M1"}, folder + " cannot be read: Is a directory"},
        {{"import-macro", m1, "--target", throughFile, "--macro-file", "M.M1"},
         throughFile + " cannot be read: Not a directory"},
        {{"import-macro", folder, "--target", path("plain.txt"), "--macro-file", "M.M1"},
         folder + " cannot be read: Is a directory"},
        {{"--parts", parts, "import-contactor-definitions", dat, "--target", folder},
         folder + " cannot be read: Is a directory"},
        {{"--parts", parts, "import-contactor-definitions", dat, "--target", throughFile},
         throughFile + " cannot be read: Not a directory"},
        {{"--parts", parts, "import-contactor-definitions", folder}, folder + " cannot be read: Is a directory"},
        {{"--parts", folder, "import-cable-definitions", demo("KABEL.KLB")},
         folder + " cannot be read: Is a directory"},
        {{"--parts", folder, "parts", "list"}, folder + " cannot be read: Is a directory"},
        {{"--parts", parts, "import-cable-definitions", folder}, folder + " cannot be read: Is a directory"},
        {{"--parts", parts, "import-plug-definitions", pipe}, pipe + " cannot be read: it is a named pipe, not a file"},
        {{"import-project", folder, "--target", path("p.q7p")}, folder + " cannot be read: Is a directory"},
        {{"import-project", path("loop"), "--target", path("p.q7p")},
         path("loop") + " cannot be read: Too many levels of symbolic links"},
        {{"import-project", demo("DEMO.ZEF"), "--target", throughFile},
         throughFile + " cannot be written: Not a directory"},
        {{"import-project", demo("DEMO.ZEF"), "--target", pipe, "--overwrite"},
         pipe + " cannot be written: it is a named pipe, not a file"},
        {{"import-symbol-file", "/dev/null", "--target", path("lib")},
         "/dev/null cannot be read: it is a character device, not a file"},
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("lib"), "--replace"},
         path("lib.q7s") + " cannot be written: Is a directory"},
        {{"has-no-graph-term-defs", path("lib"), "K"}, path("lib.q7s") + " cannot be read: Is a directory"},
        {{"read-frame-data", path("plain.txt")}, path("plain.txt") + " cannot be read: Not a directory"},
        {{"form-types", folder}, folder + " cannot be read: Is a directory"},
        {{"--log", folder, "info"}, folder + " cannot be written: Is a directory"},
        {{"--config", folder, "info"}, folder + " cannot be read: Is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // A verb that can run stands first: it must not have run.
        std::vector<std::string> args = {"get-severity"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, c.named)) << r.err;
        EXPECT_EQ(r.out, "") << "nothing runs";
        EXPECT_FALSE(fs::exists(parts)) << "the parts database was written";
    }
    EXPECT_TRUE(fs::is_fifo(pipe)) << "the named pipe was replaced";
    EXPECT_EQ(readWholeFile(path("plain.txt")), "a user's file\n");
}

// A path the user may not read, or a target in a folder the user may not write, is refused with
// "Permission denied" before the first verb runs (before, an import ran to its end and then
// could not write its file).
TEST_F(VerbChecks, PathsTheUserMayNotUseAreRefusedBeforeAnyVerbRuns)
{
    // The user runs a copy of q7host from a folder of /tmp, with the files in a folder beside it,
    // so that the run does not depend on where the checkout lies (before, a checkout in a folder
    // the user cannot enter made q7host unreachable: exit 127).
    const ReachableHost host;
    ASSERT_EQ(host.problem(), "");
    ChildOptions user = host.options();
    user.asUser = true;
    std::vector<std::string> probe = host.moduleArgs();
    probe.push_back("get-severity");
    const HostRun reached = runChild(probe, user);
    if (reached.status != 0)
        GTEST_SKIP() << "q7host copied to " << host.work().parent_path() << " cannot be run as the user nobody (exit "
                     << reached.status << "): " << reached.err;
    const fs::path dir = host.work();
    auto at = [&dir](const std::string& name) { return (dir / name).string(); };
    for (const char* file : {"DEMO.ZEF", "DEMOKL.NTK", "KABEL.KLB"})
        fs::copy_file(demo(file), dir / file);

    fs::create_directories(dir / "closed");
    fs::permissions(dir / "closed", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::ofstream(dir / "secret.ZEF") << "4001 secret\r\n";
    fs::permissions(dir / "secret.ZEF", fs::perms::none);
    std::ofstream(dir / "kept.q7p") << "a user's file\n";
    fs::permissions(dir / "kept.q7p", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"import-project", at("secret.ZEF"), "--target", at("p.q7p")},
         at("secret.ZEF") + " cannot be read: Permission denied"},
        {{"import-project", at("DEMO.ZEF"), "--target", at("closed/p.q7p")},
         at("closed/p.q7p") + " cannot be written: " + at("closed") + ": Permission denied"},
        {{"import-form", at("DEMOKL.NTK"), "--target", at("closed/new/forms.q7p")},
         at("closed/new/forms.q7p") + " cannot be written: " + at("closed") + ": Permission denied"},
        {{"import-form", at("DEMOKL.NTK"), "--target", at("kept.q7p")},
         at("kept.q7p") + " cannot be written: Permission denied"},
        {{"--parts", at("closed/parts.json"), "import-cable-definitions", at("KABEL.KLB")},
         at("closed/parts.json") + " cannot be written: " + at("closed") + ": Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = host.moduleArgs();
        args.push_back("get-severity");
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = runChild(args, user);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, c.named)) << r.err;
        EXPECT_EQ(r.out, "") << "nothing runs";
    }
    EXPECT_EQ(readWholeFile(at("kept.q7p")), "a user's file\n");
}

// q7host run by another user than the one who built it (a service account, the checkout in a home
// folder of mode 0700) cannot read the folders of default settings and message texts built into
// it: each is refused before anything runs, naming the folder and the variable that moves it, as
// a folder that variable names is. Before, the folder of message texts was not checked: every
// message printed empty ("message: " and nothing), and the demo's import failed with "importProject
// answered true, but 3 errors were reported". The run sees the built-in folder covered by one only
// root may enter.
TEST_F(VerbChecks, ABuiltInFolderTheUserCannotReadIsRefusedBeforeAnyVerbRuns)
{
    const ReachableHost host;
    ASSERT_EQ(host.problem(), "");
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a test run by root runs q7host as another user";
    const fs::path closed = host.work() / "closed";
    fs::create_directories(closed);
    fs::permissions(closed, fs::perms::owner_all);
    struct Case {
        const char* variable;
        const char* role;
        const char* folder; // the folder built in, below the checkout
    };
    const Case cases[] = {
        {"Q7_RESOURCE_DIR", "folder of message texts", "platform/resources"},
        {"Q7_CONFIG_DIR", "folder of default settings", "platform/config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable);
        const std::string builtIn = (fs::path(ZEF_SOURCE_DIR) / c.folder).string();
        ChildOptions user = host.options();
        user.asUser = true;
        // Set but empty, the variable names no folder: the one built in is read.
        user.environment.push_back(std::string(c.variable) + "=");
        user.coveredFolders = {{builtIn, closed.string()}};
        std::vector<std::string> args = host.moduleArgs();
        for (const std::string& word : {std::string("import-project"), demo("DEMO.ZEF"), std::string("--target"),
                                        (host.work() / "p.q7p").string()})
            args.push_back(word);
        const HostRun r = runChild(args, user);
        if (r.status == 125)
            GTEST_SKIP() << "no run can have a mount namespace of its own here";
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, std::string("q7host: the ") + c.role + " built into q7host " + builtIn +
                                        " cannot be read: Permission denied\n"))
            << r.err;
        EXPECT_TRUE(contains(r.err, std::string("q7host: ") + c.variable + " names another " + c.role)) << r.err;
        EXPECT_TRUE(contains(r.err, "q7host: failed: the settings cannot be used; nothing ran\n")) << r.err;
        EXPECT_EQ(r.out, "") << "nothing runs";
        EXPECT_FALSE(fs::exists(host.work() / "p.q7p"));
    }
}

// A file q7host reads itself that is not there "does not exist" (and only then); it may still be
// made by a verb before it on the line, so the verbs before it run.
TEST_F(VerbChecks, AMissingFileThatQ7hostReadsDoesNotExist)
{
    const std::string missing = path("missing.q7p");
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"import-macro", demo("DEMO.M1"), "--target", missing, "--macro-file", "M.M1"}, "project database"},
        {{"--parts", path("parts.json"), "import-contactor-definitions", demo("SCHUETZ.DAT"), "--target", missing},
         "project"},
        {{"has-no-graph-term-defs", path("missing"), "K"}, "symbol library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"get-severity"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, "the " + c.named + " ")) << r.err;
        EXPECT_TRUE(contains(r.err, " does not exist\n")) << r.err;
        EXPECT_EQ(r.out, "severity 99\n");
    }
}

// Every verb makes the folder of its target when it is missing, before the import runs (before,
// import-project into a missing folder ran the whole import and then could not write, unless a
// library or bitmap had made the folder on the way, and import-form failed). A verb that wrote
// nothing leaves no empty folder behind.
TEST_F(VerbChecks, MissingFoldersOfATargetAreMade)
{
    struct Case {
        std::vector<std::string> args;
        std::string written; // below the test folder
    };
    const std::vector<Case> cases = {
        {{"import-project", demo("DEMO.ZEF"), "--target", path("a/b/demo.q7p")}, "a/b/demo.q7p"},
        {{"import-form", demo("DEMOKL.NTK"), "--target", path("c/d/forms.q7p")}, "c/d/forms.q7p"},
        {{"import-form-with-frame", demo("DEMOFRM.EXP"), "--target", path("e/frames.q7p"), "--scale", "1",
          "--frame-value", "0"},
         "e/frames.q7p"},
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("f/g/DEMOSYM")}, "f/g/DEMOSYM.q7s"},
        {{"--parts", path("h/i/parts.json"), "import-cable-definitions", demo("KABEL.KLB")}, "h/i/parts.json"},
        {{"--log", path("j/log.jsonl"), "get-severity"}, "j/log.jsonl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun r = run(c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::is_regular_file(m_dir / c.written)) << r.out << r.err;
    }
    std::ofstream(path("NOTOLD.NTK"), std::ios::binary) << "not an old form\r\n";
    const HostRun failed = run({"import-form", path("NOTOLD.NTK"), "--target", path("k/l/forms.q7p")});
    EXPECT_EQ(failed.status, 2) << failed.err;
    EXPECT_FALSE(fs::exists(m_dir / "k")) << "an empty folder was left";
}

// The form verbs write their database only after a whole import (before, a form file that did
// not exist still gave a new, empty database), and a new database holds one project object
// (before, two).
TEST_F(VerbChecks, FormVerbsWriteOnlyAWholeImportIntoADatabaseOfOneProject)
{
    struct Verb {
        std::string name;
        std::string file;
        std::vector<std::string> options;
    };
    const std::vector<Verb> verbs = {
        {"import-form", "DEMOKL.NTK", {}},
        {"import-form-with-frame", "DEMOFRM.EXP", {"--scale", "1", "--frame-value", "0"}},
    };
    for (const Verb& v : verbs) {
        SCOPED_TRACE(v.name);
        auto args = [&](const std::string& file, const std::string& target) {
            std::vector<std::string> out = {v.name, file, "--target", target};
            out.insert(out.end(), v.options.begin(), v.options.end());
            return out;
        };
        const std::string target = path(v.name + ".q7p");
        std::ofstream(path("NOTOLD.NTK"), std::ios::binary) << "not an old form\r\n";
        const HostRun missing = run(args(path("NOTOLD.NTK"), target));
        EXPECT_EQ(missing.status, 2) << missing.err;
        EXPECT_FALSE(fs::exists(target)) << "a failed import made a database";
        EXPECT_TRUE(contains(missing.err, "nothing was written to " + target)) << missing.err;
        EXPECT_FALSE(contains(missing.out, "database:")) << missing.out;

        const HostRun made = run(args(demo(v.file.c_str()), target));
        ASSERT_EQ(made.status, 0) << made.err;
        EXPECT_EQ(objectsOfClass(nlohmann::json::parse(readWholeFile(target)), "DMProject").size(), 1u);

        const std::string before = readWholeFile(target);
        const HostRun again = run(args(path("NOTOLD.NTK"), target));
        EXPECT_EQ(again.status, 2) << again.err;
        EXPECT_EQ(readWholeFile(target), before);
        EXPECT_TRUE(contains(again.err, "the database " + target + " is left as it was")) << again.err;
    }
}

// A result line appears only for what was saved: with a file size limit the file cannot be
// written at the end of the import, and nothing of its result is printed (before, the parts
// verbs printed their summary, import-symbol-file its library and summary, import-macro its
// pages and import-project its summary), and no half-written file is left.
TEST_F(VerbChecks, ResultsArePrintedOnlyForWhatWasSaved)
{
    const std::string project = demoProject("demo.q7p");
    const std::string projectBytes = readWholeFile(project);
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> notPrinted;
        std::string notWritten; // "" when the file is checked apart
    };
    const std::vector<Case> cases = {
        {{"--parts", path("parts.json"), "import-cable-definitions", demo("KABEL.KLB")},
         {"summary:", "parts database:"},
         path("parts.json")},
        {{"--parts", path("parts.json"), "import-contactor-definitions", demo("SCHUETZ.DAT")},
         {"summary:", "parts database:"},
         path("parts.json")},
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("DEMOSYM")},
         {"symbol library:", "summary:"},
         path("DEMOSYM.q7s")},
        {{"import-project", demo("DEMO.ZEF"), "--target", path("new.q7p")},
         {"summary:", "project database:", "devices:", "wiring:"},
         path("new.q7p")},
        {{"import-form", demo("DEMOKL.NTK"), "--target", path("forms.q7p")}, {"database:"}, path("forms.q7p")},
        {{"import-macro", demo("DEMO.M1"), "--target", project, "--macro-file", path("macros/STARTER.M1"), "--number",
          "12", "--type", "1"},
         {"macro page", "summary:", "project database:"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ChildOptions limited;
        limited.maxFileBytes = 1024;
        const HostRun r = runChild(c.args, limited);
        EXPECT_NE(r.status, 0) << r.out << r.err;
        for (const std::string& line : c.notPrinted)
            EXPECT_FALSE(contains(r.out, line)) << line << " printed for what was not saved:\n" << r.out;
        EXPECT_FALSE(contains(r.err, "was removed")) << "nothing was there to remove:\n" << r.err;
        if (!c.notWritten.empty()) {
            EXPECT_FALSE(fs::exists(c.notWritten));
        }
    }
    EXPECT_EQ(readWholeFile(project), projectBytes);
    for (const auto& entry : fs::recursive_directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// On a full disk (here a limit of the file size) what could not be written is named for what it
// is. A library that cannot be saved says so with the system's reason and exit status 1, and the
// old library stays (before: "importSymbolFile answered false (result severity 99, none set)",
// exit 2). A log that cannot be written after every verb succeeded says that the verbs succeeded
// and their results are written, and that only the log is missing (before: "failed: the log file
// could not be written", as if the project had not been written); the log is lost all the same,
// so the exit status is 1, and the earlier log stays as it was.
TEST_F(VerbChecks, WhatCouldNotBeWrittenIsNamed)
{
    const HostRun library = run({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("OLD")});
    ASSERT_EQ(library.status, 0) << library.err;
    const std::string libraryBytes = readWholeFile(path("OLD.q7s"));
    // A log of q7host larger than the project database a run may write.
    const HostRun first =
        run({"--log", path("run.log"), "import-project", demo("DEMO.ZEF"), "--target", path("a.q7p")});
    ASSERT_EQ(first.status, 0) << first.err;
    const long projectBytes = static_cast<long>(fs::file_size(path("a.q7p")));
    const std::string lines = readWholeFile(path("run.log"));
    ASSERT_FALSE(lines.empty());
    {
        std::ofstream log(path("run.log"), std::ios::binary | std::ios::app);
        while (static_cast<long>(log.tellp()) < projectBytes + 65536)
            log << lines;
    }
    const std::string logBytes = readWholeFile(path("run.log"));
    struct Case {
        std::vector<std::string> args;
        long maxFileBytes;
        int status;
        std::vector<std::string> said; // parts of standard error
        std::string notSaid;
        std::string last; // the last line of standard error
    };
    const std::vector<Case> cases = {
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("OLD"), "--replace"},
         8192,
         1,
         {"q7host: import-symbol-file: the library could not be written: writing ", "OLD.q7s failed: File too large",
          "; no library was written, " + path("OLD.q7s") + " is as it was\n"},
         "answered false",
         "q7host: failed: import-symbol-file did not finish (the line before says why)"},
        {{"--log", path("run.log"), "import-project", demo("DEMO.ZEF"), "--target", path("p.q7p")},
         projectBytes + 32768,
         1,
         {"q7host: --log: the log file " + path("run.log") + " could not be written: "},
         "q7host: succeeded",
         "q7host: failed: the log file " + path("run.log") +
             " could not be written (the line before says why); the verbs succeeded and their results are "
             "written: import-project"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ChildOptions limited;
        limited.maxFileBytes = c.maxFileBytes;
        const HostRun r = runChild(c.args, limited);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        for (const std::string& part : c.said)
            EXPECT_TRUE(contains(r.err, part)) << "wanted: " << part << "\n" << r.err;
        EXPECT_FALSE(contains(r.err, c.notSaid)) << r.err;
        std::string err = r.err;
        while (!err.empty() && err.back() == '\n')
            err.pop_back();
        EXPECT_EQ(err.substr(err.find_last_of('\n') + 1), c.last);
    }
    EXPECT_EQ(readWholeFile(path("OLD.q7s")), libraryBytes);
    EXPECT_EQ(readWholeFile(path("run.log")), logBytes);
    EXPECT_TRUE(contains(readWholeFile(path("p.q7p")), "\"kind\": \"project\"")) << "the project was not written";
    for (const auto& entry : fs::recursive_directory_iterator(m_dir))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// Whatever a verb's own words ask for is checked before the first verb of the line runs (before,
// the verbs before it had run).
TEST_F(VerbChecks, AMistakeOfALaterVerbStopsTheLineBeforeTheFirstVerbRuns)
{
    const std::string existing = path("plain.txt");
    std::ofstream(m_dir / "LIB.q7s") << "a user's library\n";
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("X"), "--offset", "two"},
         "--offset needs X,Y in millimetres, not two"},
        {{"import-symbol-file", demo("DEMOSYM.ASC"), "--target", path("LIB")}, "--replace replaces it"},
        {{"import-project", demo("DEMO.ZEF"), "--target", existing}, "--overwrite replaces it"},
        {{"--parts", path("parts.json"), "import-contactor-definitions", demo("SCHUETZ.DAT"), "--library", "1"},
         "--library 1 needs --target"},
        {{"--parts", path("parts.json"), "import-contactor-definitions", demo("SCHUETZ.DAT"), "--target", existing,
          "--library", "0"},
         "counted from 1, not 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"set-severity", "2", "get-severity"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = run(args);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, c.named)) << r.err;
        EXPECT_EQ(r.out, "") << "nothing runs";
    }
    EXPECT_EQ(readWholeFile(existing), "a user's file\n");
    EXPECT_EQ(readWholeFile(path("LIB.q7s")), "a user's library\n");
}

// A contact-symbol library named by --library that the project does not have, or whose file is
// found neither beside the project nor in the symbol directory, is an error that names it
// (before, the contactor definitions were imported without it and q7host answered 0).
TEST_F(VerbChecks, AContactorLibraryThatCannotBeOpenedIsNamed)
{
    const fs::path fixtures = fs::path(ZEF_FIXTURE_DIR) / "symbols" / "contactors";
    fs::copy_file(fixtures / "TARGET.q7p", m_dir / "TARGET.q7p"); // without its TARGET.q7e
    const std::string parts = path("parts.json");
    struct Case {
        std::string library;
        std::string named;
    };
    const std::vector<Case> cases = {
        {"1", "the symbol library 1 (CONTACTS) of the project " + path("TARGET.q7p") + " cannot be opened"},
        {"2", "the project " + path("TARGET.q7p") + " has no symbol library 2 (it embeds 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        const HostRun r = run({"--parts", parts, "import-contactor-definitions", (fixtures / "GROUPS.DAT").string(),
                               "--target", path("TARGET.q7p"), "--library", c.library});
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_TRUE(contains(r.err, c.named)) << r.err;
        EXPECT_FALSE(fs::exists(parts)) << "imported without the library";
    }
}

// The progress: the write is a part of its own in the host log, after the parts of the import
// (before, writing the database showed nothing).
TEST_F(VerbChecks, TheWriteIsAProgressPartOfItsOwn)
{
    struct Case {
        std::vector<std::string> args;
        std::string title;
    };
    const std::vector<Case> cases = {
        {{"import-project", demo("DEMO.ZEF"), "--target", path("demo.q7p")}, "Writing the project database demo.q7p"},
        {{"import-form", demo("DEMOKL.NTK"), "--target", path("forms.q7p")}, "Writing the database forms.q7p"},
        {{"--parts", path("parts.json"), "import-plug-definitions", demo("STECKER.KLS")},
         "Writing the parts database parts.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        std::vector<std::string> args = {"--log", path("log.jsonl")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const HostRun r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<nlohmann::json> begun;
        std::istringstream lines(readWholeFile(path("log.jsonl")));
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["kind"] == "progress" && entry["params"][0][1] == "begin")
                begun.push_back(entry);
        }
        ASSERT_GE(begun.size(), 2u);
        EXPECT_EQ(begun.back()["text"], c.title);
        EXPECT_EQ(begun.back()["params"][2][1], "0") << "a part of its own, not inside the import's";
    }
}

// On a terminal the bar shows the part at work and how far it has come: it moves through the
// analysis, the pages and the finishing, and shows the write (before, with the default share
// divisor it stood at 100 % from the end of the first part on, and the write showed nothing).
TEST_F(VerbChecks, TheProgressBarMovesThroughThePartsOfAProjectImportAndItsWrite)
{
    ChildOptions terminal;
    terminal.errOnTerminal = true;
    const HostRun r =
        runChild({"import-project", demo("DEMO.ZEF"), "--target", path("demo.q7p"), "--create-cables"}, terminal);
    ASSERT_EQ(r.status, 0) << r.err;
    struct Frame {
        int percent;
        std::string title;
    };
    std::vector<Frame> frames;
    const std::regex drawn(R"(^\[[#.]{30}\] +(\d+)% (.*?) *$)");
    std::istringstream pieces(r.err);
    for (std::string piece; std::getline(pieces, piece, '\r');) {
        std::smatch m;
        if (std::regex_match(piece, m, drawn))
            frames.push_back({std::stoi(m[1]), m[2]});
    }
    ASSERT_FALSE(frames.empty()) << r.err;
    // The first frame of each part, in the order the parts ran, and that it had not come to 100 %.
    const std::vector<std::string> parts = {"Analysing the project DEMO.ZEF", "Importing the pages of DEMO.ZEF",
                                            "Finishing the project DEMO.ZEF [1]",
                                            "Writing the project database demo.q7p"};
    std::size_t at = 0;
    for (const std::string& part : parts) {
        SCOPED_TRACE(part);
        while (at < frames.size() && frames[at].title != part)
            ++at;
        ASSERT_LT(at, frames.size()) << "not shown, or not in this order";
        EXPECT_LT(frames[at].percent, 100);
    }
}

// When an operation answers false, the last line gives the result severity it left (before, only
// "answered false": the get-severity after it never runs) and names the verbs that did not run.
TEST_F(VerbChecks, AFailedOperationNamesItsResultSeverityAndTheVerbsNotRun)
{
    struct Case {
        std::vector<std::string> args;
        std::string failure;
        std::string notRun;
    };
    std::ofstream(path("EMPTY.ZEF"), std::ios::binary).flush();
    std::ofstream(path("NOTOLD.NTK"), std::ios::binary) << "not an old form\r\n";
    const std::vector<Case> cases = {
        {{"import-project", path("EMPTY.ZEF"), "--target", path("n.q7p"), "get-severity", "info"},
         "q7host: failed: import-project: importProject answered false (result severity 5, fatal error)",
         "; not run: get-severity, info\n"},
        {{"set-severity", "4", "import-form", path("NOTOLD.NTK"), "--target", path("f.q7p"), "get-severity"},
         "q7host: failed: import-form: importForm answered false (result severity 4, error)",
         "; not run: get-severity\n"},
        {{"read-frame-data", path("folder")},
         "q7host: failed: read-frame-data: readProjectFrameData answered false (result severity ",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_TRUE(contains(r.err, c.failure)) << r.err;
        if (!c.notRun.empty()) {
            EXPECT_TRUE(contains(r.err, c.notRun)) << r.err;
        }
        EXPECT_FALSE(contains(r.out, "severity ")) << r.out;
    }
}

// The help of each verb that writes says what it does on failure, and every help says how the
// verbs after a failed one are treated.
TEST_F(VerbChecks, TheHelpSaysWhatAVerbDoesOnFailure)
{
    for (const char* verb :
         {"import-project", "import-form", "import-form-with-frame", "import-macro", "import-symbol-file",
          "import-cable-definitions", "import-plug-definitions", "import-contactor-definitions"}) {
        SCOPED_TRACE(verb);
        const HostRun r = run({verb, "--help"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(contains(r.out, "On failure: ")) << r.out;
        EXPECT_TRUE(contains(r.out, "The verbs after a failed one do not run.")) << r.out;
    }
    const HostRun all = run({"--help"});
    EXPECT_TRUE(contains(all.out, "The verbs after a failed one do not run.")) << all.out;
}

} // namespace
