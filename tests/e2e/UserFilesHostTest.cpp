// q7host never replaces or deletes a file the user has: a library folder that is a link to a
// folder of other projects' libraries, the folders of another database, the user's files in a
// library folder that --overwrite replaces, a project's library folder named as the folder of a
// target, the file a target link names (its library folder and project folder go beside it), a
// target, library or folder that another run put in place while the import ran, what is there
// when a library cannot be written (a full disk), a file that is no log of q7host given to --log, a file the line reads
// however it was found (the settings file, the settings folder, the symbol-file folder, the form folder, a drive path,
// another spelling), the permissions of a library, the temporary folders of a run that a second Ctrl-C ends, a database
// of another kind given to a verb that adds pages, an old project and its folders when the
// import fails after it has made its new project (which it then removes again), the user's file
// in the project folder of a failed import of the bitmap's name, the files of
// the name a norm conversion gives the project (NAME_IEC.q7p for NAME.q7p). Each case is run
// through q7host as a user would, and the user's files are compared byte for byte, with their
// permissions and links.

#include <gtest/gtest.h>

#include "DemoFiles.h"
#include "FileBytes.h"
#include "FileModes.h"
#include "HostRunner.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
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

// The names that begin with a dot below a folder: temporary files and folders left behind.
std::vector<std::string> hiddenEntries(const fs::path& folder)
{
    std::vector<std::string> hidden;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->path().filename().string()[0] == '.')
            hidden.push_back(fs::relative(it->path(), folder).string());
    return hidden;
}

// A large old project (pages of old lines and texts), so that a run lasts long enough to be
// stopped while it imports, or needs more memory than a run short of memory gets; with the
// demo's parameters and catalogues.
void writeLargeProject(const fs::path& folder, int pages)
{
    std::string text = "4001 A large project\r\n956 3\r\n957 2\r\n958 2\r\n966 2\r\n959 1\r\n960 A1\r\n961 L1\r\n";
    for (int page = 1; page <= pages; ++page) {
        const std::string p = std::to_string(page);
        text += "901 " + p + "\r\n902 1\r\n903 Page " + p + "\r\n909 2\r\n";
        for (int path = 0; path < 8; ++path)
            text += "850 " + std::to_string(400 + path * 1600) + ",800,0,0,-76,0\r\n102 1600,0,1,1,0,0\r\n";
        for (int t = 0; t < 10; ++t)
            text += "850 " + std::to_string(400 + t * 1200) + ",400,0,0,-999,0\r\n105 0,40,0,0,Text " +
                    std::to_string(t) + " of page " + p + "\r\n";
    }
    writeFile(folder / "BIG.ZEF", text);
    for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS"})
        fs::copy_file(demoDir() / file, folder / file);
}

// The small old project of tests/fixtures/losses, whose symbol file gives a library of some
// megabytes (300 more symbols), in the folder: its project database is small, its library large.
void writeProjectOfALargeLibrary(const fs::path& folder)
{
    fs::copy(fs::path(ZEF_FIXTURE_DIR) / "losses", folder, fs::copy_options::recursive);
    std::string symbols = readWholeFile((folder / "LSYM.ASC").string());
    const std::string count = "1003 1\r\n";
    symbols.replace(symbols.find(count), count.size(), "1003 301\r\n");
    for (int s = 10; s < 310; ++s)
        symbols += "1100 " + std::to_string(s) + "\r\n1101 K" + std::to_string(s) +
                   "\r\n1102 Coil\r\n1103 1\r\n1104 1\r\n1105 0\r\n1110 2,-100,-100,100,100\r\n"
                   "1111 0,-100,0,1,0,0,0,0,0,0\r\n1111 0,100,0,0,0,1,0,0,0,0\r\n1150\r\n1151\r\n";
    writeFile(folder / "LSYM.ASC", symbols);
}

class UserFilesHost;

struct UserFilesCase {
    const char* name;
    // Makes the user's files (it may run q7host for an earlier result) and answers the line.
    std::function<std::vector<std::string>(UserFilesHost& t)> prepare;
    int status;
    std::vector<std::string> said; // parts of standard error
    // The folder (below the test's folder) whose every file, permission and link must stay as it
    // was; none: the run changes files there, which check looks at.
    const char* kept;
    // What else the user sees after the run.
    std::function<void(UserFilesHost& t, const HostRun& result)> check = nullptr;
    bool doubleStop = false; // the run is ended by two Ctrl-C (SIGINT) in a row while it imports
    // The run gets 160 MiB of address space, which an import of a large project outgrows: the
    // import fails in its page pass, after it has made its project.
    bool shortOfMemory = false;
    // The run goes through the shell with what this answers before q7host (a limit of the run, a
    // variable of a test facility of the stand-in); none: q7host runs as a user runs it.
    std::function<std::string(UserFilesHost& t)> shell = nullptr;
};

void PrintTo(const UserFilesCase& c, std::ostream* out) { *out << c.name; }

class UserFilesHost : public ::testing::TestWithParam<UserFilesCase> {
public:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/')
                c = '_';
        dir = freshWorkDir("userfiles_", name);
        m_umask = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(m_umask);
        fs::remove_all(dir);
    }

    HostRun run(const std::vector<std::string>& args) const { return runQ7Host(args, (dir / "q7host").string()); }

    // Runs q7host with 160 MiB of address space (and the heap in small pages, which fit it).
    HostRun runShortOfMemory(const std::vector<std::string>& args) const
    {
        return runThroughShell("ulimit -v 163840 && Q7HOST_SMALL_PAGES=1", args);
    }

    // No file of the run may grow beyond 1 MiB (SIGXFSZ ignored, so that a write beyond it fails
    // with "File too large", as a write to a full disk fails): a library of some megabytes cannot
    // be written, a small project database can.
    static std::string fileLimit() { return "trap '' XFSZ; ulimit -f 1024 &&"; }

    // The test facility of the stand-in that puts another run's result in place while the import
    // runs: what placedMeanwhile wrote into the folder "meanwhile" takes its place just before
    // q7host puts an entry of that name where nothing may be replaced.
    std::string meanwhile() const { return "Q7_TEST_PLACED_MEANWHILE=" + shellQuote(at("meanwhile")); }
    void placedMeanwhile(const std::string& name, const std::string& text) const
    {
        writeFile(dir / "meanwhile" / name, text, 0640);
    }

    // Runs q7host through the shell with the words before it.
    HostRun runThroughShell(const std::string& before, const std::vector<std::string>& args) const
    {
        std::string command = before + " " + shellQuote(ZEF_Q7HOST);
        for (const std::string& a : args)
            command += " " + shellQuote(a);
        const std::string out = at("q7host.out"), err = at("q7host.err");
        command = "(" + command + ") >" + shellQuote(out) + " 2>" + shellQuote(err) + " </dev/null";
        HostRun result;
        const int raw = std::system(command.c_str());
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = readWholeFile(out);
        result.err = readWholeFile(err);
        fs::remove(out);
        fs::remove(err);
        return result;
    }

    // The user's earlier project of the large project's name in out/: the database, its library
    // folder (a library made private, another a link) and its project folder with a document and
    // a file of the user's own.
    void writeEarlierProject(bool withDatabase) const
    {
        if (withDatabase)
            writeFile(dir / "out" / "P.q7p", "{\"database\": {\"kind\": \"project\", \"name\": \"earlier\"}}\n", 0640);
        writeFile(dir / "out" / "P.q7e" / "DEMOSYM.q7s", "{\"a library\": \"of the earlier import\"}", 0600);
        writeFile(dir / "out" / "shared" / "OTHER.q7s", "{\"a library\": \"of another project\"}", 0644);
        fs::create_symlink("../shared/OTHER.q7s", dir / "out" / "P.q7e" / "OTHER.q7s");
        writeFile(dir / "out" / "P" / "doc" / "MANUAL.PDF", "a document of the earlier import", 0644);
        writeFile(dir / "out" / "P" / "NOTES.TXT", "the user's own notes", 0600);
        ::chmod((dir / "out" / "P").c_str(), 0750);
    }

    // The demo project in old/ (without its form DEMOKL.NTK, so that its import fails), over the
    // user's earlier project of its name in out/, whose project folder holds an older file of the
    // name of the demo's bitmap: the line, with --overwrite.
    std::vector<std::string> demoOverAnEarlierProjectWithABitmap(bool withForm) const
    {
        fs::copy(demoDir(), dir / "old", fs::copy_options::recursive);
        if (!withForm)
            fs::remove(dir / "old" / "DEMOKL.NTK");
        writeEarlierProject(true);
        writeFile(dir / "out" / "P" / "img" / "LOGO.BMP", "BM the user's older logo", 0644);
        setModificationTime(dir / "out" / "P" / "img" / "LOGO.BMP", 788918400); // 1995
        return {"import-project", at("old/DEMO.ZEF"), "--target", at("out/P.q7p"), "--overwrite"};
    }

    // An earlier run that the case builds on; it must succeed.
    void runBefore(const std::vector<std::string>& args) const
    {
        const HostRun before = run(args);
        ASSERT_EQ(before.status, 0) << before.out << before.err;
    }

    std::string at(const std::string& relative) const { return (dir / relative).string(); }

    // The demo project with its settings found through a settings file: the parameters in a
    // settings folder, the symbol file in a symbol-file folder, the forms and frame in a form
    // folder; the old project's folder holds the project file, catalogues and pictures only.
    std::string settingsFolders() const
    {
        for (const char* folder : {"old", "settings", "symbols", "forms"})
            fs::create_directories(dir / folder);
        for (const fs::directory_entry& entry : fs::directory_iterator(demoDir())) {
            const std::string name = entry.path().filename().string();
            std::string extension = entry.path().extension().string();
            for (char& c : extension)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const char* folder = name == "projekt.v5s"                                                  ? "settings"
                                 : name == "DEMOSYM.ASC"                                                ? "symbols"
                                 : extension == ".NTK" || extension == ".NT2" || extension == ".EXP"    ? "forms"
                                 : name == "README.md" || name == "GENERATOR.ZEF" || extension == ".M1" ? nullptr
                                                                                                        : "old";
            if (folder)
                fs::copy_file(entry.path(), dir / folder / name);
        }
        const nlohmann::json settings = {{"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY", at("settings")},
                                         {"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY", at("symbols")},
                                         {"STATION.V5ZefImport.V5ZEF_FORM_DIRECTORY", at("forms")},
                                         {"STATION.V5ZefImport.V5ZEF_FRAME_DIRECTORY", at("forms")}};
        writeFile(dir / "user.json", settings.dump(2), 0600);
        return at("user.json");
    }

    // The demo project as an old project that allows the norm conversion (old parameter 1215 is
    // 0), and a settings file that gives the company's name appendix "_IEC": an import with
    // --norm-conversion and --target out/NAME.q7p gives its project the file out/NAME_IEC.q7p.
    // The line, without --overwrite.
    std::vector<std::string> normConversionLine(bool allowed = true) const
    {
        fs::copy(demoDir(), dir / "old", fs::copy_options::recursive);
        if (allowed)
            std::ofstream(dir / "old" / "projekt.v5s", std::ios::binary | std::ios::app) << "1215 0\r\n";
        writeFile(dir / "user.json",
                  nlohmann::json({{"COMPANY.ZefImport.NormConvert.ProjectNameAppendix", "_IEC"}}).dump(), 0600);
        fs::create_directories(dir / "out");
        return {"--config", at("user.json"),    "import-project",   at("old/DEMO.ZEF"),
                "--target", at("out/NAME.q7p"), "--norm-conversion"};
    }

    // The user's files of both names in out/: another project NAME.q7p with its library and project
    // folders, and an earlier norm-converted project NAME_IEC.q7p with its library folder (its
    // database names the library EARLIER as its own).
    void writeProjectsOfBothNames() const
    {
        writeFile(dir / "out" / "NAME.q7p", "{\"database\": {\"kind\": \"project\", \"name\": \"NAME\"}}\n", 0640);
        writeFile(dir / "out" / "NAME.q7e" / "OWN.q7s", "{\"a library\": \"of the project NAME\"}", 0600);
        writeFile(dir / "out" / "NAME" / "NOTES.TXT", "the user's notes on NAME", 0600);
        writeFile(dir / "out" / "NAME_IEC.q7p",
                  "{\"database\": {\"kind\": \"project\", \"name\": \"earlier\"}, \"embeddedLibraries\": "
                  "[{\"database\": 2, \"name\": \"EARLIER\"}]}\n",
                  0640);
        writeFile(dir / "out" / "NAME_IEC.q7e" / "EARLIER.q7s", "{\"a library\": \"of the earlier import\"}", 0600);
    }

    // Every entry of out/ that does not belong to the norm-converted project (NAME_IEC*).
    std::map<std::string, std::string> besidesTheNormConvertedProject() const
    {
        std::map<std::string, std::string> files = folderSnapshot(dir / "out", true);
        for (auto it = files.begin(); it != files.end();)
            it = it->first.rfind("NAME_IEC", 0) == 0 ? files.erase(it) : std::next(it);
        return files;
    }

    // Runs q7host and sends it two Ctrl-C (SIGINT) in a row as soon as it has made its first
    // temporary folder in folder, as a user who presses Ctrl-C twice does; the status is that
    // of a shell (128 and the signal's number for a run the signal ended).
    HostRun runStoppedTwice(const std::vector<std::string>& args, const fs::path& folder) const
    {
        std::vector<std::string> words = {ZEF_Q7HOST};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        argv.push_back(nullptr);
        const std::string errFile = at("q7host.err");
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int out = ::open("/dev/null", O_WRONLY);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(err, 2);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        HostRun result;
        int raw = 0;
        bool signalled = false;
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            if (!signalled && !hiddenEntries(folder).empty()) {
                // The second only once the first has reached q7host: two that are pending at
                // once are one.
                ::kill(pid, SIGINT);
                while (isPending(pid, SIGINT))
                    ;
                ::kill(pid, SIGINT);
                signalled = true;
            }
            if (::waitpid(pid, &raw, WNOHANG) == pid)
                break;
            if (std::chrono::steady_clock::now() - start > std::chrono::minutes(4)) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &raw, 0);
                break;
            }
        }
        EXPECT_TRUE(signalled) << "no temporary folder was seen";
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
        result.err = readWholeFile(errFile);
        fs::remove(errFile);
        return result;
    }

    fs::path dir;
    // What a case saved before the run, to compare after it.
    std::map<std::string, std::string> saved;

private:
    mode_t m_umask = 022;
};

// The user's files stay byte for byte, with their permissions and links, where a run is
// refused or cannot write; where it writes, only what it owns changes.
TEST_P(UserFilesHost, StayAsTheyWere)
{
    const UserFilesCase& c = GetParam();
    const std::vector<std::string> args = c.prepare(*this);
    if (HasFatalFailure())
        return;
    const fs::path kept = c.kept ? dir / c.kept : fs::path();
    const std::map<std::string, std::string> before =
        c.kept ? folderSnapshot(kept, true) : std::map<std::string, std::string>();
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    if (c.shortOfMemory)
        GTEST_SKIP() << "the sanitizers bring their own allocator, which neither fits in a small address space nor "
                        "gives failed allocations to q7host";
#endif
    const HostRun result = c.doubleStop      ? runStoppedTwice(args, dir / "out")
                           : c.shortOfMemory ? runShortOfMemory(args)
                           : c.shell         ? runThroughShell(c.shell(*this), args)
                                             : run(args);
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    for (const std::string& part : c.said)
        EXPECT_TRUE(contains(result.err, part)) << "wanted: " << part << "\n" << result.err;
    if (c.kept) {
        EXPECT_EQ(folderSnapshot(kept, true), before);
        EXPECT_EQ(hiddenEntries(kept), std::vector<std::string>());
    }
    if (c.check)
        c.check(*this, result);
}

// A case of another run that puts its result in place while this one imports: the entry (its
// file written with the text) appears at its place in out/ just before the run puts an entry of
// that name there. The run is refused (exit 1), and out/ holds just what the other run put there.
// The line names its target relative to the test's folder.
UserFilesCase anotherRunMeanwhile(const char* name, const std::string& entry, const std::string& text,
                                  const std::vector<std::string>& line, const std::vector<std::string>& said)
{
    return {name,
            [entry, text, line](UserFilesHost& t) {
                t.placedMeanwhile(entry, text);
                t.saved = folderSnapshot(t.dir / "meanwhile", true);
                fs::create_directories(t.dir / "out");
                std::vector<std::string> args = line;
                args.back() = t.at(args.back());
                return args;
            },
            1,
            said,
            nullptr,
            [](UserFilesHost& t, const HostRun& result) {
                EXPECT_EQ(folderSnapshot(t.dir / "out", true), t.saved);
                EXPECT_FALSE(contains(result.out, "database:")) << result.out;
            },
            false,
            false,
            [](UserFilesHost& t) { return t.meanwhile(); }};
}

// The same beside a library folder p/demo.q7e that exists, a link to a shared folder of
// libraries, into which the new target's libraries go: the other run's entry appears at place
// (below the test's folder), and the shared folder and p/ hold what they held, and that entry.
UserFilesCase anotherRunMeanwhileBesideALinkedLibraryFolder(const char* name, const std::string& entry,
                                                            const std::string& text, const std::string& place)
{
    // What the user sees in shared/ and p/.
    static const auto sharedAndProject = [](UserFilesHost& t) {
        std::map<std::string, std::string> files;
        for (const char* folder : {"shared", "p"})
            for (const auto& [file, what] : folderSnapshot(t.dir / folder, true))
                files[std::string(folder) + "/" + file] = what;
        return files;
    };
    return {name,
            [entry, text, place](UserFilesHost& t) -> std::vector<std::string> {
                writeFile(t.dir / "shared" / "OTHER.q7s", "{\"a library\": \"of another project\"}", 0640);
                fs::create_directories(t.dir / "p");
                fs::create_directory_symlink("../shared", t.dir / "p" / "demo.q7e");
                t.placedMeanwhile(entry, text);
                t.saved = sharedAndProject(t);
                t.saved[place] = folderSnapshot(t.dir / "meanwhile", true)[entry];
                return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p")};
            },
            1,
            {entry + " in place: it appeared while the work ran", "nothing was written"},
            nullptr,
            [](UserFilesHost& t, const HostRun&) { EXPECT_EQ(sharedAndProject(t), t.saved); },
            false,
            false,
            [](UserFilesHost& t) { return t.meanwhile(); }};
}

const UserFilesCase kCases[] = {
    // ---------------------------------------------------------------- a library folder that is a link
    // Before, --overwrite exchanged the folder the link names with the new libraries, so the
    // other projects' libraries in it were deleted.
    {"LinkedLibraryFolderIsNotReplaced",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeFile(t.dir / "shared" / "OTHER.q7s", "{\"a library\": \"of another project\"}", 0640);
         writeFile(t.dir / "shared" / "DEMOSYM.q7s", "{\"a library\": \"of another project too\"}", 0600);
         fs::create_directories(t.dir / "p");
         fs::create_directory_symlink("../shared", t.dir / "p" / "demo.q7e");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p"), "--overwrite"};
     },
     1,
     {"demo.q7e", "is a symbolic link (to ../shared)", "nothing was run"},
     ""},
    // Without --overwrite the libraries are added to the folder the link names; what it holds
    // stays.
    {"LinkedLibraryFolderIsAddedTo",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeFile(t.dir / "shared" / "OTHER.q7s", "{\"a library\": \"of another project\"}", 0640);
         fs::create_directories(t.dir / "p");
         fs::create_directory_symlink("../shared", t.dir / "p" / "demo.q7e");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         EXPECT_EQ(fs::read_symlink(t.dir / "p" / "demo.q7e"), "../shared");
         EXPECT_EQ(readWholeFile(t.at("shared/OTHER.q7s")), "{\"a library\": \"of another project\"}");
         EXPECT_EQ(modeOf(t.dir / "shared" / "OTHER.q7s"), 0640u);
         EXPECT_TRUE(fs::is_regular_file(t.dir / "shared" / "DEMOSYM.q7s"));
     }},
    // A project folder that is a link is written into, never replaced: the user's pictures in
    // the folder it names stay.
    {"LinkedProjectFolderIsWrittenInto",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeFile(t.dir / "pictures" / "OWN.BMP", "a picture of the user's", 0600);
         fs::create_directories(t.dir / "p");
         fs::create_directory_symlink("../pictures", t.dir / "p" / "demo");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p"), "--overwrite"};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         EXPECT_EQ(fs::read_symlink(t.dir / "p" / "demo"), "../pictures");
         EXPECT_EQ(readWholeFile(t.at("pictures/OWN.BMP")), "a picture of the user's");
         EXPECT_EQ(modeOf(t.dir / "pictures" / "OWN.BMP"), 0600u);
         EXPECT_EQ(readWholeFile(t.at("pictures/img/LOGO.BMP")), readWholeFile(demo("LOGO.BMP")));
     }},

    // ---------------------------------------------------------------- one library folder, two databases
    // Before, p/plant used the library folder of p/plant.q7p and replaced it.
    {"TargetWithoutExtensionBesideAProject",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant.q7p")});
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant"), "--overwrite"};
     },
     1,
     {"p/plant and the file", "p/plant.q7p would share the library folder", "plant.q7e", "nothing was run"},
     ""},
    {"ProjectBesideATargetWithoutExtension",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant")});
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant.q7p"), "--overwrite"};
     },
     1,
     {"p/plant.q7p", "p/plant would share the library folder", "plant.q7e", "nothing was run"},
     ""},
    {"TwoDatabasesOfOneLibraryFolderOnOneLine",
     [](UserFilesHost& t) -> std::vector<std::string> {
         fs::create_directories(t.dir / "p");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant"),
                 "import-project", demo("DEMO.ZEF"), "--target", t.at("p/plant.q7p")};
     },
     1,
     {"would share the library folder", "plant.q7e", "nothing was run"},
     ""},

    // ---------------------------------------------------------------- --log
    // Before, any file given to --log became a log.
    {"LogIsNotWrittenOverTheUsersNotes",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeFile(t.dir / "notes.txt", "what I found out today\n", 0600);
         return {"--log", t.at("notes.txt"), "form-types", demo("DEMOKL.NTK")};
     },
     1,
     {"notes.txt", "is no log of q7host", "nothing was run"},
     ""},
    {"LogIsNotWrittenOverAProjectDatabase",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p")});
         return {"--log", t.at("p/demo.q7p"), "form-types", demo("DEMOKL.NTK")};
     },
     1,
     {"demo.q7p", "is no log of q7host"},
     ""},
    // An earlier log of q7host keeps its lines and permissions; the new run's lines follow.
    {"LogIsAddedToAnEarlierLog",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"--log", t.at("run.log"), "import-form", demo("DEMOKL.NTK"), "--target", t.at("forms1.q7p")});
         ::chmod(t.at("run.log").c_str(), 0600);
         writeFile(t.dir / "earlier.log", readWholeFile(t.at("run.log")));
         return {"--log", t.at("run.log"), "import-form", demo("DEMOKL.NTK"), "--target", t.at("forms.q7p")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         const std::string earlier = readWholeFile(t.at("earlier.log"));
         const std::string log = readWholeFile(t.at("run.log"));
         ASSERT_FALSE(earlier.empty());
         EXPECT_EQ(log.substr(0, earlier.size()), earlier);
         EXPECT_GT(log.size(), earlier.size());
         EXPECT_EQ(modeOf(t.dir / "run.log"), 0600u);
         std::size_t lines = 0;
         std::istringstream in(log);
         for (std::string line; std::getline(in, line); ++lines)
             EXPECT_TRUE(nlohmann::json::parse(line, nullptr, false).is_object()) << line;
         EXPECT_GT(lines, 1u);
     }},

    // ---------------------------------------------------------------- a file the line reads
    // The settings folders as the settings rows lay them out: the import finds every file there
    // and succeeds, so that a target among them would be replaced.
    {"SettingsFoldersGiveACompleteImport",
     [](UserFilesHost& t) -> std::vector<std::string> {
         return {"--config",           t.settingsFolders(), "import-project",
                 t.at("old/DEMO.ZEF"), "--target",          t.at("p/demo.q7p")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "embedded symbol library DEMOSYM: 12 symbols")) << result.out;
         EXPECT_TRUE(fs::is_regular_file(t.dir / "p" / "demo.q7p"));
     }},
    // Before, each of these files was replaced by the project database.
    {"TargetIsTheSettingsFile",
     [](UserFilesHost& t) -> std::vector<std::string> {
         const std::string settings = t.settingsFolders();
         return {"--config", settings, "import-project", t.at("old/DEMO.ZEF"), "--target", settings, "--overwrite"};
     },
     1,
     {"user.json", "the settings file", "are one file", "nothing was run"},
     ""},
    {"TargetIsTheParameterFileOfTheSettingsFolder",
     [](UserFilesHost& t) -> std::vector<std::string> {
         return {"--config", t.settingsFolders(),          "import-project", t.at("old/DEMO.ZEF"),
                 "--target", t.at("settings/projekt.v5s"), "--overwrite"};
     },
     1,
     {"settings/projekt.v5s is a file of the folder of old parameters named by the settings", "nothing was run"},
     ""},
    {"TargetIsTheSymbolFileOfTheSymbolFileFolder",
     [](UserFilesHost& t) -> std::vector<std::string> {
         return {"--config", t.settingsFolders(),         "import-project", t.at("old/DEMO.ZEF"),
                 "--target", t.at("symbols/DEMOSYM.ASC"), "--overwrite"};
     },
     1,
     {"symbols/DEMOSYM.ASC is a file of the folder of old symbol files named by the settings", "nothing was run"},
     ""},
    {"TargetIsAFormOfTheFormFolder",
     [](UserFilesHost& t) -> std::vector<std::string> {
         return {"--config", t.settingsFolders(),      "import-project", t.at("old/DEMO.ZEF"),
                 "--target", t.at("forms/DEMOKL.NTK"), "--overwrite"};
     },
     1,
     {"forms/DEMOKL.NTK is a file of the folder of old forms named by the settings", "nothing was run"},
     ""},
    // The settings folder named by an old drive path, the target by another drive path in
    // another case.
    {"TargetIsTheParameterFileByADrivePathInAnotherCase",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.settingsFolders();
         writeFile(t.dir / "user.json",
                   nlohmann::json({{"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY", "S:\\"}}).dump(), 0600);
         return {"--config", t.at("user.json"),       "--drive",        "S=" + t.at("settings"),
                 "--drive",  "T=" + t.at("settings"), "import-project", t.at("old/DEMO.ZEF"),
                 "--target", "T:\\PROJEKT.V5S",       "--overwrite"};
     },
     1,
     {"T:\\PROJEKT.V5S", "is a file of the folder of old parameters named by the settings", "nothing was run"},
     ""},
    // A library folder that is the folder of old symbol files: replacing it would delete them.
    {"LibraryFolderIsTheSymbolFileFolder",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.settingsFolders();
         fs::create_directories(t.dir / "p");
         fs::rename(t.dir / "symbols", t.dir / "p" / "demo.q7e");
         writeFile(t.dir / "user.json",
                   nlohmann::json({{"STATION.V5ZefImport.V5ZEF_SYMBOLFILE_DIRECTORY", t.at("p/demo.q7e")}}).dump(),
                   0600);
         return {"--config", t.at("user.json"),  "import-project", t.at("old/DEMO.ZEF"),
                 "--target", t.at("p/demo.q7p"), "--overwrite"};
     },
     1,
     {"replacing the library folder of the target", "would remove the folder of old symbol files named by the settings",
      "nothing was run"},
     ""},
    // A file that an earlier verb of the line read, found by what the module reads: the target
    // is refused when its result is to be written, and nothing is written over it.
    {"TargetIsAFileAnEarlierVerbRead",
     [](UserFilesHost& t) -> std::vector<std::string> {
         fs::copy(demoDir(), t.dir / "old", fs::copy_options::recursive);
         return {"import-form-with-frame",
                 demo("DEMOFRM.EXP"),
                 "--target",
                 t.at("frames.q7p"),
                 "--scale",
                 "1",
                 "--frame-value",
                 "0",
                 "--frame-data-from",
                 t.at("old"),
                 "import-project",
                 demo("DEMO.ZEF"),
                 "--target",
                 t.at("old/projekt.v5s"),
                 "--overwrite"};
     },
     1,
     {"old/projekt.v5s is a file this work read; it is not written over", "as they were"},
     "old"},
    // The source named in another case: the look-up that ignores case finds the source.
    {"TargetIsTheSourceInAnotherCase",
     [](UserFilesHost& t)
         -> std::
             vector<std::string> {
                 fs::copy(demoDir(), t.dir / "old", fs::copy_options::recursive);
                 return {"import-project", t.at("old/DEMO.ZEF"), "--target", t.at("old/demo.zef"), "--overwrite"};
             },
     1,
     {"old/demo.zef and the source", "are one file", "nothing was run"},
     ""},

    // ---------------------------------------------------------------- permissions of a library
    // Before, a library the user had made 0600 came back 0644 from --overwrite.
    {"LibraryKeepsItsPermissions",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p")});
         ::chmod(t.at("p/demo.q7e/DEMOSYM.q7s").c_str(), 0600);
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p"), "--overwrite"};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         EXPECT_EQ(modeOf(t.dir / "p" / "demo.q7e" / "DEMOSYM.q7s"), 0600u);
         EXPECT_TRUE(nlohmann::json::parse(readWholeFile(t.at("p/demo.q7e/DEMOSYM.q7s")), nullptr, false).is_object());
         EXPECT_EQ(hiddenEntries(t.dir / "p"), std::vector<std::string>());
     }},

    // ---------------------------------------------------------------- owner and group
    // Root's --overwrite of another user's project: every file and folder it replaces keeps its
    // owner and group, its permissions too. Before, the new files were root's (-rw------- root
    // root), and the user could no longer read the project.
    {"ReplacedFilesKeepTheirOwnerAndGroup",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p")});
         setModificationTime(t.dir / "p" / "demo" / "img" / "LOGO.BMP", 978307200); // 2001: the import copies it over
         ::chmod(t.at("p/demo.q7e/DEMOSYM.q7s").c_str(), 0640);
         if (::geteuid() == 0) {
             EXPECT_EQ(std::system(("chown -R 65534:65534 " + shellQuote(t.at("p"))).c_str()), 0);
         }
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/demo.q7p"), "--overwrite"};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
         const gid_t group = ::geteuid() == 0 ? 65534 : ::getegid();
         for (const char* replaced : {"p/demo.q7p", "p/demo.q7e", "p/demo.q7e/DEMOSYM.q7s", "p/demo/img/LOGO.BMP"}) {
             struct stat info;
             ASSERT_EQ(::lstat(t.at(replaced).c_str(), &info), 0) << replaced;
             EXPECT_EQ(info.st_uid, user) << replaced;
             EXPECT_EQ(info.st_gid, group) << replaced;
         }
         EXPECT_EQ(modeOf(t.dir / "p" / "demo.q7e" / "DEMOSYM.q7s"), 0640u);
         EXPECT_EQ(readWholeFile(t.at("p/demo/img/LOGO.BMP")), readWholeFile(demo("LOGO.BMP")));
         EXPECT_EQ(hiddenEntries(t.dir / "p"), std::vector<std::string>());
     }},

    // ---------------------------------------------------------------- a second Ctrl-C
    // Before, the temporary library folder and project folder stayed behind, empty.
    {"SecondCtrlCRemovesTheTemporaryFolders",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  writeLargeProject(t.dir / "big", 1500);
                                  fs::create_directories(t.dir / "out");
                                  return {"import-project", t.at("big/BIG.ZEF"), "--target", t.at("out/P.q7p")};
                              },
     128 + SIGINT,
     {},
     "out",
     nullptr,
     true},

    // ---------------------------------------------------------------- an import that fails after it made its project
    // An import that runs out of memory in its page pass removes the project it made. Before,
    // that removal deleted the file at the target, which under --overwrite is still the old
    // project, and the project folder there with the user's files, while q7host said that the
    // old target and its libraries were as they were.
    {"FailedImportKeepsTheProjectItWouldReplace",
     [](UserFilesHost& t)
         -> std::
             vector<std::string> {
                 writeLargeProject(t.dir / "big", 16000);
                 t.writeEarlierProject(true);
                 return {"import-project", t.at("big/BIG.ZEF"), "--target", t.at("out/P.q7p"), "--overwrite"};
             },
     1,
     {"out of memory", "P.q7p and its libraries are as they were"},
     "out",
     nullptr,
     false,
     true},
    // Before, the library folder and the project folder beside a new target were deleted.
    {"FailedImportKeepsTheFoldersBesideANewTarget",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  writeLargeProject(t.dir / "big", 16000);
                                  t.writeEarlierProject(false);
                                  return {"import-project", t.at("big/BIG.ZEF"), "--target", t.at("out/P.q7p")};
                              },
     1,
     {"out of memory"},
     "out",
     nullptr,
     false,
     true},

    // ---------------------------------------------------------------- the project folder of a failed import
    // A failed import leaves the project folder as it was: the copies of its bitmaps wait beside it
    // and take their places with the result, or not at all. Before, the demo's bitmap was copied
    // straight into img/, over the user's older file of its name, and stayed there after the import
    // failed, while the run said that the earlier project was as it was.
    {"FailedImportKeepsTheBitmapsOfTheProjectFolder",
     [](UserFilesHost& t) { return t.demoOverAnEarlierProjectWithABitmap(false); },
     2,
     {"error: The form DEMOKL", "the import failed; nothing was written", "P.q7p and its libraries are as they were"},
     "out"},
    {"FullDiskKeepsTheBitmapsOfTheProjectFolder",
     [](UserFilesHost& t) { return t.demoOverAnEarlierProjectWithABitmap(true); },
     1,
     {"P.q7e/DEMOSYM.q7s could not be written", "File too large", "P.q7p and its libraries are as they were"},
     "out",
     nullptr,
     false,
     false,
     [](UserFilesHost&) { return std::string("trap '' XFSZ; ulimit -f 64 &&"); }},

    // ---------------------------------------------------------------- the name a norm conversion gives
    // With the company's name appendix and old parameter 1215 = 0, the import writes NAME_IEC.q7p
    // for --target NAME.q7p: that file is the target. Before, an existing NAME_IEC.q7p was
    // replaced without --overwrite (exit 0), and even by an import that failed.
    {"NormConvertedProjectThatExistsIsRefused",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  const std::vector<std::string> line = t.normConversionLine();
                                  t.writeProjectsOfBothNames();
                                  return line;
                              },
     1,
     {"NAME_IEC.q7p (the name the norm conversion gives the target", "exists; --overwrite replaces it",
      "import-project cannot run as given; nothing ran"},
     "out"},
    // Before, the import replaced NAME_IEC.q7p, added to its library folder instead of replacing it,
    // and deleted the library folder NAME.q7e of the other project NAME.q7p.
    {"NormConvertedProjectIsReplacedWithOverwrite",
     [](UserFilesHost& t) -> std::vector<std::string> {
         std::vector<std::string> line = t.normConversionLine();
         t.writeProjectsOfBothNames();
         t.saved = t.besidesTheNormConvertedProject();
         line.push_back("--overwrite");
         return line;
     },
     0,
     {"the project is written to", "NAME_IEC.q7p (the name the norm conversion gives the target",
      "q7host: succeeded: import-project"},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "project database: " + t.at("out/NAME_IEC.q7p") + "\n")) << result.out;
         EXPECT_EQ(t.besidesTheNormConvertedProject(), t.saved);
         const nlohmann::json db = nlohmann::json::parse(readWholeFile(t.at("out/NAME_IEC.q7p")), nullptr, false);
         EXPECT_EQ(db["database"]["name"], "NAME_IEC");
         EXPECT_EQ(modeOf(t.dir / "out" / "NAME_IEC.q7p"), 0640u);
         EXPECT_TRUE(fs::is_regular_file(t.dir / "out" / "NAME_IEC.q7e" / "DEMOSYM.q7s"));
         EXPECT_FALSE(fs::exists(t.dir / "out" / "NAME_IEC.q7e" / "EARLIER.q7s"))
             << "the folder is replaced as a whole";
         EXPECT_EQ(hiddenEntries(t.dir / "out"), std::vector<std::string>());
     }},
    // An import that fails with an error (a form file of the project is missing) leaves the
    // earlier NAME_IEC.q7p and everything beside it as it was.
    {"NormConvertedProjectIsKeptWhenTheImportFails",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  std::vector<std::string> line = t.normConversionLine();
                                  fs::remove(t.dir / "old" / "DEMOKL.NTK");
                                  t.writeProjectsOfBothNames();
                                  line.push_back("--overwrite");
                                  return line;
                              },
     2,
     {"error: The form DEMOKL", "the import failed; nothing was written",
      "NAME_IEC.q7p and its libraries are as they were"},
     "out"},
    // Every refusal applies to the project's own name: its library folder that is a link.
    {"NormConvertedLibraryFolderThatIsALinkIsRefused",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  std::vector<std::string> line = t.normConversionLine();
                                  writeFile(t.dir / "out" / "shared" / "OTHER.q7s",
                                            "{\"a library\": \"of another project\"}", 0640);
                                  fs::create_directory_symlink("shared", t.dir / "out" / "NAME_IEC.q7e");
                                  line.push_back("--overwrite");
                                  return line;
                              },
     1,
     {"NAME_IEC.q7e", "is a symbolic link (to shared)", "nothing was run"},
     "out"},
    // An old project that forbids the conversion (no parameter 1215) keeps the target's name:
    // NAME.q7p is written (the import says that the conversion was not run and answers false),
    // and a NAME_IEC.q7p beside it is not touched.
    {"NormConversionForbiddenKeepsTheTargetName",
     [](UserFilesHost& t) -> std::vector<std::string> {
         const std::vector<std::string> line = t.normConversionLine(false);
         writeFile(t.dir / "out" / "NAME_IEC.q7p", "{\"database\": {\"kind\": \"project\", \"name\": \"earlier\"}}\n",
                   0640);
         t.saved = folderSnapshot(t.dir / "out", true);
         return line;
     },
     2,
     {"project parameter 1215 forbids it"},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "project database: " + t.at("out/NAME.q7p") + "\n")) << result.out;
         EXPECT_FALSE(contains(result.err, "the project is written to")) << result.err;
         EXPECT_EQ(folderSnapshot(t.dir / "out", true)["NAME_IEC.q7p"], t.saved["NAME_IEC.q7p"]);
     }},

    // ---------------------------------------------------------------- a database of another kind
    // Before, the form's and macro's pages were added to the library or parts database.
    {"FormIntoASymbolLibrary",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  t.runBefore({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("lib.q7s")});
                                  return {"import-form", demo("DEMOKL.NTK"), "--target", t.at("lib.q7s")};
                              },
     1,
     {"lib.q7s is a symbol library, not a project database"},
     ""},
    {"MacroIntoASymbolLibrary",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  t.runBefore({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("lib.q7s")});
                                  return {"import-macro",  demo("DEMO.M1"), "--target",
                                          t.at("lib.q7s"), "--macro-file",  t.at("m/M.M1")};
                              },
     1,
     {"lib.q7s is a symbol library, not a project database"},
     ""},
    {"FormIntoAPartsDatabase",
     [](UserFilesHost& t)
         -> std::
             vector<std::string> {
                 t.runBefore({"--parts", t.at("parts.json"), "import-cable-definitions", demo("KABEL.KLB")});
                 return {"import-form-with-frame",
                         demo("DEMOFRM.EXP"),
                         "--target",
                         t.at("parts.json"),
                         "--scale",
                         "1",
                         "--frame-value",
                         "0"};
             },
     1,
     {"parts.json is a parts database, not a project database"},
     ""},
    // A target of another kind that exists before the line is refused before anything runs.
    // Before, the symbol file of the line was imported first and its library written.
    {"FormIntoASymbolLibraryRefusedBeforeTheLineRuns",
     [](UserFilesHost& t) -> std::
                              vector<std::string> {
                                  t.runBefore({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("lib.q7s")});
                                  return {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("other.q7s"),
                                          "import-form",        demo("DEMOKL.NTK"),  "--target", t.at("lib.q7s")};
                              },
     1,
     {"lib.q7s is a symbol library, not a project database", "import-form cannot run as given; nothing ran"},
     ""},
    {"MacroIntoAPartsDatabaseRefusedBeforeTheLineRuns",
     [](UserFilesHost& t)
         -> std::
             vector<std::string> {
                 t.runBefore({"--parts", t.at("parts.json"), "import-cable-definitions", demo("KABEL.KLB")});
                 return {"import-form",   demo("DEMOKL.NTK"), "--target",         t.at("forms.q7p"), "import-macro",
                         demo("DEMO.M1"), "--target",         t.at("parts.json"), "--macro-file",    t.at("m/M.M1")};
             },
     1,
     {"parts.json is a parts database, not a project database", "import-macro cannot run as given; nothing ran"},
     ""},
    // A library that an earlier verb of the line makes is refused when the verb runs; the verb
    // before it did its work.
    {"FormIntoASymbolLibraryMadeEarlierOnTheLine",
     [](UserFilesHost& t) -> std::vector<std::string> {
         fs::create_directories(t.dir / "p");
         return {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("p/lib.q7s"),
                 "import-form",        demo("DEMOKL.NTK"),  "--target", t.at("p/lib.q7s")};
     },
     1,
     {"lib.q7s is a symbol library, not a project database", "failed: import-form"},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "summary: 12 symbols")) << result.out;
         EXPECT_TRUE(contains(readWholeFile(t.at("p/lib.q7s")), "\"symbolLibrary\""));
     }},
    // A library that an earlier verb of the line replaces with a project takes the form's pages.
    {"FormIntoALibraryThatAnEarlierVerbReplacesWithAProject",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-symbol-file", demo("DEMOSYM.ASC"), "--target", t.at("p/was.q7s")});
         return {"import-project", demo("DEMO.ZEF"),   "--target", t.at("p/was.q7s"), "--overwrite",
                 "import-form",    demo("DEMOKL.NTK"), "--target", t.at("p/was.q7s")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "summary: 0 pages, 1 forms, ")) << result.out;
         EXPECT_TRUE(contains(readWholeFile(t.at("p/was.q7s")), "\"kind\": \"project\""));
     }},
    {"MacroIntoAPartsDatabase",
     [](UserFilesHost& t)
         -> std::
             vector<std::string> {
                 t.runBefore({"--parts", t.at("parts.json"), "import-cable-definitions", demo("KABEL.KLB")});
                 return {"import-macro",     demo("DEMO.M1"), "--target",
                         t.at("parts.json"), "--macro-file",  t.at("m/M.M1")};
             },
     1,
     {"parts.json is a parts database, not a project database"},
     ""},
};

// The places of a project's result: a target that is a link, a target in another project's
// library folder, the user's files in a library folder that --overwrite replaces, another run
// that puts its result in place while this one imports, a library that cannot be written.
const UserFilesCase kPlacesCases[] = {
    // ---------------------------------------------------------------- a target that is a link
    // The project, its library folder and its project folder stay together beside the file the
    // link names. Before, --overwrite rewrote store/y.q7p but put the new library into ly.q7e/
    // beside the link, and store/y.q7e/ kept the old one.
    {"LinkedTargetKeepsItsFoldersBesideTheFileItNames",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("store/y.q7p")});
         ::chmod(t.at("store/y.q7e/DEMOSYM.q7s").c_str(), 0600);
         fs::create_directories(t.dir / "p");
         fs::create_symlink("../store/y.q7p", t.dir / "p" / "ly.q7p");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/ly.q7p"), "--overwrite"};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun& result) {
         EXPECT_TRUE(contains(result.out, "project database: " + t.at("store/y.q7p") + "\n")) << result.out;
         EXPECT_TRUE(contains(result.out, "(" + t.at("store/y.q7e/DEMOSYM.q7s") + ")")) << result.out;
         EXPECT_EQ(folderSnapshot(t.dir / "p", true),
                   (std::map<std::string, std::string>{{"ly.q7p", "-> ../store/y.q7p"}}));
         EXPECT_EQ(modeOf(t.dir / "store" / "y.q7e" / "DEMOSYM.q7s"), 0600u) << "the library was not replaced";
         EXPECT_EQ(readWholeFile(t.at("store/y/img/LOGO.BMP")), readWholeFile(demo("LOGO.BMP")));
         const nlohmann::json db = nlohmann::json::parse(readWholeFile(t.at("store/y.q7p")), nullptr, false);
         EXPECT_EQ(db["database"]["name"], "y");
         EXPECT_EQ(hiddenEntries(t.dir / "store"), std::vector<std::string>());
     }},
    // The same for a verb that adds to the database: the copy of the form's bitmap goes into the
    // project folder beside the file the link names, with the database. Before, it went into a
    // project folder beside the link.
    {"FormIntoALinkedTargetPutsItsCopyBesideTheFileItNames",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-form", demo("DEMOKL.NTK"), "--target", t.at("store/y.q7p")});
         std::string form = readWholeFile(demo("DEMOKAB.NT2"));
         const std::string last = "Wires of the cable\r\n";
         form.insert(form.find(last) + last.size(), "850 400,400,0,0,-102,0\r\n202 80,80,0,0,PLOGO.BMP\r\n");
         writeFile(t.dir / "old" / "F.NT2", form);
         fs::copy_file(demo("LOGO.BMP"), t.dir / "old" / "LOGO.BMP");
         fs::create_directories(t.dir / "p");
         fs::create_symlink("../store/y.q7p", t.dir / "p" / "ly.q7p");
         return {"import-form", t.at("old/F.NT2"), "--target", t.at("p/ly.q7p")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         EXPECT_EQ(folderSnapshot(t.dir / "p", true),
                   (std::map<std::string, std::string>{{"ly.q7p", "-> ../store/y.q7p"}}));
         EXPECT_EQ(readWholeFile(t.at("store/y/img/LOGO.BMP")), readWholeFile(demo("LOGO.BMP")));
         EXPECT_TRUE(contains(readWholeFile(t.at("store/y.q7p")), "LOGO.BMP"));
         EXPECT_EQ(hiddenEntries(t.dir / "store"), std::vector<std::string>());
     }},
    {"NewLinkedTargetGetsItsFoldersBesideTheFileItNames",
     [](UserFilesHost& t) -> std::vector<std::string> {
         fs::create_directories(t.dir / "store");
         fs::create_directories(t.dir / "p");
         fs::create_symlink("../store/y.q7p", t.dir / "p" / "ly.q7p");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("p/ly.q7p")};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         EXPECT_EQ(folderSnapshot(t.dir / "p", true),
                   (std::map<std::string, std::string>{{"ly.q7p", "-> ../store/y.q7p"}}));
         EXPECT_TRUE(nlohmann::json::parse(readWholeFile(t.at("store/y.q7p")), nullptr, false).is_object());
         EXPECT_TRUE(fs::is_regular_file(t.dir / "store" / "y.q7e" / "DEMOSYM.q7s"));
         EXPECT_TRUE(fs::is_regular_file(t.dir / "store" / "y" / "img" / "LOGO.BMP"));
     }},

    // ---------------------------------------------------------------- another project's library folder
    // A project's library folder holds its libraries only. Before, a target in it was accepted,
    // and the next --overwrite of p.q7p deleted that target with the folder.
    {"TargetInAnotherProjectsLibraryFolderIsRefused",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("A/p.q7p")});
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("A/p.q7e/inner.q7p")};
     },
     1,
     {"A/p.q7e/inner.q7p lies in", "A/p.q7e, the library folder of a project", "nothing was run"},
     "A"},
    {"TargetInAnotherProjectsLibraryFolderThroughALinkIsRefused",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("A/p.q7p")});
         fs::create_directory_symlink("A/p.q7e", t.dir / "libs");
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("libs/inner.q7p")};
     },
     1,
     {"A/p.q7e, the library folder of a project", "nothing was run"},
     "A"},
    // --overwrite replaces the libraries the earlier project made (those its database names); the
    // user's files, folders and links in the library folder stay, byte for byte. Before, they were
    // deleted with the folder.
    {"OverwriteKeepsTheUsersFilesInTheLibraryFolder",
     [](UserFilesHost& t) -> std::vector<std::string> {
         t.runBefore({"import-project", demo("DEMO.ZEF"), "--target", t.at("A/p.q7p")});
         writeFile(t.dir / "A" / "p.q7e" / "NOTES.TXT", "the user's notes on the libraries", 0600);
         writeFile(t.dir / "A" / "p.q7e" / "inner.q7p", "{\"database\": {\"kind\": \"project\"}}\n", 0640);
         writeFile(t.dir / "A" / "p.q7e" / "inner.q7e" / "INNER.q7s", "{\"a library\": \"of inner\"}", 0600);
         writeFile(t.dir / "A" / "shared" / "OTHER.q7s", "{\"a library\": \"of another project\"}", 0644);
         fs::create_symlink("../shared/OTHER.q7s", t.dir / "A" / "p.q7e" / "OTHER.q7s");
         t.saved = folderSnapshot(t.dir / "A" / "p.q7e", true);
         t.saved.erase("DEMOSYM.q7s");
         t.saved["inode of DEMOSYM.q7s"] = std::to_string(inodeOf(t.dir / "A" / "p.q7e" / "DEMOSYM.q7s"));
         return {"import-project", demo("DEMO.ZEF"), "--target", t.at("A/p.q7p"), "--overwrite"};
     },
     0,
     {},
     nullptr,
     [](UserFilesHost& t, const HostRun&) {
         std::map<std::string, std::string> users = folderSnapshot(t.dir / "A" / "p.q7e", true);
         ASSERT_EQ(users.count("DEMOSYM.q7s"), 1u);
         users.erase("DEMOSYM.q7s");
         users["inode of DEMOSYM.q7s"] = t.saved["inode of DEMOSYM.q7s"];
         EXPECT_EQ(users, t.saved);
         EXPECT_NE(std::to_string(inodeOf(t.dir / "A" / "p.q7e" / "DEMOSYM.q7s")), t.saved["inode of DEMOSYM.q7s"])
             << "the library of the earlier project was not replaced";
         EXPECT_EQ(hiddenEntries(t.dir / "A"), std::vector<std::string>());
     }},

    // ---------------------------------------------------------------- another run meanwhile
    // A batch started twice: the other run puts its result in place while this one imports. A new
    // target takes only places that are still free, and is placed whole or not at all. Before,
    // the later run replaced the earlier one's result without a word (exit 0).
    anotherRunMeanwhile("TargetThatAppearedMeanwhileIsNotReplaced", "P.q7p",
                        "{\"database\": {\"kind\": \"project\", \"name\": \"another run's\"}}\n",
                        {"import-project", demo("DEMO.ZEF"), "--target", "out/P.q7p"},
                        {"P.q7p in place: it appeared while the work ran", "nothing was written"}),
    anotherRunMeanwhile("LibraryFolderThatAppearedMeanwhileIsNotReplaced", "P.q7e/DEMOSYM.q7s",
                        "{\"a library\": \"of another run\"}",
                        {"import-project", demo("DEMO.ZEF"), "--target", "out/P.q7p"},
                        {"P.q7e in place: it appeared while the work ran", "nothing was written"}),
    anotherRunMeanwhile("ProjectFolderThatAppearedMeanwhileIsNotReplaced", "P/NOTES.TXT", "another run's notes",
                        {"import-project", demo("DEMO.ZEF"), "--target", "out/P.q7p"},
                        {"P in place: it appeared while the work ran", "nothing was written"}),
    // The libraries of a new target go into the library folder that exists (here a link to a
    // shared folder): a library that appeared there meanwhile is not replaced, and when the
    // database cannot be placed the libraries already placed are taken back.
    anotherRunMeanwhileBesideALinkedLibraryFolder("LibraryThatAppearedMeanwhileInALinkedLibraryFolderIsNotReplaced",
                                                  "DEMOSYM.q7s", "{\"a library\": \"of another run\"}",
                                                  "shared/DEMOSYM.q7s"),
    anotherRunMeanwhileBesideALinkedLibraryFolder(
        "LibrariesPlacedBeforeATargetThatAppearedMeanwhileAreTakenBack", "demo.q7p",
        "{\"database\": {\"kind\": \"project\", \"name\": \"another run's\"}}\n", "p/demo.q7p"),
    anotherRunMeanwhile("SymbolLibraryThatAppearedMeanwhileIsNotReplaced", "LIB.q7s",
                        "{\"a library\": \"of another run\"}",
                        {"import-symbol-file", demo("DEMOSYM.ASC"), "--target", "out/LIB.q7s"},
                        {"LIB.q7s in place: it appeared while the work ran", "no library was written"}),
    anotherRunMeanwhile("FormDatabaseThatAppearedMeanwhileIsNotReplaced", "forms.q7p",
                        "{\"database\": {\"kind\": \"project\", \"name\": \"another run's\"}}\n",
                        {"import-form", demo("DEMOKL.NTK"), "--target", "out/forms.q7p"},
                        {"forms.q7p in place: it appeared while the work ran"}),
    // ---------------------------------------------------------------- a library that cannot be written
    // A full disk while the library is written: the result is not written without it, and an old
    // target stays as it was (exit 1, as a result that cannot be written). Before, the import
    // answered false (exit 2) and the new project was written without its library.
    {"LibraryThatCannotBeWrittenLeavesNothing",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeProjectOfALargeLibrary(t.dir / "large");
         fs::create_directories(t.dir / "out");
         return {"import-project", t.at("large/P.ZEF"), "--target", t.at("out/P.q7p")};
     },
     1,
     {"the symbol library ", "out/P.q7e/LSYM.q7s could not be written", "File too large", "nothing was written"},
     "out",
     nullptr,
     false,
     false,
     [](UserFilesHost&) { return UserFilesHost::fileLimit(); }},
    {"LibraryThatCannotBeWrittenKeepsTheProjectItWouldReplace",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeProjectOfALargeLibrary(t.dir / "large");
         t.runBefore({"import-project", t.at("large/P.ZEF"), "--target", t.at("out/P.q7p")});
         return {"import-project", t.at("large/P.ZEF"), "--target", t.at("out/P.q7p"), "--overwrite"};
     },
     1,
     {"P.q7e/LSYM.q7s could not be written", "File too large", "P.q7p and its libraries are as they were"},
     "out",
     nullptr,
     false,
     false,
     [](UserFilesHost&) { return UserFilesHost::fileLimit(); }},
    {"SymbolLibraryThatCannotBeWrittenIsNotWritten",
     [](UserFilesHost& t) -> std::vector<std::string> {
         writeProjectOfALargeLibrary(t.dir / "large");
         fs::create_directories(t.dir / "out");
         return {"import-symbol-file", t.at("large/LSYM.ASC"), "--target", t.at("out/LIB.q7s")};
     },
     1,
     {"the library could not be written: writing ", "File too large", "no library was written"},
     "out",
     nullptr,
     false,
     false,
     [](UserFilesHost&) { return UserFilesHost::fileLimit(); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, UserFilesHost, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<UserFilesCase>& info) {
                             return std::string(info.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Places, UserFilesHost, ::testing::ValuesIn(kPlacesCases),
                         [](const ::testing::TestParamInfo<UserFilesCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
