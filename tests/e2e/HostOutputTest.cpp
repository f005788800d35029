// What q7host tells a user, run as a user runs it: the last line of every run says how the whole
// line ended; the messages: line counts questions and internal checks; messages of one kind are
// printed as the module sums them up, the first in full and one line of how many more (the log
// keeps every one), and a line break in a message shows as "\n"; paths in messages are the
// user's own; usage errors are named before anything runs; the form verbs sum up what they
// wrote; --version; an installed q7host that was moved still finds its module; an import that
// runs out of memory says so; the settings are checked for what they hold (files and folders that
// cannot be read, values of the wrong type, folders that are not there, patterns that are no
// regular expressions); no message shows an unfilled placeholder, and an old file name is shown as
// the old file wrote it.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::string lastLine(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n')
        trimmed.pop_back();
    const std::size_t newline = trimmed.find_last_of('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

// The line of --version names the build: the project's version and the commit of the checkout it
// was built from ("q7host 0.1.0 (build a5401c5)", "… with local changes" when tracked files
// differed from it), or "(build unknown)" for a build without a git checkout; a commit it names
// is one of the checkout's.
void expectVersionNamesTheBuild(const std::string& out)
{
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(
        out, parts,
        std::regex("q7host [0-9]+\\.[0-9]+\\.[0-9]+ \\(build ([0-9a-f]{7,}|unknown)( with local changes)?\\)\n")))
        << out;
    if (parts[1] == "unknown")
        return;
    const std::string command =
        "git -C " + shellQuote(ZEF_SOURCE_DIR) + " cat-file -e " + parts[1].str() + "^{commit} 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << parts[1] << " is no commit of " << ZEF_SOURCE_DIR;
}

void writeFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// An old project of one page holding the given number of boxes of old symbol number -20, which
// this build does not convert: each gives the same message, but for the line it stands in.
std::string projectOfUnconvertedBoxes(int boxes)
{
    std::string text = "4001 Boxes\r\n901 1\r\n902 1\r\n903 Page\r\n";
    for (int i = 0; i < boxes; ++i)
        text += "850 400,400,0,0,-20,0\r\n7777 skipped with its box\r\n";
    return text;
}

// A project of pages of coils, each with a real function text of its own, which the new project
// has no place for: one value of one kind on every coil.
std::string projectOfCoilsWithRealFunctionTexts(int pages, int coilsPerPage)
{
    std::string text = "4001 Coils\r\n950 DEMOSYM\r\n";
    for (int page = 1; page <= pages; ++page) {
        text += "901 " + std::to_string(page) + "\r\n902 1\r\n";
        for (int i = 0; i < coilsPerPage; ++i) {
            const std::string n = std::to_string(page * 100 + i);
            text += "850 " + std::to_string(400 + 1200 * i) + ",2000,0,1,5,0\r\n853 -K" + n + "\r\n10 -K" + n +
                    "\r\n997002 Hoist " + n + "\r\n";
        }
    }
    return text;
}

// A project of one page of terminals of component type 140, which gives a terminal no connection
// point: the same note on every terminal, and the same internal check.
std::string projectOfTerminalsWithoutConnectionPoints(int terminals)
{
    std::string text = "4001 Terminals\r\n950 DEMOSYM\r\n901 1\r\n902 1\r\n";
    for (int i = 1; i <= terminals; ++i)
        text += "850 " + std::to_string(400 + 400 * i) + ",6000,0,140,1,0\r\n10 -X1:" + std::to_string(i) + "\r\n";
    return text;
}

// The entries of a log file q7host wrote (--log), one JSON object a line.
std::vector<nlohmann::json> logEntries(const fs::path& log)
{
    std::vector<nlohmann::json> entries;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);)
        entries.push_back(nlohmann::json::parse(line));
    return entries;
}

// The number of the log's entries of a kind ("message", "debug", "assert") whose text holds the
// part (any text for "").
int logEntriesOf(const std::vector<nlohmann::json>& entries, const std::string& kind, const std::string& part = "")
{
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const nlohmann::json& entry) {
        return entry.at("kind") == kind && contains(entry.at("text").get<std::string>(), part);
    }));
}

// The module sums up the messages of one kind: standard error holds the first in full and the sum
// at the end, the log keeps every single one (the first and the sum as messages, each other one in
// the module's trace), and the messages: line counts the log's messages and internal checks.
// An internal check that failed as often is summed up alike (check: a part of its text).
void expectSummedUp(const HostRun& run, const fs::path& log, const std::string& part, int all,
                    const std::string& check = "")
{
    const std::vector<nlohmann::json> entries = logEntries(log);
    EXPECT_EQ(countOf(run.err, part), 2u) << run.err;
    EXPECT_EQ(logEntriesOf(entries, "message", part), 2) << "the first and the sum";
    EXPECT_EQ(logEntriesOf(entries, "debug", part), all - 1) << "each other one";
    for (const nlohmann::json& entry : entries) {
        if (entry.at("kind") == "message") {
            EXPECT_TRUE(entry.value("module2", "") == "" || entry.value("module2", "") == "ZefImport") << entry;
        }
    }
    const auto ofSeverity = [&](int severity) {
        return std::to_string(std::count_if(entries.begin(), entries.end(), [&](const nlohmann::json& entry) {
            return entry.at("kind") == "message" && entry.at("severity") == severity;
        }));
    };
    const std::string counts = "messages: " + ofSeverity(5) + " fatal errors, " + ofSeverity(4) + " errors, " +
                               ofSeverity(2) + " warnings, " + ofSeverity(1) + " messages, " +
                               std::to_string(logEntriesOf(entries, "decision")) + " questions, " +
                               std::to_string(logEntriesOf(entries, "assert")) + " internal checks, ";
    EXPECT_TRUE(contains(run.out, counts)) << counts << "\n" << run.out;
    if (check.empty())
        return;
    EXPECT_EQ(logEntriesOf(entries, "assert", check), 2) << "the first check and the sum";
    EXPECT_EQ(logEntriesOf(entries, "debug", check), all - 1) << "each other check";
}

// A row: the command line ({W} stands for the test's folder, {D} for the demo folder), what the
// folder holds before, and what the run must show.
struct Row {
    std::string name;
    std::vector<std::string> args;
    std::function<void(const fs::path& work)> setUp;
    int status;
    std::vector<std::string> errHas; // in this order
    std::vector<std::string> errLacks;
    std::vector<std::string> outHas; // in this order
    std::string last = {};           // the last line of standard error ("" for any)
    std::function<void(const HostRun& run, const fs::path& work)> more = {};
    std::string workingDir = {};            // where q7host runs ("" for the test's own working folder)
    std::vector<std::string> environment{}; // NAME=VALUE settings of its environment
};

class HostOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = freshWorkDir("host_output_", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string expand(const std::string& text) const
    {
        std::string out = text;
        for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{W}", m_dir.string()},
                                          std::pair<std::string, std::string>{"{D}", demo("")}}) {
            for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
                out.replace(at, mark.size(), value);
        }
        return out;
    }

    void runRows(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            fs::remove_all(m_dir);
            fs::create_directories(m_dir);
            if (row.setUp)
                row.setUp(m_dir);
            std::vector<std::string> args;
            for (const std::string& arg : row.args)
                args.push_back(expand(arg));
            std::vector<std::string> environment;
            for (const std::string& setting : row.environment)
                environment.push_back(expand(setting));
            const HostRun run = runQ7Host(args, (m_dir / "q7host").string(), expand(row.workingDir), environment);
            EXPECT_EQ(run.status, row.status) << run.err;
            std::size_t at = 0;
            for (const std::string& part : row.errHas) {
                const std::size_t found = run.err.find(expand(part), at);
                EXPECT_NE(found, std::string::npos) << "standard error lacks, in order: " << expand(part) << "\n"
                                                    << run.err;
                if (found != std::string::npos)
                    at = found;
            }
            for (const std::string& part : row.errLacks)
                EXPECT_FALSE(contains(run.err, expand(part))) << "standard error holds " << expand(part) << "\n"
                                                              << run.err;
            at = 0;
            for (const std::string& part : row.outHas) {
                const std::size_t found = run.out.find(expand(part), at);
                EXPECT_NE(found, std::string::npos) << "standard output lacks, in order: " << expand(part) << "\n"
                                                    << run.out;
                if (found != std::string::npos)
                    at = found;
            }
            if (!row.last.empty()) {
                EXPECT_EQ(lastLine(run.err), expand(row.last));
            }
            if (row.more)
                row.more(run, m_dir);
        }
    }

    fs::path m_dir;
};

// The last line of every run says whether the whole line succeeded, and names what failed: the
// verb, the operation that answered false with its result severity in words, the verbs not run
// (before, success printed nothing, and a failure only "importForm answered false (…)").
TEST_F(HostOutput, TheLastLineSaysHowTheWholeLineEnded)
{
    runRows({
        {"every verb succeeded",
         {"get-severity", "set-severity", "2", "get-severity"},
         nullptr,
         0,
         {},
         {},
         {},
         "q7host: succeeded: get-severity, set-severity, get-severity"},
        {"an import succeeded",
         {"import-form", "{D}DEMOKL.NTK", "--target", "{W}/forms.q7p"},
         nullptr,
         0,
         {},
         {},
         {"database: "},
         "q7host: succeeded: import-form"},
        {"an operation answered false",
         {"import-form", "{D}PRJ_DATA.ASC", "--target", "{W}/bad.q7p", "get-severity", "info"},
         nullptr,
         2,
         {"error: PRJ_DATA.ASC: the file holds no form or plot frame"},
         {},
         {},
         "q7host: failed: import-form: importForm answered false (result severity 4, error); not run: "
         "get-severity, info"},
        {"a verb after a successful one failed",
         {"form-types", "{D}DEMOKL.NTK", "read-frame-data", "{W}/empty"},
         [](const fs::path& work) { fs::create_directories(work / "empty"); },
         2,
         {},
         {},
         {"form types: 2"},
         "q7host: failed: read-frame-data: readProjectFrameData answered false (result severity 99, none set)"},
    });
}

// Questions (decision boxes) and internal checks are counted on the messages: line, and an
// internal check reads as the converter's own trace (before, the line said 0 of each, and a check
// read like a fault of the input).
TEST_F(HostOutput, QuestionsAndInternalChecksAreCounted)
{
    runRows({
        {"a project whose symbol file is missing",
         {"import-project", "{W}/old/DEMO.ZEF", "--target", "{W}/new/demo.q7p"},
         [](const fs::path& work) {
             fs::create_directories(work / "old");
             for (const auto& entry : fs::directory_iterator(demo("")))
                 if (entry.path().filename() != "DEMOSYM.ASC" && entry.is_regular_file())
                     fs::copy_file(entry.path(), work / "old" / entry.path().filename());
         },
         2,
         {"question: Die Symboldatei <DEMOSYM.ASC> wurde nicht gefunden",
          "error: The symbol file DEMOSYM.ASC could not be imported.",
          "internal check (the converter's own consistency trace, not a fault of the input): VEMASSERT",
          // Without its symbol a placed symbol shows none of its texts: their positions move nothing.
          "message: DEMO line 93: Record 28 holds the value '0,-120,,2' of the component at DEMO line 84, page "
          "4/A1/L1, device =A1+L1-K1; the placement shows none of the texts it places, so it is not converted."},
         {},
         {"messages: 0 fatal errors, 1 errors, 0 warnings, 1 messages, 1 questions, 1 internal checks, "}},
        {"a form of two header records",
         {"import-form", "{W}/TWICE.NTK", "--target", "{W}/forms.q7p"},
         [](const fs::path& work) {
             writeFile(work / "TWICE.NTK", "600 3001\r\n601 20240301100000\r\n600 3001\r\n"
                                           "850 800,1200,0,0,-76,0\r\n102 0,8000,1,1,0,0\r\n");
         },
         0,
         {"internal check (the converter's own consistency trace, not a fault of the input): VEMASSERT (0) failed"},
         {},
         {"messages: 0 fatal errors, 0 errors, 0 warnings, 2 messages, 0 questions, 1 internal checks, 0 form "
          "errors\n"}},
    });
}

// 300 copies of one reader's text, which differ only in their line, are printed once; when the
// operation ends the module says how many more there were and in which lines, with the first in
// full; the log keeps all 300, and the messages: line counts the log's messages (before, q7host
// folded them itself, and counted each copy).
TEST_F(HostOutput, RepeatedMessagesAreCollapsed)
{
    runRows({
        {"300 boxes that are not converted",
         {"--log", "{W}/log.jsonl", "import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         [](const fs::path& work) {
             writeFile(work / "old" / "P.ZEF", projectOfUnconvertedBoxes(300));
             for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS"})
                 fs::copy_file(demo(file), work / "old" / file);
         },
         0,
         {"message: P line 5: The component of old symbol number -20 is not converted by this build; its records "
          "are skipped.\n",
          "message: 299 more like this one in lines 7 to 603 of P: P line 5: The component of old symbol number -20 "
          "is not converted by this build; its records are skipped.\n"},
         {},
         {"messages: 0 fatal errors, 0 errors, 0 warnings, 2 messages, "},
         "q7host: succeeded: import-project",
         [](const HostRun& run, const fs::path& work) {
             expectSummedUp(run, work / "log.jsonl", "old symbol number -20", 300);
         }},
    });
}

// Values of one kind on many components (the same text, record and reason) are printed once in
// full with their place; when the operation ends the module says how many more there are, on how
// many components and pages, and in which lines, with the first in full; the log keeps every one,
// the messages: line counts the log's messages (before, one line per component, then q7host's
// own sum).
TEST_F(HostOutput, ValuesOfOneKindOnManyComponentsAreSummedUp)
{
    runRows({
        {"40 coils on 4 pages with a real function text each",
         {"--log", "{W}/log.jsonl", "import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         [](const fs::path& work) {
             writeFile(work / "old" / "P.ZEF", projectOfCoilsWithRealFunctionTexts(4, 10));
             for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS", "DEMOSYM.ASC"})
                 fs::copy_file(demo(file), work / "old" / file);
         },
         0,
         {"message: P line 8: Record 997002 holds the real function text 'Hoist 100' of the component at P line 5, "
          "page 1, device -K100; the new project has no place for it, so it is not converted.\n",
          "message: 39 more like this one on 39 components of 4 pages, in lines 12 to 170 of P: P line 8: Record "
          "997002 holds the real function text 'Hoist 100' of the component at P line 5, page 1, device -K100; the "
          "new project has no place for it, so it is not converted.\n"},
         {"Hoist 101"},
         {"messages: 0 fatal errors, 0 errors, 0 warnings, 2 messages, "},
         "q7host: succeeded: import-project",
         [](const HostRun& run, const fs::path& work) {
             expectSummedUp(run, work / "log.jsonl", "Record 997002 holds the real function text 'Hoist ", 40);
         }},
    });
}

// A note of one kind on many components (the same count of connection points, component type,
// function definition and symbol on every terminal) and the internal check beside it are summed up
// alike (before, the note was printed in full for every terminal).
TEST_F(HostOutput, NotesOfOneKindOnManyComponentsAreSummedUp)
{
    runRows({
        {"10 terminals of a type without connection points",
         {"--log", "{W}/log.jsonl", "import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         [](const fs::path& work) {
             writeFile(work / "old" / "P.ZEF", projectOfTerminalsWithoutConnectionPoints(10));
             for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS", "DEMOSYM.ASC"})
                 fs::copy_file(demo(file), work / "old" / file);
         },
         0,
         {"internal check (the converter's own consistency trace, not a fault of the input): ConnPointCount of "
          "Terminal differs from two ! (ZefTerminal, line 667)\n",
          "message: P line 5, page 1, device -X1: the terminal or pin has 0 connection points in place of two "
          "(component type 140, no function definition, symbol 1 of the symbol file DEMOSYM); its connection points "
          "are left as they are.\n",
          "internal check (the converter's own consistency trace, not a fault of the input): 9 more like this one: "
          "ConnPointCount of Terminal differs from two ! (ZefTerminal, line 667)\n",
          "message: 9 more like this one on 9 components of 1 page, in lines 7 to 23 of P: P line 5, page 1, device "
          "-X1: the terminal or pin has 0 connection points in place of two (component type 140, no function "
          "definition, symbol 1 of the symbol file DEMOSYM); its connection points are left as they are.\n"},
         {"P line 7, page 1"},
         {"messages: 0 fatal errors, 0 errors, 0 warnings, 2 messages, 0 questions, 2 internal checks, "},
         "q7host: succeeded: import-project",
         [](const HostRun& run, const fs::path& work) {
             expectSummedUp(run, work / "log.jsonl", "connection points in place of two", 10,
                            "ConnPointCount of Terminal differs from two !");
         }},
    });
}

// A value that holds a line break (a text continued by record 998) is shown on one line, the
// break as "\n"; the log keeps the value as it was read (before, the message went on in a second
// line of standard error).
TEST_F(HostOutput, ALineBreakInAMessageShowsAsBackslashN)
{
    runRows({
        {"a real function text of two lines",
         {"--log", "{W}/log.jsonl", "import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         [](const fs::path& work) {
             writeFile(work / "old" / "P.ZEF", "4001 Coil\r\n950 DEMOSYM\r\n901 1\r\n902 1\r\n"
                                               "850 400,2000,0,1,5,0\r\n853 -K1\r\n10 -K1\r\n"
                                               "997002 Hoist\r\n998 motor\r\n");
             for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS", "DEMOSYM.ASC"})
                 fs::copy_file(demo(file), work / "old" / file);
         },
         0,
         {"message: P line 8: Record 997002 holds the real function text 'Hoist\\nmotor' of the component at P line 5, "
          "page 1, device -K1; the new project has no place for it, so it is not converted.\n"},
         {"Hoist\n"},
         {},
         "q7host: succeeded: import-project",
         [](const HostRun&, const fs::path& work) {
             EXPECT_EQ(logEntriesOf(logEntries(work / "log.jsonl"), "message", "'Hoist\nmotor'"), 1);
         }},
    });
}

// A path in a message is shown as the user's file system has it: "/" between the names, each name
// that exists spelt as on the disk, an old drive path through the drive table (before:
// "\TMP\…\OLD\DEFAULTMAP.LGA", "C:\V5\projekt.v5s").
TEST_F(HostOutput, PathsInMessagesAreTheUsersOwn)
{
    runRows({
        {"a file the module names in upper case with backslashes",
         {"import-form", "{W}/old/demokl.ntk", "--target", "{W}/forms.q7p"},
         [](const fs::path& work) {
             fs::create_directories(work / "old");
             fs::copy_file(demo("DEMOKL.NTK"), work / "old" / "demokl.ntk");
         },
         0,
         {"message: The file {W}/old/DEFAULTMAP.LGA does not exist.\n"},
         {"\\"},
         {}},
        {"a file on an old drive",
         {"--config", "{W}/settings.json", "--drive", "C={W}/pc", "read-frame-data", "{W}/project"},
         [](const fs::path& work) {
             fs::create_directories(work / "pc" / "v5");
             fs::create_directories(work / "project");
             writeFile(work / "settings.json", "{\"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY\": \"C:\\\\V5\"}\n");
         },
         2,
         {"message: The old project in {W}/project has no projekt.v5s ({W}/project/projekt.v5s does not exist), nor "
          "has the station's settings folder ({W}/pc/v5/projekt.v5s does not exist): the project's parameters took "
          "their defaults.\n"},
         {"C:\\"},
         {}},
    });
}

// Usage errors are named as such before anything runs, with what is allowed (before: "--target is
// required", "unknown verb --target", module messages and exit 2 for a missing source, pages
// numbered 5 for -5, a negative scale, type 99 and frame value 3 taken, "Is a directory" for an
// empty target, the parser's text for a broken settings file, nothing for a misspelt key).
TEST_F(HostOutput, UsageErrorsAreNamedBeforeAnythingRuns)
{
    const std::string usage = "q7host: failed: usage error; nothing ran";
    runRows({
        {"a misspelt option",
         {"import-project", "{D}DEMO.ZEF", "--traget", "{W}/x.q7p"},
         nullptr,
         1,
         {"q7host: usage error: import-project: --traget is no option of import-project; its options are --target, "},
         {"is required"},
         {},
         usage},
        {"an option before its verb",
         {"--target", "{W}/x.q7p", "import-project", "{D}DEMO.ZEF"},
         nullptr,
         1,
         {"usage error: --target is an option of ", "import-project", "and stands after its verb"},
         {"unknown verb"},
         {},
         usage},
        {"a missing source",
         {"get-severity", "import-project", "{W}/NONE.ZEF", "--target", "{W}/n.q7p"},
         nullptr,
         1,
         {"q7host: import-project: the project exchange file {W}/NONE.ZEF does not exist\n"},
         {"message:", "fatal error"},
         {},
         "q7host: failed: import-project cannot run as given; nothing ran",
         [](const HostRun& run, const fs::path&) {
             EXPECT_EQ(countOf(run.err, "does not exist"), 1u) << run.err;
             EXPECT_EQ(run.out, "") << "nothing runs";
         }},
        {"a negative macro number",
         {"import-macro", "{D}DEMO.M1", "--target", "{W}/p.q7p", "--macro-file", "{W}/M.M1", "--number", "-5"},
         nullptr,
         1,
         {"usage error: import-macro: --number: ", "not -5"},
         {},
         {},
         usage},
        {"a negative scale",
         {"import-form-with-frame", "{D}DEMOFRM.EXP", "--target", "{W}/f.q7p", "--scale", "-3", "--frame-value", "0"},
         nullptr,
         1,
         {"usage error: import-form-with-frame: --scale: ", "greater than 0, not -3"},
         {},
         {},
         usage},
        {"a frame value out of range",
         {"import-form-with-frame", "{D}DEMOFRM.EXP", "--target", "{W}/f.q7p", "--scale", "1", "--frame-value", "3"},
         nullptr,
         1,
         {"usage error: import-form-with-frame: --frame-value: the frame value is 0, 1 or 2, not 3"},
         {},
         {},
         usage},
        {"a document type no form is made for",
         {"import-form", "{D}DEMOKL.NTK", "--target", "{W}/f.q7p", "--type", "99"},
         nullptr,
         1,
         {"usage error: import-form: --type: ", "28, ", "255), not 99"},
         {},
         {},
         usage},
        {"an empty target",
         {"import-project", "{D}DEMO.ZEF", "--target", ""},
         nullptr,
         1,
         {"q7host: import-project: the target \"\" is an empty path: name a file"},
         {"Is a directory"},
         {},
         "q7host: failed: import-project cannot run as given; nothing ran"},
        {"an empty log file",
         {"--log", "", "get-severity"},
         nullptr,
         1,
         {"usage error: --log is an empty path"},
         {},
         {},
         usage},
        {"a settings file that is no valid JSON",
         {"--config", "{W}/bad.json", "get-severity"},
         [](const fs::path& work) {
             writeFile(work / "bad.json", "{\n  \"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"C:\\\\V5\"\n"
                                          "  \"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\": \"C:\\\\V5\"\n}\n");
         },
         1,
         {"q7host: --config: the settings file {W}/bad.json is no valid JSON: line 3, column ",
          "found a text in double quotes where "},
         {"json.exception", "parse_error"},
         {},
         "q7host: failed: the settings cannot be used; nothing ran"},
        {"a misspelt settings key",
         {"--config", "{W}/misspelt.json", "get-severity"},
         [](const fs::path& work) {
             writeFile(work / "misspelt.json", "{\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTROY\": \"C:\\\\V5\"}\n");
         },
         0,
         {"q7host: warning: the settings file {W}/misspelt.json sets "
          "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTROY\"",
          "did you mean \"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\"?"},
         {},
         {"severity 99"},
         "q7host: succeeded: get-severity"},
        {"settings the import reads besides the default ones",
         {"--config", "{W}/known.json", "get-severity"},
         [](const fs::path& work) {
             writeFile(work / "known.json",
                       "{\"# about\": \"mine\", \"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames\": "
                       "true, \"COMPANY.ZefImport.SymbolMapping.BASE0.LIB0\": [\"10=PE\"], "
                       "\"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"C:\\\\V5\"}\n");
         },
         0,
         {},
         {"which is no setting"},
         {"severity 99"},
         "q7host: succeeded: get-severity"},
        {"a library named without its extension",
         {"import-symbol-file", "{D}DEMOSYM.ASC", "--target", "{W}/DEMOSYM", "has-no-graph-term-defs", "{W}/DEMOSYM",
          "K"},
         nullptr,
         0,
         {},
         {},
         {"symbol library: {W}/DEMOSYM.q7s\n", "symbol library: {W}/DEMOSYM.q7s (.q7s added to {W}/DEMOSYM)\n",
          "symbol K: has graphical terminal definitions"}},
    });
}

// The form verbs sum up what they wrote, as import-project does (before: only "database:"); the
// help of a verb points to q7host --help for the exit statuses; --version.
TEST_F(HostOutput, FormSummariesHelpAndVersion)
{
    runRows({
        {"a form",
         {"import-form", "{D}DEMOKL.NTK", "--target", "{W}/forms.q7p"},
         nullptr,
         0,
         {},
         {},
         {"database: {W}/forms.q7p\n", "summary: 0 pages, 1 forms, 3 graphics, 1 texts\n",
          "messages: 0 fatal errors, 0 errors, 0 warnings, 1 messages, 0 questions, 0 internal checks, 0 form "
          "errors\n"}},
        {"a plot frame added to the same database",
         {"import-form", "{D}DEMOKL.NTK", "--target", "{W}/forms.q7p", "import-form-with-frame", "{D}DEMOFRM.EXP",
          "--target", "{W}/forms.q7p", "--scale", "1", "--frame-value", "0", "--frame-data-from", "{D}"},
         nullptr,
         0,
         {},
         {},
         {"summary: 0 pages, 1 forms, 3 graphics, 1 texts\n", "database: {W}/forms.q7p\n", "summary: 0 pages, 1 forms, ",
          "messages: 0 fatal errors, 0 errors, 0 warnings, 0 messages, 0 questions, 0 internal checks, 0 form "
          "errors\n"}},
        {"the help of a verb",
         {"import-project", "--help"},
         nullptr,
         0,
         {},
         {},
         {"Exit status: see q7host --help. The verbs after a failed one do not run."},
         "",
         [](const HostRun& run, const fs::path&) { EXPECT_FALSE(contains(run.out, "130 (Ctrl-C)")) << run.out; }},
        {"the version",
         {"--version"},
         nullptr,
         0,
         {},
         {},
         {"q7host "},
         "",
         [](const HostRun& run, const fs::path&) {
             expectVersionNamesTheBuild(run.out);
             EXPECT_EQ(run.err, "");
         }},
    });
}

// The user settings file is checked however it is given: named by Q7_USER_SETTINGS it is refused
// as the file of --config is, naming the variable, and a misspelt key gets the same warning
// (before, a missing file, a JSON error and a misspelt key named by Q7_USER_SETTINGS were silent,
// and the run went on with the default settings). --config comes first.
TEST_F(HostOutput, TheSettingsFileIsCheckedHoweverItIsGiven)
{
    const std::string refused = "q7host: failed: the settings cannot be used; nothing ran";
    auto settingsFiles = [](const fs::path& work) {
        writeFile(work / "bad.json", "{\n  \"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"C:\\\\V5\"\n"
                                     "  \"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\": \"C:\\\\V5\"\n}\n");
        writeFile(work / "misspelt.json", "{\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTROY\": \"C:\\\\V5\"}\n");
        writeFile(work / "good.json", "{\"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"C:\\\\V5\"}\n");
    };
    auto nothingRan = [](const HostRun& run, const fs::path&) { EXPECT_EQ(run.out, "") << "no verb runs"; };
    runRows({
        {"a missing file named by Q7_USER_SETTINGS",
         {"get-severity"},
         settingsFiles,
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/none.json does not exist\n"},
         {},
         {},
         refused,
         nothingRan,
         "",
         {"Q7_USER_SETTINGS={W}/none.json"}},
        {"a file that is no valid JSON named by Q7_USER_SETTINGS",
         {"get-severity"},
         settingsFiles,
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/bad.json is no valid JSON: line 3, column ",
          "found a text in double quotes where "},
         {"json.exception"},
         {},
         refused,
         nothingRan,
         "",
         {"Q7_USER_SETTINGS={W}/bad.json"}},
        {"a misspelt key in the file of Q7_USER_SETTINGS",
         {"get-severity"},
         settingsFiles,
         0,
         {"q7host: warning: the settings file {W}/misspelt.json (named by Q7_USER_SETTINGS) sets "
          "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTROY\"",
          "did you mean \"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\"?"},
         {},
         {"severity 99"},
         "q7host: succeeded: get-severity",
         nullptr,
         "",
         {"Q7_USER_SETTINGS={W}/misspelt.json"}},
        {"a missing file given to --config",
         {"--config", "{W}/none.json", "get-severity"},
         settingsFiles,
         1,
         {"q7host: --config: the settings file {W}/none.json does not exist\n"},
         {},
         {},
         refused,
         nothingRan},
        {"--config comes before Q7_USER_SETTINGS",
         {"--config", "{W}/good.json", "get-severity"},
         settingsFiles,
         0,
         {},
         {"Q7_USER_SETTINGS", "none.json"},
         {"severity 99"},
         "q7host: succeeded: get-severity",
         nullptr,
         "",
         {"Q7_USER_SETTINGS={W}/none.json"}},
    });
}

// A relative folder in a settings file is taken from the folder of the settings file, so that the
// same file means the same from any working folder (before, from the working folder: run from
// another folder the import did not find the symbol file). An old drive path, and the folder of a
// drive-table entry, and a host path stay as they are.
TEST_F(HostOutput, RelativeFoldersOfASettingsFileAreTakenFromItsFolder)
{
    // The demo project without its symbol file, which lies in a folder beside the settings.
    auto layOut = [](const std::string& settings) {
        return [settings](const fs::path& work) {
            fs::create_directories(work / "old");
            fs::create_directories(work / "elsewhere");
            for (const auto& entry : fs::directory_iterator(demo("")))
                if (entry.path().filename() != "DEMOSYM.ASC" && entry.is_regular_file())
                    fs::copy_file(entry.path(), work / "old" / entry.path().filename());
            for (const char* folder : {"conf/symbols", "conf/pc/SYMBOLS", "q7/Q7/Symbols"}) {
                fs::create_directories(work / folder);
                fs::copy_file(demo("DEMOSYM.ASC"), work / folder / "DEMOSYM.ASC");
            }
            writeFile(work / "conf" / "user.json", settings);
        };
    };
    const std::vector<std::string> import = {"import-project", "{W}/old/DEMO.ZEF", "--target", "{W}/new/demo.q7p"};
    auto withConfig = [&import](const std::string& settings) {
        std::vector<std::string> args = {"--config", settings};
        args.insert(args.end(), import.begin(), import.end());
        return args;
    };
    const std::string found = "embedded symbol library DEMOSYM: 12 symbols";
    const std::string symbols = "{\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\": \"symbols\"}\n";
    runRows({
        {"a folder of the file of --config",
         withConfig("{W}/conf/user.json"),
         layOut(symbols),
         0,
         {},
         {"DEMOSYM.ASC"},
         {found},
         "q7host: succeeded: import-project",
         nullptr,
         "{W}/elsewhere"},
        {"a folder of the file of Q7_USER_SETTINGS, itself named relative to the working folder",
         import,
         layOut(symbols),
         0,
         {},
         {"DEMOSYM.ASC"},
         {found},
         "q7host: succeeded: import-project",
         nullptr,
         "{W}/elsewhere",
         {"Q7_USER_SETTINGS=../conf/user.json"}},
        {"the folder of a drive-table entry, and an old drive path that stays as it is",
         withConfig("{W}/conf/user.json"),
         layOut("{\"STATION.Q7Host.Drives\": [\"S=pc\"], "
                "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\": \"S:\\\\SYMBOLS\"}\n"),
         0,
         {},
         {"DEMOSYM.ASC"},
         {found},
         "q7host: succeeded: import-project",
         nullptr,
         "{W}/elsewhere"},
        {"a host path that stays as it is",
         {"--config", "{W}/conf/user.json", "--drive", "C={W}/q7", "import-project", "{W}/old/DEMO.ZEF", "--target",
          "{W}/new/demo.q7p"},
         layOut("{\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\": \"$(VEMORA)\\\\Symbols\"}\n"),
         0,
         {},
         {"DEMOSYM.ASC"},
         {found},
         "q7host: succeeded: import-project",
         nullptr,
         "{W}/elsewhere"},
    });
}

// No file or folder the user names makes q7host end in an uncaught exception: each is refused
// before anything runs, named with what is wrong (before, Q7_USER_SETTINGS naming a folder ended
// in "terminate called after throwing an instance of 'std::__ios_failure'" and exit 134, and
// Q7_CONFIG_DIR or Q7_RESOURCE_DIR naming no folder ran without the default settings or without
// message texts, exit 0).
TEST_F(HostOutput, AFileOrFolderThatCannotBeReadIsNamedNeverAnAbort)
{
    const std::string refused = "q7host: failed: the settings cannot be used; nothing ran";
    auto layOut = [](const fs::path& work) {
        fs::create_directories(work / "conf");
        writeFile(work / "file.json", "{}\n");
    };
    auto nothingRan = [](const HostRun& run, const fs::path&) { EXPECT_EQ(run.out, "") << "no verb runs"; };
    const std::vector<std::string> noAbort = {"terminate called", "ios_failure"};
    runRows({
        {"Q7_USER_SETTINGS naming a folder",
         {"get-severity"},
         layOut,
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/conf cannot be read: Is a directory\n"},
         noAbort,
         {},
         refused,
         nothingRan,
         "",
         {"Q7_USER_SETTINGS={W}/conf"}},
        {"Q7_CONFIG_DIR naming a file",
         {"get-severity"},
         layOut,
         1,
         {"q7host: Q7_CONFIG_DIR: the folder of default settings {W}/file.json cannot be read: Not a directory\n"},
         noAbort,
         {},
         refused,
         nothingRan,
         "",
         {"Q7_CONFIG_DIR={W}/file.json"}},
        {"Q7_RESOURCE_DIR naming nothing",
         {"get-severity"},
         layOut,
         1,
         {"q7host: Q7_RESOURCE_DIR: the folder of message texts {W}/none does not exist\n"},
         noAbort,
         {},
         refused,
         nothingRan,
         "",
         {"Q7_RESOURCE_DIR={W}/none"}},
    });
}

// A value whose type does not fit its setting is refused as a file that is no valid JSON is,
// however the file is given, naming the key, the value and what the setting takes; the values of
// the same file that fit are not named (before, each was taken without a word: a number became the
// folder "42", "maybe" read as false, an empty object emptied the setting, and a number for the
// variable sign of schematics-generator macros left their placeholders unconverted, exit 0).
TEST_F(HostOutput, AValueOfTheWrongTypeIsRefused)
{
    const std::string refused = "q7host: failed: the settings cannot be used; nothing ran";
    auto settings = [](const std::string& text) {
        return [text](const fs::path& work) { writeFile(work / "user.json", text); };
    };
    auto nothingRan = [](const HostRun& run, const fs::path& work) {
        EXPECT_EQ(run.out, "") << "no verb runs";
        EXPECT_FALSE(fs::exists(work / "out")) << "nothing is written";
    };
    // Values of every kind that fit their settings, beside the one that does not.
    const std::string fitting = "\"COMPANY.ZefImport.NormConvert.ProjectNameAppendix\": \"_IEC\", "
                                "\"STATION.Q7Host.DecisionAnswer\": {\"type\": \"int\", \"defaults\": [\"2\"]}, "
                                "\"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY\": \".\", ";
    const std::vector<std::string> fittingNotNamed = {"ProjectNameAppendix", "DecisionAnswer",
                                                      "V5ZEF_SETTINGS_DIRECTORY"};
    const std::vector<std::string> config = {"--config", "{W}/user.json", "get-severity"};
    runRows({
        {"a number where a folder is wanted",
         config,
         settings("{" + fitting + "\"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": 42}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets \"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\" to "
          "42, a number, where the setting takes a text (the path of a folder)\n"},
         fittingNotNamed,
         {},
         refused,
         nothingRan},
        {"\"maybe\" for true or false, in the file of Q7_USER_SETTINGS",
         {"get-severity"},
         settings("{" + fitting + "\"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames\": \"maybe\"}\n"),
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/user.json sets "
          "\"COMPANY.ZefImport.ProjectConvert.AdjustVisibleNames\" to \"maybe\", a text that is neither true nor "
          "false, where the setting takes true or false\n"},
         fittingNotNamed,
         {},
         refused,
         nothingRan,
         "",
         {"Q7_USER_SETTINGS={W}/user.json"}},
        {"an empty object where a value is wanted",
         config,
         settings("{" + fitting + "\"USER.V5ZefImport.FluidImport.SeparatorPlantNo\": {}}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets \"USER.V5ZefImport.FluidImport.SeparatorPlantNo\" "
          "to {}, an object without \"value\", \"values\" or \"defaults\", where the setting takes a text\n"},
         fittingNotNamed,
         {},
         refused,
         nothingRan},
        {"an object as the value",
         config,
         settings("{" + fitting + "\"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\": {\"value\": {\"path\": \"x\"}}}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets \"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\" to "
          "{\"path\":\"x\"} (its \"value\"), an object, where the setting takes a text (the path of a folder)\n"},
         {"is not a value", "ProjectNameAppendix"},
         {},
         refused,
         nothingRan},
        {"a boolean in a list of texts",
         config,
         settings("{" + fitting + "\"COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID\": [\"15=P10115\", true]}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets \"COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID\" "
          "to true (value 2 of its list), a boolean, where the setting takes a text\n"},
         fittingNotNamed,
         {},
         refused,
         nothingRan},
        {"a type the setting does not have, and a text that is no whole number",
         config,
         settings("{\"COMPANY.ZefImport.NormConvert.ProjectNameAppendix\": \"_IEC\", "
                  "\"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY\": \".\", "
                  "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\": {\"type\": \"int\", \"value\": 3}, "
                  "\"STATION.Q7Host.DecisionAnswer\": \"yes\"}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets \"STATION.Q7Host.DecisionAnswer\" to \"yes\", a "
          "text that is no whole number, where the setting takes a whole number\n",
          "q7host: --config: the settings file {W}/user.json declares "
          "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\" as \"int\", where the setting takes a text (the path "
          "of a folder)\n"},
         {"ProjectNameAppendix", "V5ZEF_SETTINGS_DIRECTORY"},
         {},
         refused,
         nothingRan},
        {"a number for the variable sign of schematics-generator macros",
         {"--config", "{W}/user.json", "import-project", "{D}GENERATOR.ZEF", "--target", "{W}/out/g.q7p"},
         settings("{" + fitting + "\"USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign\": 1}\n"),
         1,
         {"q7host: --config: the settings file {W}/user.json sets "
          "\"USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign\" to 1, a number, where the setting takes "
          "a text\n"},
         fittingNotNamed,
         {},
         refused,
         nothingRan},
    });
}

// A folder setting of the user's settings file that names no folder is named before the verb
// runs, with the key and the folder; the folders of the default settings (which are often not
// there) and those that exist are not named (before, nothing was said: the user only learnt that
// a file in that folder "does not exist").
TEST_F(HostOutput, AFolderSettingThatNamesNoFolderIsNamed)
{
    auto layOut = [](const std::string& text) {
        return [text](const fs::path& work) {
            fs::create_directories(work / "conf" / "symbols");
            writeFile(work / "conf" / "frames", "a file, not a folder\n");
            writeFile(work / "conf" / "user.json", text);
        };
    };
    // The default folders of the old parameters and plot frames are not there either.
    const std::vector<std::string> quiet = {"V5ZEF_SETTINGS_DIRECTORY", "V5ZEF_SYMBOLFILE_DIRECTORY", "error"};
    runRows({
        {"a relative folder of --config that does not exist",
         {"--config", "{W}/conf/user.json", "get-severity"},
         layOut("{\"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\": \"forms\", "
                "\"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY\": \"symbols\"}\n"),
         0,
         {"q7host: warning: the settings file {W}/conf/user.json sets \"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY\", "
          "the folder of old forms, to \"{W}/conf/forms\", which does not exist\n"},
         quiet,
         {"severity 99"},
         "q7host: succeeded: get-severity"},
        {"a file where a folder is wanted, in the file of Q7_USER_SETTINGS",
         {"get-severity"},
         layOut("{\"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\": \"frames\"}\n"),
         0,
         {"q7host: warning: the settings file {W}/conf/user.json (named by Q7_USER_SETTINGS) sets "
          "\"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY\", the folder of old plot frames, to \"{W}/conf/frames\", "
          "which is no folder\n"},
         quiet,
         {"severity 99"},
         "q7host: succeeded: get-severity",
         nullptr,
         "",
         {"Q7_USER_SETTINGS={W}/conf/user.json"}},
        {"an old drive path whose drive has no entry",
         {"--config", "{W}/conf/user.json", "get-severity"},
         layOut("{\"USER.TrDMProject.Masterdata.Pathnames.Forms\": \"F:\\\\FORMS\"}\n"),
         0,
         {"q7host: warning: the settings file {W}/conf/user.json sets \"USER.TrDMProject.Masterdata.Pathnames.Forms\", "
          "the folder of forms, to \"F:\\FORMS\", whose drive F: has no entry in the drive table (--drive F=DIR)\n"},
         quiet,
         {"severity 99"},
         "q7host: succeeded: get-severity"},
        {"an old drive path through the drive table",
         {"--config", "{W}/conf/user.json", "--drive", "F={W}/pc", "get-severity"},
         layOut("{\"USER.TrDMProject.Masterdata.Pathnames.Forms\": \"F:\\\\FORMS\"}\n"),
         0,
         {"q7host: warning: the settings file {W}/conf/user.json sets \"USER.TrDMProject.Masterdata.Pathnames.Forms\", "
          "the folder of forms, to \"F:\\FORMS\" ({W}/pc/FORMS), which does not exist\n"},
         quiet,
         {"severity 99"},
         "q7host: succeeded: get-severity"},
    });
}

// Every pattern of the company's Summary list of the symbol mapping must be a regular expression:
// one that is not is named with its key and its entry when the settings are read, and nothing
// runs; the patterns that are fine are not named (before, such a pattern matched nothing, without
// a word).
TEST_F(HostOutput, APatternThatIsNoRegularExpressionIsRefused)
{
    const std::string refused = "q7host: failed: the settings cannot be used; nothing ran";
    auto nothingRan = [](const HostRun& run, const fs::path&) { EXPECT_EQ(run.out, "") << "no verb runs"; };
    const std::string summary = "COMPANY.ZefImport.SymbolMapping.Summary";
    runRows({
        {"a pattern of the list of --config",
         {"--config", "{W}/user.json", "get-severity"},
         [](const fs::path& work) {
             writeFile(work / "user.json",
                       "{\"COMPANY.ZefImport.SymbolMapping.Summary\": {\"type\": \"string\", \"defaults\": "
                       "[\"DIN.*=BASE7;LIB7\", \"DEMO[;EL.*=BASE1;LIB1\"]}}\n");
         },
         1,
         {"q7host: --config: the settings file {W}/user.json gives \"" + summary +
          "\" the pattern \"DEMO[\" (in \"DEMO[;EL.*=BASE1;LIB1\"), which is no regular expression: "},
         {"DIN.*", "\"EL.*\""},
         {},
         refused,
         nothingRan},
        {"a negative pattern of the file of Q7_USER_SETTINGS",
         {"get-severity"},
         [](const fs::path& work) {
             writeFile(work / "user.json",
                       "{\"COMPANY.ZefImport.SymbolMapping.Summary\": {\"defaults\": [\"EL.*;!ELT(=BASE2;LIB2\"]}}\n");
         },
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/user.json gives \"" + summary +
          "\" the pattern \"!ELT(\" (in \"EL.*;!ELT(=BASE2;LIB2\"), which is no regular expression: "},
         {"\"EL.*\""},
         {},
         refused,
         nothingRan,
         "",
         {"Q7_USER_SETTINGS={W}/user.json"}},
        {"a pattern of the default settings",
         {"get-severity"},
         [](const fs::path& work) {
             writeFile(work / "config" / "mapping.json",
                       "{\"COMPANY.ZefImport.SymbolMapping.Summary\": {\"defaults\": [\"DEMO[=BASE1;LIB1\"]}}\n");
         },
         1,
         {"q7host: the default settings in {W}/config give \"" + summary +
          "\" the pattern \"DEMO[\" (in \"DEMO[=BASE1;LIB1\"), which is no regular expression: "},
         {},
         {},
         refused,
         nothingRan,
         "",
         {"Q7_CONFIG_DIR={W}/config"}},
    });
}

// A settings file that cannot be used is refused wherever it comes from: a file of the default
// settings (Q7_CONFIG_DIR) that is no JSON or holds a number too large for any setting ends the
// run before anything is written, naming the file, as the file of --config or Q7_USER_SETTINGS
// does. Before, a damaged file of the default settings was skipped and the import ran without it
// (exit 0: with PropertyMapping.json damaged, without the company's property mapping), and a
// number too large in the file of --config ended the run with "an unforeseen failure".
TEST_F(HostOutput, ASettingsFileThatCannotBeUsedIsRefusedWhereverItComesFrom)
{
    const std::string refused = "q7host: failed: the settings cannot be used; nothing ran";
    const std::vector<std::string> import = {"import-project", demo("DEMO.ZEF"), "--target", "{W}/out/demo.q7p"};
    // The default settings, with the file given in place of one of them.
    auto defaults = [](const char* name, const char* text) {
        return [name, text](const fs::path& work) {
            fs::copy(fs::path(ZEF_SOURCE_DIR) / "platform" / "config", work / "config", fs::copy_options::recursive);
            writeFile(work / "config" / name, text);
        };
    };
    auto nothingWritten = [](const HostRun& run, const fs::path& work) {
        EXPECT_EQ(run.out, "") << "no verb runs";
        EXPECT_FALSE(fs::exists(work / "out")) << "nothing is written";
    };
    runRows({
        {"the property mapping of the default settings, no JSON",
         import,
         defaults("PropertyMapping.json", "{\"COMPANY.ZefImport.PropertyMapping.V5TOQ7PROPID\": [\"1=Name\"\n"),
         1,
         {"q7host: default settings: {W}/config/PropertyMapping.json: not valid JSON ("},
         {},
         {},
         refused,
         nothingWritten,
         "",
         {"Q7_CONFIG_DIR={W}/config"}},
        {"a number too large in a file of the default settings",
         import,
         defaults("station.json", "{\"STATION.Q7Host.DecisionAnswer\": 1e999}\n"),
         1,
         {"q7host: default settings: {W}/config/station.json: not valid JSON (", "1e999"},
         {},
         {},
         refused,
         nothingWritten,
         "",
         {"Q7_CONFIG_DIR={W}/config"}},
        {"a number too large in the file of --config",
         {"--config", "{W}/user.json", "import-project", demo("DEMO.ZEF"), "--target", "{W}/out/demo.q7p"},
         [](const fs::path& work) { writeFile(work / "user.json", "{\"x\": 1e999}\n"); },
         1,
         {"q7host: --config: the settings file {W}/user.json is no valid JSON: the number '1e999' is too large for a "
          "number of a setting\n"},
         {"unforeseen"},
         {},
         refused,
         nothingWritten},
        {"a number too large in the file of Q7_USER_SETTINGS",
         import,
         [](const fs::path& work) { writeFile(work / "user.json", "{\"x\": -1e999}\n"); },
         1,
         {"q7host: Q7_USER_SETTINGS: the settings file {W}/user.json is no valid JSON: the number '-1e999' is too "
          "large"},
         {"unforeseen"},
         {},
         refused,
         nothingWritten,
         "",
         {"Q7_USER_SETTINGS={W}/user.json"}},
    });
}

// A line that gives one target to a project import and to a verb before it is refused before
// anything runs, naming both verbs (before, the second import failed with "fatal error: The import
// of %1!s! failed.", an unfilled placeholder and no reason). An old name of an image with the mark
// of the project's images before a drive path is shown as the old file wrote it, with what is
// wrong with it (before: "PC:/OLD/LOGO.BMP leads out of the project's folders", the slashes
// turned). A message the old exporter left with a number whose text takes more than the file's
// name, or that has no text, is told with its number (before: "OLD\A.DAT line %2!s!: %3!s!", and
// an empty message).
TEST_F(HostOutput, MessagesShowNoPlaceholderAndOldNamesAsWritten)
{
    auto nothingWritten = [](const HostRun& run, const fs::path& work) {
        EXPECT_EQ(run.out, "") << "no verb runs";
        EXPECT_FALSE(fs::exists(work / "T.q7p")) << "nothing is written";
    };
    const std::vector<std::string> noPlaceholder = {"%1!s!", "fatal error"};
    // A project of one page with the given records in its header and on its page.
    auto projectWith = [](const std::string& header, const std::string& page) {
        return [header, page](const fs::path& work) {
            fs::create_directories(work / "old");
            for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s", "LOGO.BMP"})
                fs::copy_file(demo(file), work / "old" / file);
            writeFile(work / "old" / "P.ZEF", "4001 images\r\n" + header + "901 1\r\n902 1\r\n" + page +
                                                  "850 400,800,0,0,-76,0\r\n102 400,0,1,1,0,0\r\n");
        };
    };
    // ... with an image whose old name is the given one.
    auto projectWithImage = [projectWith](const std::string& name) {
        return projectWith("", "850 400,400,0,0,-102,0\r\n202 800,400,0,0," + name + "\r\n");
    };
    const std::string drive = "error: The file name PC:\\OLD\\LOGO.BMP is not used: after its mark P, which puts the "
                              "file into an image folder of the project, it names the drive C:.\n";
    runRows({
        {"one target for two project imports",
         {"import-project", "{D}DEMO.ZEF", "--target", "{W}/T.q7p", "import-project", "{D}DEMO.ZEF", "--target",
          "{W}/T.q7p", "--overwrite"},
         nullptr,
         1,
         {"q7host: import-project: the target {W}/T.q7p of import-project (verb 2 of the line) is also the target of "
          "import-project (verb 1 of the line): a verb that makes its target anew cannot take the database an earlier "
          "verb of the line makes there; "},
         noPlaceholder,
         {},
         "q7host: failed: import-project cannot run as given; nothing ran",
         nothingWritten},
        {"a project import into the database of a form import before it",
         {"get-severity", "import-form", "{D}DEMOKL.NTK", "--target", "{W}/T.q7p", "import-project", "{D}DEMO.ZEF",
          "--target", "{W}/T.q7p", "--overwrite"},
         nullptr,
         1,
         {"q7host: import-project: the target {W}/T.q7p of import-project (verb 3 of the line) is also the target of "
          "import-form (verb 2 of the line): "},
         noPlaceholder,
         {},
         "q7host: failed: import-project cannot run as given; nothing ran",
         nothingWritten},
        {"a drive path after the mark of the project's images",
         {"import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         projectWithImage("PC:\\OLD\\LOGO.BMP"),
         2,
         {drive},
         {"PC:/", "leads out"},
         {"project database: {W}/p.q7p\n"}},
        {"the same with an entry for the drive, which the name does not use",
         {"--drive", "C={W}/old", "import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         projectWithImage("PC:\\OLD\\LOGO.BMP"),
         2,
         {drive},
         {"PC:/", "leads out", "{W}/old/OLD"},
         {"project database: {W}/p.q7p\n"}},
        {"a path from the root after the mark",
         {"import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         projectWithImage("P\\OLD\\LOGO.BMP"),
         2,
         {"error: The file name P\\OLD\\LOGO.BMP is not used: after its mark P, which puts the file into an image "
          "folder of the project, it starts at the root or at a host folder.\n"},
         {"P/OLD", "leads out"},
         {"project database: {W}/p.q7p\n"}},
        {"a message of the old exporter whose text takes more than the file",
         {"import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         projectWith("997999 9,OLD\\A.DAT\r\n", ""),
         2,
         {"error: The old exporter reported problem 9 with OLD\\A.DAT.\n"},
         {"%2!s!", "%3!s!", "line"},
         {"project database: {W}/p.q7p\n"}},
        {"a message of the old exporter that has no text",
         {"import-project", "{W}/old/P.ZEF", "--target", "{W}/p.q7p"},
         projectWith("997999 77,OLD\\A.DAT\r\n", ""),
         2,
         {"error: The old exporter reported problem 77 with OLD\\A.DAT.\n"},
         {"error: \n"},
         {"project database: {W}/p.q7p\n"}},
    });
}

// A usage error says what is allowed, in short, and a misspelt verb gets the verb it may have
// been meant for (before: a range of 454 characters for --share-divisor 0, "Could not convert:
// --type = one", --library -1 taken as no library while 0 was refused, and no suggestion);
// --version may stand anywhere, as the README says of the global options (before, after a verb it
// was a usage error).
TEST_F(HostOutput, UsageErrorsSayWhatIsAllowed)
{
    const std::string usage = "q7host: failed: usage error; nothing ran";
    auto nothingRan = [](const HostRun& run, const fs::path&) { EXPECT_EQ(run.out, "") << "no verb runs"; };
    const std::vector<std::string> longRange = {"not in range", "e+308", "Could not convert"};
    runRows({
        {"a share divisor of 0",
         {"get-severity", "import-form", "{D}DEMOKL.NTK", "--target", "{W}/f.q7p", "--share-divisor", "0"},
         nullptr,
         1,
         {"q7host: usage error: import-form: --share-divisor: a whole number from 1 to 2147483647, not 0 ("},
         longRange,
         {},
         usage,
         nothingRan},
        {"a share divisor that is no whole number",
         {"import-project", "{D}DEMO.ZEF", "--target", "{W}/p.q7p", "--share-divisor", "1.5"},
         nullptr,
         1,
         {"q7host: usage error: import-project: --share-divisor: a whole number from 1 to 2147483647, not 1.5 ("},
         longRange,
         {},
         usage,
         nothingRan},
        {"a kind of macro that is no number",
         {"import-macro", "{D}DEMO.M1", "--target", "{W}/p.q7p", "--macro-file", "{W}/M.M1", "--type", "one"},
         nullptr,
         1,
         {"q7host: usage error: import-macro: --type: the kind of macro is a whole number: 1-5, 9 and 10 logical",
          ", not one ("},
         longRange,
         {},
         usage,
         nothingRan},
        {"a severity that is no number",
         {"set-severity", "two"},
         nullptr,
         1,
         {"q7host: usage error: set-severity: N: the severity is a whole number (1, 2, 4 or 5 set a flag), not two"},
         longRange,
         {},
         usage,
         nothingRan},
        {"form settings that are no numbers",
         {"import-form", "{D}DEMOKL.NTK", "--target", "{W}/f.q7p", "--settings", "7,x"},
         nullptr,
         1,
         {"q7host: usage error: import-form: --settings: a form setting is a whole number from 0 to 4294967295, "
          "not x"},
         longRange,
         {},
         usage,
         nothingRan},
        {"a contact-symbol library of -1, which was taken as none",
         {"--parts", "{W}/parts.json", "import-contactor-definitions", "{D}SCHUETZ.DAT", "--target", "{W}/p.q7p",
          "--library", "-1"},
         nullptr,
         1,
         {"q7host: usage error: import-contactor-definitions: --library: ", "counted from 1, not -1"},
         {},
         {},
         usage,
         nothingRan},
        {"a misspelt verb",
         {"improt-project", "{D}DEMO.ZEF", "--target", "{W}/p.q7p"},
         nullptr,
         1,
         {"q7host: usage error: unknown verb improt-project (did you mean import-project? "},
         {},
         {},
         usage,
         nothingRan},
        {"a misspelt verb after another verb",
         {"form-types", "{D}DEMOKL.NTK", "get-sevrity"},
         nullptr,
         1,
         {"q7host: usage error: form-types: ", "get-sevrity", "did you mean the verb get-severity for get-sevrity?"},
         {},
         {},
         usage,
         nothingRan},
        {"--version after a verb",
         {"info", "--version"},
         nullptr,
         0,
         {},
         {"usage error"},
         {},
         "",
         [](const HostRun& run, const fs::path&) { expectVersionNamesTheBuild(run.out); }},
    });
}

// An old file of another kind than the verb reads is named for what it is, with the verb that
// takes it, before anything runs (before, a project's exchange file was "not an exchange file of
// the old generation" to the symbol, form and macro imports, and a macro file was imported as a
// form).
TEST_F(HostOutput, AnOldFileOfAnotherKindIsNamedWithTheVerbThatTakesIt)
{
    auto refused = [](const std::string& verb) {
        return "q7host: failed: " + verb + " cannot run as given; nothing ran";
    };
    auto nothingWritten = [](const HostRun& run, const fs::path& work) {
        EXPECT_EQ(run.out, "") << "no verb runs";
        EXPECT_FALSE(fs::exists(work / "out")) << "something was written";
    };
    const std::vector<std::string> notExchange = {"not an exchange file", "error:"};
    runRows({
        {"a project's exchange file to import-symbol-file",
         {"get-severity", "import-symbol-file", "{D}DEMO.ZEF", "--target", "{W}/out/LIB"},
         nullptr,
         1,
         {"q7host: import-symbol-file: the symbol file {D}DEMO.ZEF is the exchange file of an old project, not an "
          "old symbol file; import-project takes it\n"},
         notExchange,
         {},
         refused("import-symbol-file"),
         nothingWritten},
        {"a project's exchange file to import-form",
         {"get-severity", "import-form", "{D}DEMO.ZEF", "--target", "{W}/out/f.q7p"},
         nullptr,
         1,
         {"q7host: import-form: the form file {D}DEMO.ZEF is the exchange file of an old project, not an old form "
          "or plot frame; import-project takes it\n"},
         notExchange,
         {},
         refused("import-form"),
         nothingWritten},
        {"a project's exchange file to import-macro",
         {"get-severity", "import-macro", "{D}DEMO.ZEF", "--target", "{W}/out/p.q7p", "--macro-file", "{W}/M.M1"},
         nullptr,
         1,
         {"q7host: import-macro: the macro file {D}DEMO.ZEF is the exchange file of an old project, not an old macro "
          "file; import-project takes it\n"},
         notExchange,
         {},
         refused("import-macro"),
         nothingWritten},
        {"a macro file to import-form",
         {"get-severity", "import-form", "{D}DEMO.M1", "--target", "{W}/out/f.q7p"},
         nullptr,
         1,
         {"q7host: import-form: the form file {D}DEMO.M1 is an old macro file, not an old form or plot frame; "
          "import-macro takes it\n"},
         {"database:"},
         {},
         refused("import-form"),
         nothingWritten},
    });
}

// Runs a command through the shell, with standard output and error together.
HostRun runShell(const std::string& command, const fs::path& work)
{
    HostRun run;
    const std::string output = (work / "shell.out").string();
    const int raw = std::system((command + " >" + shellQuote(output) + " 2>&1 </dev/null").c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readWholeFile(output);
    fs::remove(output);
    return run;
}

// cmake --install gives a q7host whose run paths are relative: installed, then moved to another
// folder, it finds its module, its settings and its message texts beside itself (before, it
// loaded the module of the build and had no version).
TEST_F(HostOutput, AnInstalledQ7hostThatWasMovedFindsItsModule)
{
    const fs::path build = fs::path(ZEF_Q7HOST).parent_path().parent_path();
    const HostRun install = runShell("cmake --install " + shellQuote(build.string()) + " --prefix " +
                                         shellQuote((m_dir / "installed").string()),
                                     m_dir);
    ASSERT_EQ(install.status, 0) << install.out;
    fs::rename(m_dir / "installed", m_dir / "moved");
    const fs::path moved = m_dir / "moved";
    // The installed default settings are the ones read: a drive set there is known.
    fs::create_directories(m_dir / "pc" / "VEMORA4" / "M");
    writeFile(moved / "share" / "zefimport" / "config" / "zz-drive.json",
              "{\"STATION.Q7Host.Drives\": [\"Q=" + (m_dir / "pc").string() + "\"]}\n");
    const std::string q7host = shellQuote((moved / "bin" / "q7host").string());
    struct Case {
        std::string args;
        std::vector<std::string> shows;
    };
    const std::vector<Case> cases = {
        {"--version", {"q7host "}},
        {"info", {"library " + (moved / "lib").string() + "/", "module ZefImport (started)"}},
        {"old-installation-drives", {"drive Q"}},
        {"import-form " + shellQuote(demo("DEMOKL.NTK")) + " --target " + shellQuote((m_dir / "f.q7p").string()),
         {"summary: 0 pages, 1 forms, ", "q7host: succeeded: import-form"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const HostRun run =
            runShell("env -u Q7_CONFIG_DIR -u Q7_RESOURCE_DIR -u LD_LIBRARY_PATH " + q7host + " " + c.args, m_dir);
        EXPECT_EQ(run.status, 0) << run.out;
        for (const std::string& part : c.shows)
            EXPECT_TRUE(contains(run.out, part)) << part << "\n" << run.out;
    }
    // The libraries it runs with are the installed ones.
    const HostRun libraries = runShell("ldd " + q7host, m_dir);
    EXPECT_TRUE(std::regex_search(libraries.out, std::regex("libq7platform\\.so => " + (moved / "bin").string() +
                                                            "/\\.\\./lib/libq7platform\\.so")))
        << libraries.out;
}

// An import that needs more memory than the system gives says that memory ran out, in one
// message, writes nothing and leaves no temporary file (before: "the project database could not
// be written …: std::bad_alloc", or an abort that left the temporary files behind, as the limit
// fell). An existing target that --overwrite would replace is as it was, and the message says so.
TEST_F(HostOutput, AnImportThatRunsOutOfMemorySaysSo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers bring their own allocator, which neither fits in a small address space nor "
                    "gives failed allocations to q7host";
#endif
    // 16000 pages of lines and texts need more than twice the 160 MiB of address space the run gets.
    std::string text = "4001 Large\r\n956 3\r\n957 2\r\n958 2\r\n966 2\r\n959 1\r\n960 A1\r\n961 L1\r\n";
    for (int page = 1; page <= 16000; ++page) {
        text += "901 " + std::to_string(page) + "\r\n902 1\r\n903 Page " + std::to_string(page) + "\r\n909 2\r\n";
        for (int path = 0; path < 8; ++path) {
            const std::string x = std::to_string(400 + path * 1600);
            text += "850 " + x + ",800,0,0,-76,0\r\n102 1600,0,1,1,0,0\r\n850 " + x +
                    ",800,0,0,-76,0\r\n102 0,2000,1,1,0,0\r\n";
        }
        for (int t = 0; t < 10; ++t)
            text += "850 " + std::to_string(400 + t * 1200) + ",400,0,0,-999,0\r\n105 0,40,0,0,Text " +
                    std::to_string(t) + " of page " + std::to_string(page) + "\r\n";
    }
    writeFile(m_dir / "old" / "LARGE.ZEF", text);
    for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(demo(file), m_dir / "old" / file);
    const std::string target = (m_dir / "new" / "large.q7p").string();
    const std::string earlier = "{\"database\": {\"kind\": \"project\", \"name\": \"earlier\"}}\n";
    const std::string library = "{\"a library\": \"of the earlier import\"}";
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "an existing target" : "a new target");
        fs::remove_all(m_dir / "new");
        fs::create_directories(m_dir / "new");
        if (existing) {
            writeFile(target, earlier);
            writeFile(m_dir / "new" / "large.q7e" / "DEMOSYM.q7s", library);
        }
        const HostRun run = runShell("ulimit -v 163840 && Q7HOST_SMALL_PAGES=1 " + shellQuote(ZEF_Q7HOST) +
                                         " import-project " + shellQuote((m_dir / "old" / "LARGE.ZEF").string()) +
                                         " --target " + shellQuote(target) + (existing ? " --overwrite" : ""),
                                     m_dir);
        EXPECT_EQ(run.status, 1) << run.out;
        const std::string said = "q7host: import-project: out of memory: the system gave q7host no more memory, so the "
                                 "work was stopped and nothing was written";
        EXPECT_TRUE(contains(
            run.out, said + (existing ? "; " + target + " and its libraries are as they were\n" : std::string("\n"))))
            << run.out;
        EXPECT_EQ(lastLine(run.out), "q7host: failed: import-project ran out of memory");
        // One message says it (before, the verb's own "stopped; nothing was written …" came first,
        // and the out-of-memory line said it all again).
        EXPECT_EQ(countOf(run.out, "nothing was written"), 1u) << run.out;
        EXPECT_FALSE(contains(run.out, "import-project: stopped")) << run.out;
        EXPECT_EQ(countOf(run.out, "as they were"), existing ? 1u : 0u) << run.out;
        std::vector<std::string> left;
        for (const auto& entry : fs::recursive_directory_iterator(m_dir / "new"))
            left.push_back(fs::relative(entry.path(), m_dir / "new").string());
        std::sort(left.begin(), left.end());
        const std::vector<std::string> before =
            existing ? std::vector<std::string>{"large.q7e", "large.q7e/DEMOSYM.q7s", "large.q7p"}
                     : std::vector<std::string>{};
        EXPECT_EQ(left, before) << "nothing written, no temporary file left";
        if (existing) {
            EXPECT_EQ(readWholeFile(target), earlier);
            EXPECT_EQ(readWholeFile((m_dir / "new" / "large.q7e" / "DEMOSYM.q7s").string()), library);
        }
    }
}

// A limit of the address space under which the module library cannot be mapped into memory:
// q7host says that memory ran out before a verb ran, not that the module cannot be loaded (as if
// the installation were broken). Every limit from 8 MiB on, in steps of 128 KiB, up to the first
// run that succeeds: a run that the system's loader ends before q7host starts (exit 127) is not
// q7host's; every other run that fails says that memory ran out. Before, the runs under about
// a third of these limits said "Module library … could not be loaded: … failed to map segment
// from shared object" and "the module cannot be loaded; nothing ran".
TEST_F(HostOutput, AModuleThatFindsNoMemoryIsNoBrokenInstallation)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than these limits give";
#endif
    int failed = 0;
    for (int limit = 8192;; limit += 128) {
        ASSERT_LE(limit, 65536) << "no run succeeded";
        SCOPED_TRACE("ulimit -v " + std::to_string(limit));
        const HostRun run = runShell("ulimit -v " + std::to_string(limit) + " && Q7HOST_SMALL_PAGES=1 " +
                                         shellQuote(ZEF_Q7HOST) + " form-types " + shellQuote(demo("DEMOKL.NTK")),
                                     m_dir);
        if (run.status == 0)
            break;
        if (run.status == 127)
            continue;
        ++failed;
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_FALSE(contains(run.out, "cannot be loaded")) << run.out;
        EXPECT_TRUE(contains(lastLine(run.out), "ran out of memory")) << run.out;
    }
    EXPECT_GT(failed, 0) << "no limit let q7host start and fail";
}

} // namespace
