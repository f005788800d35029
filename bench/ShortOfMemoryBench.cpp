// The longer sweep of a project import short of memory or disk, on a large generated project (the
// test suite sweeps the demo's small files, tests/e2e/ShortOfMemoryAndDiskHostTest.cpp): the
// N-th allocation fails (q7host's Q7_TEST_ALLOCATION_FAILS), for N spread evenly over the run and
// for allocations made while an object is destroyed, and the disk is full from the N-th write on
// (Q7_TEST_WRITE_FAILS), with a new target and over an earlier one (with a file of the user's in
// its project folder). Every run must end by itself with exit 0 or 1 (2 for a full disk where the
// operation answers so), its final line and no temporary entry, and leave the target folder as it
// was or as a run without the fault leaves it; a run that fails after its result is in place must
// say that it was written. Prints the runs, their time, and every run that breaks a rule; exits 1
// when one does.
//
//   bench_ShortOfMemoryBench [--pages N] [--runs K] [--dir DIR] [--keep]
//
// --pages N   pages of the generated project (default 400: some hundred thousand allocations)
// --runs K    allocations that fail per target (default 60; half spread evenly, half among those
//             made while an object is destroyed)
// --dir DIR   where the folders are made (default: $TMPDIR or /tmp)
// --keep      leaves them behind

#include "ChildRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Pages of old lines and texts, with the demo's parameters, catalogues, symbol file and bitmap:
// the cover page places the bitmap.
void writeProject(const fs::path& folder, int pages)
{
    fs::create_directories(folder);
    std::string text = "4001 A large project\r\n956 3\r\n957 2\r\n958 2\r\n966 2\r\n959 1\r\n960 A1\r\n961 L1\r\n";
    for (int page = 1; page <= pages; ++page) {
        const std::string p = std::to_string(page);
        text += "901 " + p + "\r\n902 1\r\n903 Page " + p + "\r\n909 2\r\n";
        if (page == 1)
            text += "850 400,400,0,0,-102,0\r\n202 800,400,0,0,PLOGO.BMP\r\n";
        for (int path = 0; path < 8; ++path)
            text += "850 " + std::to_string(400 + path * 1600) + ",800,0,0,-76,0\r\n102 1600,0,1,1,0,0\r\n";
        for (int t = 0; t < 10; ++t)
            text += "850 " + std::to_string(400 + t * 1200) + ",400,0,0,-999,0\r\n105 0,40,0,0,Text " +
                    std::to_string(t) + " of page " + p + "\r\n";
    }
    std::ofstream(folder / "BIG.ZEF", std::ios::binary) << text;
    const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
    for (const char* file : {"projekt.v5s", "KABEL.KLB", "STECKER.KLS", "LOGO.BMP"})
        fs::copy_file(demo / file, folder / file);
}

// Every entry below the folder: a file by its size and a hash of its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const std::string name = it->path().lexically_relative(folder).string();
        if (!it->is_regular_file()) {
            entries[name + "/"] = "";
            continue;
        }
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        entries[name] =
            std::to_string(bytes.str().size()) + " " + std::to_string(std::hash<std::string>()(bytes.str()));
    }
    return entries;
}

bool leftTemporaries(const fs::path& folder)
{
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->path().filename().string().find(".q7tmp-") != std::string::npos)
            return true;
    return false;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lastLine(std::string text)
{
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const std::size_t end = text.rfind('\n');
    return end == std::string::npos ? text : text.substr(end + 1);
}

struct Sweep {
    fs::path dir;
    std::string source;
    bool overwrite = false;
    std::map<std::string, std::string> before, after;
    int runs = 0, broken = 0;
    double seconds = 0;
};

// The user's files in out/ as they are before every run of the sweep.
void makeBefore(const Sweep& sweep)
{
    removeTree((sweep.dir / "out").string());
    fs::create_directories(sweep.dir / "out");
    if (!sweep.overwrite)
        return;
    fs::copy(sweep.dir / "earlier", sweep.dir / "out", fs::copy_options::recursive);
}

ChildRun runImport(Sweep& sweep, const std::string& setting)
{
    makeBefore(sweep);
    const std::string target = (sweep.dir / "out" / "P.q7p").string();
    std::vector<std::string> args = {ZEF_Q7HOST, "import-project", sweep.source, "--target", target};
    if (sweep.overwrite)
        args.push_back("--overwrite");
    if (!setting.empty())
        setenv(setting.substr(0, setting.find('=')).c_str(), setting.substr(setting.find('=') + 1).c_str(), 1);
    const ChildRun run = runChild(ZEF_Q7HOST, args, (sweep.dir / "run.out").string(), (sweep.dir / "run.err").string());
    if (!setting.empty())
        unsetenv(setting.substr(0, setting.find('=')).c_str());
    return run;
}

// Runs the import with the setting and checks the rules; reason: what a run that failed of a full
// disk names (none for memory). Answers the exit status.
int check(Sweep& sweep, const std::string& setting, const char* reason)
{
    const ChildRun run = runImport(sweep, setting);
    ++sweep.runs;
    sweep.seconds += run.seconds;
    const std::string err = readFile((sweep.dir / "run.err").string());
    const std::string last = lastLine(err);
    const std::map<std::string, std::string> now = snapshot(sweep.dir / "out");
    const bool asBefore = now == sweep.before, asAfter = now == sweep.after;
    std::vector<std::string> broken;
    const int status = run.exitStatus;
    if (!(status == 0 || status == 1 || (reason && status == 2)))
        broken.push_back("exit status " + std::to_string(status));
    if (last.rfind("q7host: succeeded: ", 0) != 0 && last.rfind("q7host: failed: ", 0) != 0)
        broken.push_back("no final line");
    if (leftTemporaries(sweep.dir / "out"))
        broken.push_back("a temporary entry was left");
    if (status == 0 && !asAfter)
        broken.push_back("exit 0 without the whole result");
    if (status != 0 && reason && err.find(reason) == std::string::npos)
        broken.push_back(std::string("the reason ") + reason + " is not named");
    if (!asBefore && !asAfter && !(status == 2 && !sweep.overwrite))
        broken.push_back("the target folder is neither as it was nor as the result leaves it");
    if (!asBefore &&
        (err.find("nothing was written") != std::string::npos || err.find("as they were") != std::string::npos))
        broken.push_back("the result is in place, and the run says that nothing was written");
    if (!broken.empty()) {
        ++sweep.broken;
        std::printf("  %s: exit %d:", setting.c_str(), status);
        for (const std::string& rule : broken)
            std::printf(" %s;", rule.c_str());
        std::printf("\n    %s\n", last.c_str());
    }
    return status;
}

void runSweep(Sweep& sweep, int runs)
{
    makeBefore(sweep);
    sweep.before = snapshot(sweep.dir / "out");
    const std::string count = (sweep.dir / "count").string();
    const ChildRun reference = runImport(sweep, "Q7_TEST_ALLOCATIONS_TO=" + count);
    sweep.after = snapshot(sweep.dir / "out");
    std::istringstream counted(readFile(count));
    long long total = 0;
    counted >> total;
    std::vector<long long> inDestructors;
    for (long long n; counted >> n;)
        inDestructors.push_back(n);
    std::printf("%s: %lld allocations (%zu while an object is destroyed), %.2f s without a fault (exit %d)\n",
                sweep.overwrite ? "over an earlier target" : "new target", total, inDestructors.size(),
                reference.seconds, reference.exitStatus);
    if (reference.exitStatus != 0 || total <= 0) {
        ++sweep.broken;
        return;
    }
    static const char* const kBudgets[] = {"", ":0", ":65536"};
    const int spread = runs / 2, destroying = runs - spread;
    for (int i = 0; i < spread; ++i)
        check(sweep, "Q7_TEST_ALLOCATION_FAILS=" + std::to_string(1 + total * i / spread) + kBudgets[i % 3], nullptr);
    for (int i = 0; i < destroying && !inDestructors.empty(); ++i)
        check(sweep,
              "Q7_TEST_ALLOCATION_FAILS=" +
                  std::to_string(inDestructors[(inDestructors.size() - 1) * i / std::max(1, destroying - 1)]) +
                  kBudgets[i % 3],
              nullptr);
    for (int n = 1; n <= 200; ++n)
        if (check(sweep, "Q7_TEST_WRITE_FAILS=" + std::to_string(n), "No space left on device") == 0)
            break;
}

} // namespace

int main(int argc, char** argv)
{
    int pages = 400, runs = 60;
    bool keep = false;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pages" && i + 1 < argc)
            pages = std::atoi(argv[++i]);
        else if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--dir" && i + 1 < argc)
            base = argv[++i];
        else if (a == "--keep")
            keep = true;
        else {
            std::fprintf(stderr, "usage: bench_ShortOfMemoryBench [--pages N] [--runs K] [--dir DIR] [--keep]\n");
            return 2;
        }
    }
    const fs::path dir = fs::path(base) / ("short_of_memory_bench_" + std::to_string(::getpid()));
    writeProject(dir / "old", pages);
    // The earlier target: the import of a project of half the pages, with a file of the user's in
    // its project folder.
    {
        writeProject(dir / "older", std::max(1, pages / 2));
        fs::create_directories(dir / "earlier");
        const ChildRun earlier = runChild(ZEF_Q7HOST,
                                          {ZEF_Q7HOST, "import-project", (dir / "older" / "BIG.ZEF").string(),
                                           "--target", (dir / "earlier" / "P.q7p").string()},
                                          (dir / "run.out").string(), (dir / "run.err").string());
        std::ofstream(dir / "earlier" / "P" / "NOTES.TXT") << "the user's own notes\n";
        if (earlier.exitStatus != 0) {
            std::fprintf(stderr, "the earlier import failed: %s", readFile((dir / "run.err").string()).c_str());
            return 1;
        }
    }
    std::printf("a project of %d pages, %d failing allocations per target\n", pages, runs);
    int broken = 0;
    for (const bool overwrite : {false, true}) {
        Sweep sweep;
        sweep.dir = dir;
        sweep.source = (dir / "old" / "BIG.ZEF").string();
        sweep.overwrite = overwrite;
        runSweep(sweep, runs);
        std::printf("  %d runs, %.1f s, %.2f s a run; %d broke a rule\n", sweep.runs, sweep.seconds,
                    sweep.runs ? sweep.seconds / sweep.runs : 0.0, sweep.broken);
        broken += sweep.broken;
    }
    if (!keep)
        removeTree(dir.string());
    return broken == 0 ? 0 : 1;
}
