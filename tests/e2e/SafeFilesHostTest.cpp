// A user's files are safe with q7host: every output file is written under a temporary name and
// put in place only when complete (a user's NAME.tmp untouched, permissions kept, links kept);
// a target that is a file the line reads is refused before anything runs; --overwrite and
// --replace replace only what belongs to the target, and only with a complete result; a target
// without extension gets a folder and libraries of its own; Ctrl-C or SIGTERM leave nothing
// half-written and an old target as it was.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "FileBytes.h"
#include "FileModes.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path fixtureDir() { return fs::path(ZEF_FIXTURE_DIR) / "host"; }

bool isJson(const fs::path& path)
{
    return nlohmann::json::parse(readWholeFile(path.string()), nullptr, false).is_object();
}

class SafeFilesHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        m_dir = fs::path(::testing::TempDir()) / ("safefiles_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        m_umask = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(m_umask);
        fs::remove_all(m_dir);
    }

    HostRun run(const std::vector<std::string>& args) const { return runQ7Host(args, (m_dir / "q7host").string()); }

    // A copy of the demo project's folder (the old project), so that nothing of the sources
    // can change.
    fs::path oldProject() const
    {
        const fs::path old = m_dir / "old";
        if (!fs::exists(old))
            fs::copy(demoDir(), old, fs::copy_options::recursive);
        return old;
    }

    fs::path m_dir;
    mode_t m_umask = 022;
};

// ---------------------------------------------------------------- one safe way to write

struct OutputCase {
    const char* name;
    const char* file; // the output file's name
    std::function<std::vector<std::string>(const fs::path& dir, const std::string& target)> args;
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class WritesEveryOutputFile : public SafeFilesHost, public ::testing::WithParamInterface<OutputCase> {};

// The database, the symbol library, the parts database, a form database and the host log: a
// user's file named TARGET.tmp stays untouched, a new file gets the usual permissions (the
// umask), a replaced one keeps its own (0600), and, where the run may give them (root's), its
// owner and group; a link target stays a link to the file it names, which is replaced. Before,
// the database, library and parts files were written through the fixed name TARGET.tmp (a user's
// file of that name was overwritten and removed) and replaced a link or a file's permissions with
// a new plain file; later root's run gave a user's replaced file to root.
TEST_P(WritesEveryOutputFile, TheSafeWay)
{
    const OutputCase& c = GetParam();
    const fs::path target = m_dir / c.file;
    const fs::path userFile = m_dir / (std::string(c.file) + ".tmp");
    writeFile(userFile, "a file of the user's");

    ::umask(027);
    const HostRun fresh = run(c.args(m_dir, target.string()));
    ASSERT_EQ(fresh.status, 0) << fresh.out << fresh.err;
    EXPECT_TRUE(isJson(target) || c.file == std::string("log.jsonl"));
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(readWholeFile(userFile.string()), "a file of the user's");
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());

    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    }
    const ino_t before = inodeOf(target);
    const HostRun replaced = run(c.args(m_dir, target.string()));
    ASSERT_EQ(replaced.status, 0) << replaced.out << replaced.err;
    EXPECT_EQ(modeOf(target), 0600u);
    struct stat owner;
    ASSERT_EQ(::stat(target.c_str(), &owner), 0);
    EXPECT_EQ(owner.st_uid, root ? 65534u : ::geteuid());
    EXPECT_EQ(owner.st_gid, root ? 65534u : ::getegid());
    EXPECT_NE(inodeOf(target), before) << "the file was not replaced as a whole";
    EXPECT_EQ(readWholeFile(userFile.string()), "a file of the user's");

    // The target as a link to a file in another folder.
    const fs::path real = m_dir / "real" / c.file;
    fs::create_directories(real.parent_path());
    fs::rename(target, real);
    fs::create_symlink(real, target);
    const ino_t realBefore = inodeOf(real);
    const HostRun linked = run(c.args(m_dir, target.string()));
    ASSERT_EQ(linked.status, 0) << linked.out << linked.err;
    EXPECT_TRUE(fs::is_symlink(target));
    EXPECT_EQ(fs::read_symlink(target), real);
    EXPECT_NE(inodeOf(real), realBefore) << "the file the link names was not replaced";
    EXPECT_EQ(modeOf(real), 0600u);
    EXPECT_TRUE(isJson(real) || c.file == std::string("log.jsonl"));
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
    EXPECT_EQ(hiddenEntries(real.parent_path()), std::vector<std::string>());
    EXPECT_EQ(readWholeFile(userFile.string()), "a file of the user's");
}

const OutputCase kOutputCases[] = {
    {"ProjectDatabase", "p.q7p",
     [](const fs::path&, const std::string& target) -> std::vector<std::string> {
         return {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", target, "--overwrite"};
     }},
    {"SymbolLibrary", "lib.q7s",
     [](const fs::path&, const std::string& target) -> std::vector<std::string> {
         return {"import-symbol-file", (demoDir() / "DEMOSYM.ASC").string(), "--target", target, "--replace"};
     }},
    {"PartsDatabase", "parts.json",
     [](const fs::path&, const std::string& target) -> std::vector<std::string> {
         return {"--parts", target, "import-cable-definitions", (demoDir() / "KABEL.KLB").string()};
     }},
    {"FormDatabase", "forms.q7p",
     [](const fs::path&, const std::string& target) -> std::vector<std::string> {
         return {"import-form", (demoDir() / "DEMOKL.NTK").string(), "--target", target};
     }},
    {"HostLog", "log.jsonl",
     [](const fs::path&, const std::string& target) -> std::vector<std::string> {
         return {"--log", target, "form-types", (demoDir() / "DEMOKL.NTK").string()};
     }},
};

INSTANTIATE_TEST_SUITE_P(Outputs, WritesEveryOutputFile, ::testing::ValuesIn(kOutputCases),
                         [](const ::testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a target that is a source

struct RefusalCase {
    const char* name;
    // The arguments, given the old project's folder and the test's folder; a set-up may make
    // links first.
    std::function<std::vector<std::string>(const fs::path& old, const fs::path& dir)> args;
    const char* said; // part of the message
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusesATargetItReads : public SafeFilesHost, public ::testing::WithParamInterface<RefusalCase> {};

// A target that is, or leads by a link to, the source or a file the import reads from the old
// project's folder is refused (exit 1) before anything runs, and every file stays as it was.
// Before, the import ran and the database replaced the old project's file.
TEST_P(RefusesATargetItReads, BeforeAnythingRuns)
{
    const RefusalCase& c = GetParam();
    const fs::path old = oldProject();
    const std::vector<std::string> args = c.args(old, m_dir);
    const std::map<std::string, std::string> before = folderSnapshot(m_dir);
    const HostRun result = run(args);
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_TRUE(contains(result.err, c.said)) << result.err;
    EXPECT_TRUE(contains(result.err, "nothing was run")) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(folderSnapshot(m_dir), before);
}

const RefusalCase kRefusalCases[] = {
    {"ProjectOntoItsSource",
     [](const fs::path& old, const fs::path&) -> std::vector<std::string> {
         return {"import-project", (old / "DEMO.ZEF").string(), "--target", (old / "DEMO.ZEF").string(), "--overwrite"};
     },
     "are one file"},
    {"ProjectOntoACatalogueOfItsFolder",
     [](const fs::path& old, const fs::path&) -> std::vector<std::string> {
         return {"import-project", (old / "DEMO.ZEF").string(), "--target", (old / "KABEL.KLB").string(),
                 "--overwrite"};
     },
     "whose files the import reads"},
    {"ProjectOntoItsParameters",
     [](const fs::path& old, const fs::path&) -> std::vector<std::string> {
         return {"import-project", (old / "DEMO.ZEF").string(), "--target", (old / "projekt.v5s").string(),
                 "--overwrite"};
     },
     "whose files the import reads"},
    {"ProjectOntoALinkToItsSource",
     [](const fs::path& old, const fs::path& dir) -> std::vector<std::string> {
         fs::create_symlink(old / "DEMO.ZEF", dir / "new.q7p");
         return {"import-project", (old / "DEMO.ZEF").string(), "--target", (dir / "new.q7p").string(), "--overwrite"};
     },
     "are one file"},
    {"ProjectReplacingTheFolderOfItsSource",
     [](const fs::path& old, const fs::path& dir) -> std::vector<std::string> {
         fs::create_directories(dir / "P.q7e");
         fs::copy_file(old / "DEMO.ZEF", dir / "P.q7e" / "P.ZEF");
         return {"import-project", (dir / "P.q7e" / "P.ZEF").string(), "--target", (dir / "P.q7p").string(),
                 "--overwrite"};
     },
     "would remove the source"},
    {"LogOntoTheSource",
     [](const fs::path& old, const fs::path& dir) -> std::vector<std::string> {
         return {"import-project", (old / "DEMO.ZEF").string(), "--target", (dir / "new.q7p").string(),
                 "--log",          (old / "DEMO.ZEF").string()};
     },
     "are one file"},
    {"LibraryOntoALinkToItsSymbolFile",
     [](const fs::path& old, const fs::path& dir) -> std::vector<std::string> {
         fs::create_symlink(old / "DEMOSYM.ASC", dir / "LIB.q7s");
         return {"import-symbol-file", (old / "DEMOSYM.ASC").string(), "--target", (dir / "LIB").string(), "--replace"};
     },
     "are one file"},
    {"PartsDatabaseOntoTheCatalogue",
     [](const fs::path& old, const fs::path&) -> std::vector<std::string> {
         return {"--parts", (old / "KABEL.KLB").string(), "import-cable-definitions", (old / "KABEL.KLB").string()};
     },
     "are one file"},
    {"FormDatabaseOntoTheForm",
     [](const fs::path& old, const fs::path&) -> std::vector<std::string> {
         return {"import-form", (old / "DEMOKL.NTK").string(), "--target", (old / "DEMOKL.NTK").string()};
     },
     "are one file"},
    {"MacroTargetOntoTheMacro",
     [](const fs::path& old, const fs::path& dir) -> std::vector<std::string> {
         return {"import-macro", (old / "DEMO.M1").string(), "--target", (old / "DEMO.M1").string(),
                 "--macro-file", (dir / "M.M1").string()};
     },
     "are one file"},
};

INSTANTIATE_TEST_SUITE_P(Targets, RefusesATargetItReads, ::testing::ValuesIn(kRefusalCases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- --overwrite

struct OverwriteCase {
    const char* name;
    std::function<std::vector<std::string>(const fs::path& out)> args;
    int status;
    bool replaced; // the old project demo.q7p with its libraries and copies is replaced
};

void PrintTo(const OverwriteCase& c, std::ostream* out) { *out << c.name; }

class OverwriteOfAProject : public SafeFilesHost, public ::testing::WithParamInterface<OverwriteCase> {};

// An old project demo.q7p with its library folder demo.q7e (one more library in it than the
// import makes: the old project's symbol files were DEMOSYM and EXTRA) and its project folder:
// --overwrite replaces them only with a complete import into that target. Before, the library
// folder was removed before the import started (so a failed import lost it), and --target
// demo.json removed demo.q7e too.
TEST_P(OverwriteOfAProject, ReplacesOnlyWhatBelongsToTheTargetWhenComplete)
{
    const OverwriteCase& c = GetParam();
    const fs::path out = m_dir / "out";
    const fs::path earlier = m_dir / "earlier";
    fs::copy(demoDir(), earlier, fs::copy_options::recursive);
    fs::copy_file(earlier / "DEMOSYM.ASC", earlier / "EXTRA.ASC");
    std::string project = readWholeFile((earlier / "DEMO.ZEF").string());
    project.replace(project.find("950 DEMOSYM\r\n"), 13, "950 DEMOSYM,EXTRA\r\n");
    writeFile(earlier / "DEMO.ZEF", project);
    const HostRun first =
        run({"import-project", (earlier / "DEMO.ZEF").string(), "--target", (out / "demo.q7p").string()});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_TRUE(isJson(out / "demo.q7e" / "EXTRA.q7s"));
    writeFile(out / "demo.json", "{\"a\": \"file of the user's\"}");
    const std::map<std::string, std::string> before = folderSnapshot(out);

    const HostRun result = run(c.args(out));
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    EXPECT_EQ(hiddenEntries(out), std::vector<std::string>());
    const std::map<std::string, std::string> after = folderSnapshot(out);
    auto keep = [](const std::map<std::string, std::string>& files, const std::string& prefix) {
        std::map<std::string, std::string> kept;
        for (const auto& [name, bytes] : files)
            if (name.compare(0, prefix.size(), prefix) == 0)
                kept[name] = bytes;
        return kept;
    };
    if (c.replaced) {
        EXPECT_FALSE(fs::exists(out / "demo.q7e" / "EXTRA.q7s"));
        EXPECT_TRUE(isJson(out / "demo.q7e" / "DEMOSYM.q7s"));
        EXPECT_TRUE(contains(result.out, "embedded symbol library DEMOSYM: 12 symbols")) << result.out;
    } else {
        for (const char* part : {"demo.q7p", "demo.q7e", "demo/"})
            EXPECT_EQ(keep(after, part), keep(before, part)) << part;
    }
}

const OverwriteCase kOverwriteCases[] = {
    // The old project's folder without its catalogues: the import fails with errors.
    {"FailedImport",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-project", (fixtureDir() / "nocatalogues" / "P.ZEF").string(), "--target",
                 (out / "demo.q7p").string(), "--overwrite"};
     },
     2, false},
    {"MissingSource",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-project", (out / "NOPE.ZEF").string(), "--target", (out / "demo.q7p").string(), "--overwrite"};
     },
     1, false},
    {"AnotherTargetOfTheSameStem",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", (out / "demo.json").string(),
                 "--overwrite"};
     },
     0, false},
    {"CompleteImport",
     [](const fs::path& out) -> std::vector<std::string> {
         return {"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", (out / "demo.q7p").string(),
                 "--overwrite"};
     },
     0, true},
};

INSTANTIATE_TEST_SUITE_P(Overwrite, OverwriteOfAProject, ::testing::ValuesIn(kOverwriteCases),
                         [](const ::testing::TestParamInfo<OverwriteCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- what belongs to a target

struct NamesCase {
    const char* name;
    const char* target;
    const char* libraries; // the folder of the project's libraries
    const char* folder;    // the project folder (copies of bitmaps in img)
};

void PrintTo(const NamesCase& c, std::ostream* out) { *out << c.name; }

class TargetNames : public SafeFilesHost, public ::testing::WithParamInterface<NamesCase> {};

// The database, the library folder and the project folder of one target never share a name.
// Before, a target without extension failed (its bitmap folder took the target's own name), and
// demo.json shared its project folder with demo.q7p.
TEST_P(TargetNames, NeverCollide)
{
    const NamesCase& c = GetParam();
    const HostRun result =
        run({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", (m_dir / c.target).string()});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_TRUE(fs::is_regular_file(m_dir / c.target));
    EXPECT_TRUE(isJson(m_dir / c.target));
    EXPECT_TRUE(fs::is_regular_file(m_dir / c.libraries / "DEMOSYM.q7s"));
    EXPECT_EQ(readWholeFile((m_dir / c.folder / "img" / "LOGO.BMP").string()),
              readWholeFile((demoDir() / "LOGO.BMP").string()));
    EXPECT_TRUE(contains(result.out, (m_dir / c.libraries / "DEMOSYM.q7s").string())) << result.out;
}

const NamesCase kNamesCases[] = {
    {"ProjectExtension", "out/demo.q7p", "out/demo.q7e", "out/demo"},
    {"NoExtension", "odd/myproj", "odd/myproj.q7e", "odd/myproj.d"},
    {"OtherExtension", "out/demo.json", "out/demo.json.q7e", "out/demo.json.d"},
};

INSTANTIATE_TEST_SUITE_P(Names, TargetNames, ::testing::ValuesIn(kNamesCases),
                         [](const ::testing::TestParamInfo<NamesCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- --replace of a library

struct ReplaceCase {
    const char* name;
    std::function<std::string(const fs::path& dir)> source;
    int status;
    bool replaced;
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

class ReplaceOfALibrary : public SafeFilesHost, public ::testing::WithParamInterface<ReplaceCase> {};

// --replace puts the new library in the old one's place only when the import succeeded without
// a message; a missing file or one that is no old symbol file leaves the old library as it was.
// Before, the old library was deleted before the import read anything.
TEST_P(ReplaceOfALibrary, OnlyBySuccess)
{
    const ReplaceCase& c = GetParam();
    const fs::path library = m_dir / "OLD.q7s";
    const HostRun first =
        run({"import-symbol-file", (fs::path(ZEF_FIXTURE_DIR) / "symbols" / "files" / "SYMBOLS.ASC").string(),
             "--target", library.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string old = readWholeFile(library.string());

    const HostRun result = run({"import-symbol-file", c.source(m_dir), "--target", library.string(), "--replace"});
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    EXPECT_EQ(hiddenEntries(m_dir), std::vector<std::string>());
    if (c.replaced) {
        EXPECT_NE(readWholeFile(library.string()), old);
        EXPECT_TRUE(contains(result.out, "summary: 12 symbols")) << result.out;
    } else {
        EXPECT_EQ(readWholeFile(library.string()), old);
        // A missing file is refused before anything runs; a failed import says what it kept.
        EXPECT_TRUE(contains(result.err, c.status == 1 ? "does not exist" : "is as it was")) << result.err;
        EXPECT_FALSE(contains(result.out, "symbol library:")) << result.out;
    }
}

const ReplaceCase kReplaceCases[] = {
    {"MissingFile", [](const fs::path& dir) { return (dir / "NOPE.ASC").string(); }, 1, false},
    {"NotAnOldSymbolFile", [](const fs::path&) { return (fixtureDir() / "NOTOLD.ASC").string(); }, 2, false},
    {"GoodFile", [](const fs::path&) { return (demoDir() / "DEMOSYM.ASC").string(); }, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Replace, ReplaceOfALibrary, ::testing::ValuesIn(kReplaceCases),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) {
                             return std::string(info.param.name);
                         });

// ---------------------------------------------------------------- Ctrl-C and SIGTERM

// A large old project: pages of old lines, texts and devices.
void writeLargeProject(const fs::path& folder, int pages)
{
    fs::create_directories(folder);
    std::string text = "4001 A large project\r\n956 3\r\n957 2\r\n958 2\r\n966 2\r\n959 1\r\n960 A1\r\n961 L1\r\n";
    for (int page = 1; page <= pages; ++page) {
        const std::string p = std::to_string(page);
        text += "901 " + p + "\r\n902 1\r\n903 Page " + p + "\r\n909 2\r\n";
        for (int path = 0; path < 8; ++path) {
            const int x = 400 + path * 1600;
            text += "850 " + std::to_string(x) + ",800,0,0,-76,0\r\n102 1600,0,1,1,0,0\r\n";
            text += "850 " + std::to_string(x + 400) + ",800,0,0,-76,0\r\n102 0,2000,1,1,0,0\r\n";
        }
        for (int t = 0; t < 10; ++t)
            text += "850 " + std::to_string(400 + t * 1200) + ",400,0,0,-999,0\r\n105 0,40,0,0,Text " +
                    std::to_string(t) + " of page " + p + "\r\n";
        for (int k = 0; k < 6; ++k) {
            const std::string tag = "-K" + p + "." + std::to_string(k);
            text += "850 " + std::to_string(800 + k * 1200) + ",2400,0,1," + std::to_string(1 + k % 5) +
                    ",0\r\n853 =A1+L1" + tag + "\r\n10 " + tag +
                    "\r\n851 11,12\r\n852 1,7,0,0,0\r\n852 4,7,0,0,0\r\n13 "
                    "Function of " +
                    tag + "\r\n";
        }
    }
    writeFile(folder / "BIG.ZEF", text);
    for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(demoDir() / file, folder / file);
}

// The demo's pages repeated, numbered on, after its header records: a project whose finishing
// steps take their time (its terminals, articles and cables are found again on every page).
void writeDemoPagesRepeated(const fs::path& folder, int times)
{
    fs::create_directories(folder);
    std::istringstream demoFile(readWholeFile(demo("DEMO.ZEF")));
    std::string header, pages;
    for (std::string line; std::getline(demoFile, line);)
        (pages.empty() && line.compare(0, 4, "901 ") != 0 ? header : pages) += line + "\n";
    std::string text = header;
    int number = 0;
    for (int time = 0; time < times; ++time) {
        std::istringstream page(pages);
        for (std::string line; std::getline(page, line);)
            text += line.compare(0, 4, "901 ") == 0 ? "901 " + std::to_string(++number) + "\r\n" : line + "\n";
    }
    writeFile(folder / "BIG.ZEF", text);
    // The files beside it: its symbol file, forms, catalogues, parameters and bitmap.
    for (const fs::directory_entry& entry : fs::directory_iterator(demoDir()))
        if (entry.is_regular_file() && entry.path().extension() != ".ZEF")
            fs::copy_file(entry.path(), folder / entry.path().filename());
}

// A large old symbol file: symbols of two variants each.
void writeLargeSymbolFile(const fs::path& file, int symbols)
{
    std::string text = "1000 4000\r\n1001 20261214\r\n1002 120000\r\n1003 6\r\n1004 Many symbols\r\n";
    for (int s = 1; s <= symbols; ++s) {
        text += "1100 " + std::to_string(s) + "\r\n1101 K" + std::to_string(s) + "\r\n1102 Coil\r\n1103 1\r\n";
        for (int v = 0; v < 2; ++v)
            text += "1105 " + std::to_string(v) +
                    "\r\n1106 200,-200,0,0\r\n1110 2,-100,-100,100,100\r\n1110 1,-100,0,100,0\r\n"
                    "1111 0,-100,0,1,0,0,0,0,0,0\r\n1111 0,100,0,0,0,1,0,0,0,0\r\n1150\r\n";
        text += "1151\r\n";
    }
    writeFile(file, text);
}

struct SignalledRun {
    int status = -1;        // exit status, 128 and the signal's number when a signal ended it (as a
                            // shell gives it); -1 when it was stopped after the time-out
    bool signalled = false; // the moment came and the signal was sent
    std::string terminal;   // what q7host wrote on its terminal (progress bar and messages)
};

// Runs q7host on a terminal of its own, so that it draws its progress bar, and sends the signal
// at the moment: when the terminal shows the text, or (text empty) when a file whose name begins
// with filePrefix appears in folder. With two signals the second follows as soon as the first has
// reached q7host (two that are pending at once are one), as when a user presses Ctrl-C twice.
SignalledRun runAndSignal(const std::vector<std::string>& args, const std::string& text, const fs::path& folder,
                          const std::string& filePrefix, int signalNumber, const fs::path& outFile, int signals = 1)
{
    SignalledRun result;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        return result;
    const std::string slaveName = ::ptsname(master);
    std::vector<std::string> words = {ZEF_Q7HOST};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int slave = ::open(slaveName.c_str(), O_RDWR);
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(slave, 2);
        ::close(master);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    const auto start = std::chrono::steady_clock::now();
    int raw = 0;
    for (;;) {
        pollfd p = {master, POLLIN, 0};
        ::poll(&p, 1, 1);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(master, buffer, sizeof buffer)) > 0)
            result.terminal.append(buffer, static_cast<std::size_t>(n));
        if (!result.signalled) {
            bool now = false;
            if (!text.empty()) {
                now = contains(result.terminal, text);
            } else {
                std::error_code error;
                for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
                    if (entry.path().filename().string().compare(0, filePrefix.size(), filePrefix) == 0 &&
                        entry.is_regular_file(error))
                        now = true;
            }
            if (now) {
                ::kill(pid, signalNumber);
                for (int more = 1; more < signals; ++more) {
                    while (isPending(pid, signalNumber))
                        ;
                    ::kill(pid, signalNumber);
                }
                result.signalled = true;
            }
        }
        if (::waitpid(pid, &raw, WNOHANG) == pid)
            break;
        if (std::chrono::steady_clock::now() - start > std::chrono::minutes(4)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            break;
        }
    }
    ssize_t n;
    char buffer[4096];
    while ((n = ::read(master, buffer, sizeof buffer)) > 0)
        result.terminal.append(buffer, static_cast<std::size_t>(n));
    ::close(master);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
    return result;
}

struct StopCase {
    const char* name;
    bool symbolFile;   // import-symbol-file (else import-project)
    bool overOld;      // over an existing target (--overwrite, --replace)
    const char* shown; // the moment: a text of the progress bar; none: the target's temporary file
    int signalNumber;
    int signals = 1;        // two: the second follows at once
    bool demoPages = false; // the project is the demo's pages repeated (else pages of lines, texts, devices)
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class StopSignal : public SafeFilesHost, public ::testing::WithParamInterface<StopCase> {};

// Ctrl-C or SIGTERM while a large project or library is analysed, imported or written: the
// import stops, no temporary file or folder is left, an old target (with its library folder
// and project folder) is as it was, and q7host exits with 128 and the signal's number. Before,
// a half-written temporary file of tens of megabytes stayed, and the old library folder was
// already gone.
TEST_P(StopSignal, LeavesNothingHalfWrittenAndTheOldTargetAsItWas)
{
    const StopCase& c = GetParam();
    const fs::path out = m_dir / "out";
    fs::create_directories(out);
    std::vector<std::string> args;
    std::string temporary;
    if (c.symbolFile) {
        writeLargeSymbolFile(m_dir / "BIG.ASC", 1500);
        if (c.overOld) {
            const HostRun first =
                run({"import-symbol-file", (demoDir() / "DEMOSYM.ASC").string(), "--target", (out / "LIB").string()});
            ASSERT_EQ(first.status, 0) << first.err;
        }
        args = {"import-symbol-file", (m_dir / "BIG.ASC").string(), "--target", (out / "LIB").string()};
        if (c.overOld)
            args.push_back("--replace");
        temporary = ".LIB.q7s.";
    } else {
        if (c.demoPages)
            writeDemoPagesRepeated(m_dir / "big", 150);
        else
            writeLargeProject(m_dir / "big", 2000);
        if (c.overOld) {
            const HostRun first =
                run({"import-project", (demoDir() / "DEMO.ZEF").string(), "--target", (out / "P.q7p").string()});
            ASSERT_EQ(first.status, 0) << first.err;
        }
        args = {"import-project", (m_dir / "big" / "BIG.ZEF").string(),
                "--target",       (out / "P.q7p").string(),
                "--display-name", "BIG"};
        if (c.overOld)
            args.push_back("--overwrite");
        temporary = ".P.q7p.";
    }
    const std::map<std::string, std::string> before = folderSnapshot(out);

    const SignalledRun result =
        runAndSignal(args, c.shown ? c.shown : "", out, temporary, c.signalNumber, m_dir / "stdout.txt", c.signals);
    ASSERT_TRUE(result.signalled) << result.terminal;
    EXPECT_EQ(result.status, 128 + c.signalNumber) << result.terminal;
    // At once, before the work has wound down: that q7host is stopping and keeps nothing of the
    // verb at work; last, how the run ended, also when a second signal ended it at once.
    const std::size_t stopping =
        result.terminal.find(std::string("q7host: stopping (") + (c.signalNumber == SIGTERM ? "SIGTERM" : "Ctrl-C") +
                             "): the verb at work stops and nothing of its work is kept");
    const std::size_t ended =
        result.terminal.find(c.signals > 1 ? "q7host: stopped by a second " : "q7host: stopped by ");
    EXPECT_NE(stopping, std::string::npos) << result.terminal;
    EXPECT_NE(ended, std::string::npos) << result.terminal;
    EXPECT_LT(stopping, ended) << result.terminal;
    EXPECT_EQ(hiddenEntries(out), std::vector<std::string>());
    EXPECT_EQ(folderSnapshot(out), before);
}

const StopCase kStopCases[] = {
    {"ProjectWhileAnalysed", false, true, "Analysing the project BIG", SIGINT},
    {"ProjectWhilePagesAreImported", false, true, "Importing the pages of BIG", SIGINT},
    {"NewProjectWhilePagesAreImported", false, false, "Importing the pages of BIG", SIGTERM},
    {"ProjectWhileTheDatabaseIsWritten", false, true, nullptr, SIGINT},
    {"NewProjectWhileTheDatabaseIsWritten", false, false, nullptr, SIGTERM},
    {"LibraryWhileRead", true, true, "Reading BIG.ASC", SIGINT},
    {"LibraryWhileImported", true, true, "Importing BIG.ASC", SIGTERM},
    {"LibraryWhileWritten", true, true, nullptr, SIGINT},
    // Before, the finishing steps ran to their end (38 s for 3,600 pages) and nothing was said
    // before the last line; a second Ctrl-C printed no last line.
    {"ProjectWhileFinished", false, true, "Finishing the project BIG", SIGINT, 1, true},
    {"NewProjectWhileFinished", false, false, "Finishing the project BIG", SIGTERM, 1, true},
    {"ProjectStoppedTwiceWhileFinished", false, true, "Finishing the project BIG", SIGINT, 2, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

} // namespace
