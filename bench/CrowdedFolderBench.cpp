// Speed of an import whose old project lies in a folder of many other files: the demo's old
// project copied into a folder beside SIZE other files (0, 5,000, 20,000 and 80,000 by default),
// imported through q7host in a child process. The demo names its forms, frames, symbol file and
// bitmap in upper case and in other cases than its files have, so every one of them is looked up
// in another case in that folder (some dozen look-ups). Prints the middle wall time of the runs,
// the child's CPU time (user and system) and peak memory.
//
//   bench_CrowdedFolderBench [--runs K] [--dir DIR] [--q7host PATH --module PATH] [SIZE ...]
//
// --runs K       imports every size K times (default 5) and reports the run with the middle wall time
// --dir DIR      where the temporary folders are made (default: $TMPDIR or /tmp)
// --q7host PATH, --module PATH
//                another q7host and module than those of this build (to measure an older build)
//
// The folder is dated a day back once it is filled, as an archive folder copied before the run
// is: q7host lists a folder that changed within the last seconds again at each look-up (a change
// in the same tick of the file system's clock is not missed so), and one that has not once per run.
//
// It measures complete imports only: a run that does not end with status 0 is reported with what
// q7host printed on standard error, and the benchmark ends with status 1. This is a benchmark, not
// a test: it is built with the other benchmarks and never run by ctest or CI.

#include "ChildRun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    int runs = 5;
    std::string dir;
    std::string q7host = ZEF_Q7HOST;
    std::string module = ZEF_MODULE;
    std::vector<long> sizes;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--runs" && hasValue)
            options.runs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--dir" && hasValue)
            options.dir = argv[++i];
        else if (arg == "--q7host" && hasValue)
            options.q7host = argv[++i];
        else if (arg == "--module" && hasValue)
            options.module = argv[++i];
        else if (!arg.empty() && arg[0] != '-')
            options.sizes.push_back(std::atol(arg.c_str()));
        else
            return false;
    }
    if (options.sizes.empty())
        options.sizes = {0, 5000, 20000, 80000};
    if (options.dir.empty())
        options.dir = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    return true;
}

// The demo's old project in the folder, beside `others` files of other names, the folder dated a
// day back.
bool makeFolder(const fs::path& folder, long others)
{
    std::error_code error;
    fs::create_directories(folder, error);
    for (const auto& entry : fs::directory_iterator(fs::path(ZEF_SOURCE_DIR) / "examples" / "demo"))
        fs::copy(entry.path(), folder / entry.path().filename(), fs::copy_options::recursive, error);
    for (long i = 0; i < others && !error; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "OTHER%06ld.ZEF", i);
        const int fd = ::open((folder / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        ::close(fd);
    }
    struct timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 86400, 0}};
    return !error && ::utimensat(AT_FDCWD, folder.c_str(), times, 0) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: %s [--runs K] [--dir DIR] [--q7host PATH --module PATH] [SIZE ...]\n", argv[0]);
        return 2;
    }
    const fs::path base = fs::path(options.dir) / ("crowded-folder-bench-" + std::to_string(::getpid()));
    std::printf("%10s %10s %10s %10s\n", "files", "wall s", "cpu s", "peak MB");
    int status = 0;
    for (long size : options.sizes) {
        const fs::path folder = base / ("old-" + std::to_string(size));
        if (!makeFolder(folder, size)) {
            std::fprintf(stderr, "could not make %s\n", folder.c_str());
            status = 1;
            break;
        }
        std::vector<ChildRun> runs;
        for (int run = 0; run < options.runs; ++run) {
            const fs::path out = base / "out";
            removeTree(out.string());
            long long bytes = 0;
            const ChildRun child = runQ7HostVerb(options.q7host.c_str(), options.module.c_str(), "import-project",
                                                 (folder / "DEMO.ZEF").string(), (out / "demo.q7p").string(),
                                                 (base / "host").string(), bytes);
            if (!child.ran || child.exitStatus != 0 || bytes == 0) {
                std::ifstream err((base / "host.err").string());
                std::fprintf(stderr, "the import beside %ld files failed (status %d):\n%s\n", size, child.exitStatus,
                             std::string(std::istreambuf_iterator<char>(err), {}).c_str());
                status = 1;
                break;
            }
            runs.push_back(child);
        }
        if (runs.empty())
            break;
        std::sort(runs.begin(), runs.end(), [](const ChildRun& a, const ChildRun& b) { return a.seconds < b.seconds; });
        const ChildRun& middle = runs[runs.size() / 2];
        std::printf("%10ld %10.3f %10.3f %10.1f\n", size, middle.seconds, middle.cpuSeconds, middle.peakKb / 1024.0);
        std::fflush(stdout);
        removeTree(folder.string());
    }
    removeTree(base.string());
    return status;
}
