// Every verb that writes a target puts its result in place through the one placing
// (HostPlacement): a result of several parts (a project database, its library folder, the copies
// for its project folder; a database and the copies a form or macro made for its project folder)
// as one whole, a result of one file (a symbol library, the parts database) by one rename. A run
// ended at any step of its placing (the test facility Q7_TEST_PLACING_KILLED_AT=N of
// HostPlacement.h ends it just before the N-th step) leaves the journal of that placing, and the
// next run that names the target finishes that placing, or takes it back, before it checks
// anything: the target is then the whole earlier result or the whole new one, with every file of
// the user's, no journal and no part laid aside is left, and that run says what it did in one
// line. Before, every part was put in place by a rename of its own: a run ended between them left
// the new database beside the earlier library and bitmap, or the user's file of the earlier
// library folder in a folder laid aside, which no later run brought back; later import-symbol-file
// put its library in place outside the placing, where no step of it was ended.
//
// The same holds when the folder was moved or copied while the journal was open: the journal
// names the entries of its folder by names relative to it, and the run decides by what the folder
// holds. Before, the journal held absolute paths and inode numbers: in a moved folder the run took
// back what was not there and said that the earlier result was as it was, with the new database
// in place and the library folder gone; in a copy it finished the placing in the original folder.
//
// A journal lies in a folder others may write, and is input that is not trusted: one that names
// an entry outside its folder or of no role in a placing at its database, or that cannot be read
// (empty, cut), is refused whole: nothing of it is done, nothing of what it names is removed, and
// no verb writes the target (exit 1, naming the journal and what to do by hand). Before, a forged
// step removed a folder outside the target's and renamed files of another folder, and after an
// emptied journal the next run removed the new library folder as a leftover, said that the target
// was as it was when it was not, and import-macro wrote into the half-placed project.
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

#include <nlohmann/json.hpp>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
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
    const char* target = "P.q7p"; // the target in out, beside which its journal lies
    int steps = 3;                // the least number of steps of its placing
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

// The demo's form (or frame) FILE with a bitmap after its last line, as out/old/FILE, and the bitmap
// beside it.
void formWithABitmap(const fs::path& out, const std::string& file, const std::string& lastLine)
{
    std::string form = readWholeFile(demo(file));
    const std::size_t at = form.find(lastLine);
    ASSERT_NE(at, std::string::npos);
    form.insert(at + lastLine.size(), "850 400,400,0,0,-102,0\r\n202 80,80,0,0,PLOGO.BMP\r\n");
    writeFile(out / "old" / file, form);
    fs::copy_file(demo("LOGO.BMP"), out / "old" / "LOGO.BMP");
}

Line formLine(const std::string& file)
{
    return [file](const fs::path& out) -> std::vector<std::string> {
        return {"import-form", (out / "old" / file).string(), "--target", (out / "F.q7p").string()};
    };
}

Line frameLine(const std::string& file)
{
    return [file](const fs::path& out) -> std::vector<std::string> {
        return {"import-form-with-frame",
                (out / "old" / file).string(),
                "--target",
                (out / "F.q7p").string(),
                "--scale",
                "1",
                "--frame-value",
                "0",
                "--frame-data-from",
                demoDir().string()};
    };
}

std::vector<std::string> symbolFileLine(const fs::path& out, const std::string& source)
{
    return {"import-symbol-file", source, "--target", (out / "L.q7s").string(), "--replace"};
}

Line catalogueLine(const std::string& verb, const std::string& file)
{
    return [verb, file](const fs::path& out) -> std::vector<std::string> {
        return {"--parts", (out / "parts.json").string(), verb,
                file.empty() ? (out / "MISSING.KLB").string() : demo(file)};
    };
}

// An earlier parts database of the demo's plug catalogue.
void earlierParts(const fs::path& out) { runBefore(out, catalogueLine("import-plug-definitions", "STECKER.KLS")(out)); }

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
    // A new database with its new project folder.
    {"FormWithABitmapIntoANewDatabase",
     [](const fs::path& out) { formWithABitmap(out, "DEMOKAB.NT2", "Wires of the cable\r\n"); },
     formLine("DEMOKAB.NT2"), formLine("MISSING.NT2"), false, "F.q7p"},
    // The database replaced, the copy added to the project folder that is there.
    {"FormWithABitmapIntoAnEarlierDatabase",
     [](const fs::path& out) {
         runBefore(out, {"import-form", demo("DEMOKL.NTK"), "--target", (out / "F.q7p").string()});
         writeFile(out / "F" / "NOTES.TXT", "the user's own notes", 0600);
         formWithABitmap(out, "DEMOKAB.NT2", "Wires of the cable\r\n");
     },
     formLine("DEMOKAB.NT2"), formLine("MISSING.NT2"), false, "F.q7p"},
    {"FrameWithABitmapIntoANewDatabase",
     [](const fs::path& out) { formWithABitmap(out, "DEMOFRM.EXP", "Example Ltd\r\n"); }, frameLine("DEMOFRM.EXP"),
     frameLine("MISSING.EXP"), false, "F.q7p"},
    // A result of one file: one rename.
    {"SymbolFileIntoANewLibrary", [](const fs::path&) {},
     [](const fs::path& out) { return symbolFileLine(out, demo("DEMOSYM.ASC")); },
     [](const fs::path& out) { return symbolFileLine(out, (out / "MISSING.ASC").string()); }, false, "L.q7s", 1},
    {"SymbolFileOverAnEarlierLibrary",
     [](const fs::path& out) {
         runBefore(out, symbolFileLine(out, demo("DEMOSYM.ASC")));
         writeFile(out / "L.q7s", readWholeFile(out / "L.q7s") + "\n", 0600);
     },
     [](const fs::path& out) { return symbolFileLine(out, demo("DEMOSYM.ASC")); },
     [](const fs::path& out) { return symbolFileLine(out, (out / "MISSING.ASC").string()); }, false, "L.q7s", 1},
    {"CableCatalogueIntoThePartsDatabase", earlierParts, catalogueLine("import-cable-definitions", "KABEL.KLB"),
     catalogueLine("import-cable-definitions", ""), false, "parts.json", 1},
    {"PlugCatalogueIntoANewPartsDatabase", [](const fs::path&) {},
     catalogueLine("import-plug-definitions", "STECKER.KLS"), catalogueLine("import-plug-definitions", ""), false,
     "parts.json", 1},
    {"ContactorDefinitionsIntoThePartsDatabase", earlierParts,
     catalogueLine("import-contactor-definitions", "SCHUETZ.DAT"), catalogueLine("import-contactor-definitions", ""),
     false, "parts.json", 1},
};

std::string journalOf(const fs::path& out, const std::string& target)
{
    return (out / ("." + target + ".q7journal")).string();
}

bool hasJournal(const fs::path& out, const std::string& target)
{
    return fs::exists(journalOf(out, target)) || fs::exists(out / ("." + target + ".q7placed"));
}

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
        const bool journal = hasJournal(out(), c.target);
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
    EXPECT_GE(ended, c.steps) << "the placing has fewer steps than its result has parts";
    if (c.newCopiesGo) {
        EXPECT_GT(takenBack, 0) << "no placing was taken back";
    }
}

INSTANTIATE_TEST_SUITE_P(Results, PlacingEndedByForce, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a folder moved or copied

enum class Went { Moved, Copied };

struct WentCase {
    const char* name;
    Went went;
    const KillCase* placing;
};

void PrintTo(const WentCase& c, std::ostream* out) { *out << c.name; }

class PlacingEndedInAFolderThatWent : public ::testing::TestWithParam<WentCase> {
protected:
    TestFolder m_dir{"placing_went"};
};

// The run is ended at each step of its placing; while its journal is open, its folder is moved
// (mv out moved) or copied (cp -a out copy), and the next run names the target in the new folder.
// It leaves the whole earlier or the whole new result there, says which truly, and leaves nothing
// aside; a copied folder's original is not touched.
TEST_P(PlacingEndedInAFolderThatWent, IsFinishedOrTakenBackThere)
{
    const WentCase& c = GetParam();
    const KillCase& placing = *c.placing;
    const fs::path before = m_dir / "before" / "out", work = m_dir / "work", out = work / "out";
    fs::create_directories(before);
    placing.prepare(before);
    ASSERT_FALSE(HasFatalFailure());
    const std::map<std::string, std::string> earlier = visibleSnapshot(before);
    auto fresh = [&] {
        fs::remove_all(work);
        copyTree(m_dir / "before", work);
    };
    fresh();
    ASSERT_EQ(runIn(work, placing.line(out)).status, 0);
    const std::map<std::string, std::string> result = visibleSnapshot(out);

    int seen = 0;
    for (int step = 1; step <= 40; ++step) {
        SCOPED_TRACE("ended just before step " + std::to_string(step) + " of the placing");
        fresh();
        const HostRun run = runIn(work, placing.line(out), {"Q7_TEST_PLACING_KILLED_AT=" + std::to_string(step)});
        if (run.signal != SIGKILL)
            break;
        if (!hasJournal(out, placing.target))
            continue;
        ++seen;
        const fs::path there = work / (c.went == Went::Moved ? "moved" : "copy");
        if (c.went == Went::Moved)
            fs::rename(out, there);
        else
            ASSERT_EQ(std::system(("cp -a " + shellQuote(out.string()) + " " + shellQuote(there.string())).c_str()), 0);
        const std::map<std::string, std::string> original = folderSnapshot(work / "out");
        const HostRun next = runIn(work, placing.next(there));
        EXPECT_EQ(next.status, 1) << next.err;
        const std::map<std::string, std::string> now = visibleSnapshot(there);
        EXPECT_TRUE(now == earlier || now == result)
            << "neither the whole earlier result nor the whole new one; against the earlier:\n"
            << differences(now, earlier) << "against the new:\n"
            << differences(now, result) << next.err;
        EXPECT_TRUE(contains(next.err, now == result ? "that result is now in place whole"
                                                     : "what was there before is as it was"))
            << next.err;
        EXPECT_EQ(hiddenBelow(there), std::vector<std::string>()) << next.err;
        EXPECT_TRUE(folderSnapshot(work / "out") == original) << "the original folder was touched";
    }
    EXPECT_GE(seen, 3);
}

const WentCase kWentCases[] = {
    {"ProjectMoved", Went::Moved, &kKillCases[0]},
    {"ProjectCopied", Went::Copied, &kKillCases[0]},
    {"MacroWithABitmapMoved", Went::Moved, &kKillCases[4]},
};

INSTANTIATE_TEST_SUITE_P(Folders, PlacingEndedInAFolderThatWent, ::testing::ValuesIn(kWentCases),
                         [](const ::testing::TestParamInfo<WentCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the journal as input

// A project placed over an earlier one, ended by force with its journal open after its new
// database and library folder took their places: the test's folder holds before/ (out/ as it was
// before that run, for a message), work/out/ with the open journal, and work/victim/ and
// work/other/, folders beside the target's of which nothing may be touched.
class JournalLeftOpen : public ::testing::Test {
protected:
    fs::path work() const { return m_dir / "work"; }
    fs::path out() const { return work() / "out"; }
    std::string journal() const { return journalOf(out(), "P.q7p"); }

    void SetUp() override
    {
        fs::create_directories(out());
        earlierProject(out());
        ASSERT_FALSE(HasFatalFailure());
        writeFile(work() / "victim" / "KEEP.TXT", "a file outside the target's folder", 0644);
        writeFile(work() / "other" / "a", "the file a of another folder", 0644);
        writeFile(work() / "other" / "b", "the file b of another folder", 0644);
        copyTree(work(), m_dir / "before");
        const std::string earlierDatabase = readWholeFile(out() / "P.q7p");
        for (int step = 2; step <= 40; ++step) {
            fs::remove_all(work());
            copyTree(m_dir / "before", work());
            const HostRun run =
                runIn(work(), projectLine(out(), true), {"Q7_TEST_PLACING_KILLED_AT=" + std::to_string(step)});
            ASSERT_EQ(run.signal, SIGKILL) << "no step left the new database in place with the journal open";
            if (fs::exists(journal()) && readWholeFile(out() / "P.q7p") != earlierDatabase &&
                fs::exists(out() / "P.q7e"))
                return;
        }
        FAIL() << "no step left the new database in place with the journal open";
    }

    // Runs the lines that write the target: each is refused and touches nothing.
    void expectRefusedTouchingNothing(const std::string& said)
    {
        const std::map<std::string, std::string> everything = folderSnapshot(work());
        const std::vector<std::vector<std::string>> lines = {
            projectLine(out(), true),
            projectLine(out(), true),
            macroLine(out(), demo("DEMO.M1")),
            {"import-form", demo("DEMOKL.NTK"), "--target", (out() / "P.q7p").string()},
        };
        for (const std::vector<std::string>& line : lines) {
            SCOPED_TRACE(line[0]);
            const HostRun run = runIn(work(), line);
            EXPECT_EQ(run.status, 1) << run.err;
            EXPECT_TRUE(contains(run.err, journal())) << run.err;
            EXPECT_TRUE(contains(run.err, said)) << run.err;
            EXPECT_TRUE(contains(run.err, "nothing is written to")) << run.err;
            EXPECT_TRUE(contains(run.err, "cannot write its target; nothing ran")) << run.err;
            EXPECT_FALSE(contains(run.err, "as it was")) << run.err;
            EXPECT_TRUE(folderSnapshot(work()) == everything) << differences(folderSnapshot(work()), everything);
        }
    }

    // The journal with one more step.
    void addStep(const nlohmann::json& step)
    {
        nlohmann::json document = nlohmann::json::parse(readWholeFile(journal()));
        document["steps"].push_back(step);
        std::ofstream(journal(), std::ios::binary | std::ios::trunc) << document.dump(1);
    }

    TestFolder m_dir{"placing_journal"};
};

struct ForgedStep {
    const char* name;
    std::function<nlohmann::json(const fs::path& work)> step;
};

void PrintTo(const ForgedStep& c, std::ostream* out) { *out << c.name; }

class ForgedJournal : public JournalLeftOpen, public ::testing::WithParamInterface<ForgedStep> {};

// A step that names anything but an entry of the journal's folder in its role: nothing of the
// journal is done (the victim and the other folder stay, and so do the target and what the ended
// run left), and no verb writes the target.
TEST_P(ForgedJournal, IsRefusedWhole)
{
    addStep(GetParam().step(work()));
    expectRefusedTouchingNothing("names what is no part of a result there");
}

const ForgedStep kForgedSteps[] = {
    {"RemoveAFolderOutsideByItsPath",
     [](const fs::path& work) -> nlohmann::json {
         return {{"step", "remove"}, {"from", (work / "out" / ".." / "victim").string()}};
     }},
    {"RemoveAFolderOutsideByDotDot",
     [](const fs::path&) -> nlohmann::json {
         return {{"step", "remove"}, {"from", "../victim"}};
     }},
    {"PutAFileOfAnotherFolderOverAnother",
     [](const fs::path& work) -> nlohmann::json {
         return {{"step", "put"},
                 {"from", (work / "other" / "a").string()},
                 {"place", (work / "other" / "b").string()},
                 {"placing", "replace"},
                 {"part", ""}};
     }},
    {"PutAFileOfNoRoleOverTheDatabase",
     [](const fs::path&) -> nlohmann::json {
         return {{"step", "put"}, {"from", "P/NOTES.TXT"}, {"place", "P.q7p"}, {"placing", "replace"}, {"part", ""}};
     }},
    {"RemoveTheProjectFolder",
     [](const fs::path&) -> nlohmann::json {
         return {{"step", "remove"}, {"from", "P"}};
     }},
    {"RemoveATemporaryFolderOfAnotherRun",
     [](const fs::path& work) -> nlohmann::json {
         writeFile(work / "out" / ".P.q7tmp-000000000000-1-1-abcdef" / "X", "another run's", 0644);
         return {{"step", "remove"}, {"from", ".P.q7tmp-000000000000-1-1-abcdef"}};
     }},
    {"SettleTheUsersLibrary",
     [](const fs::path&) -> nlohmann::json {
         return {{"step", "settle"}, {"place", "P.q7e/MINE.q7s"}, {"aside", "P.q7e/MINE.q7s"}, {"folder", false}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, ForgedJournal, ::testing::ValuesIn(kForgedSteps),
                         [](const ::testing::TestParamInfo<ForgedStep>& info) { return std::string(info.param.name); });

// A journal that cannot be read (emptied, cut in two): nothing it names is removed, and no verb
// writes the half-placed target, run after run.
TEST_F(JournalLeftOpen, ThatIsEmptyIsRefusedWhole)
{
    std::ofstream(journal(), std::ios::binary | std::ios::trunc).flush();
    expectRefusedTouchingNothing("cannot be read");
}

TEST_F(JournalLeftOpen, ThatIsCutIsRefusedWhole)
{
    const std::string whole = readWholeFile(journal());
    std::ofstream(journal(), std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);
    expectRefusedTouchingNothing("cannot be read");
}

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
