// What the lock of a file costs a run of q7host (HostTargetLock: a lock of the kernel on a lock file
// beside each file a run writes or reads, held from before it reads the file to after its result is
// in place), and what a batch of runs that share one parts database gains when they run at once
// rather than one after another. Rows:
//
//   LockTakeAndGiveBack/exclusive, /shared
//                      the lock of one file taken and given back in this process (the lock file
//                      made, locked, noted, removed), as a run does once for each file of its line
//   CatalogueRun       a whole run of q7host alone: the demo's contactor file into a new parts
//                      database (the lock of the parts database is one of its steps)
//   ProjectRun         a whole run alone: the demo project into a new target, reading the parts
//                      database of the demo's contactors (two locks: the target, the parts database)
//   Batch/atOnce:0, /atOnce:1
//                      a batch of 8 project imports (each into a target of its own, each reading
//                      one parts database) and 2 catalogue imports into that parts database: one
//                      run after another, or all 10 started at once; the runs that only read the
//                      parts database share its lock, those that write it take their turns
//   Catalogues/atOnce:0, /atOnce:1
//                      8 catalogue imports into one parts database, one after another or all at
//                      once: they take their turns on the lock, so the batch takes as long either
//                      way, and every article of the 8 is in the parts database
//
// Each row with runs of q7host takes the wall time of the row (real time). It is a benchmark, not a
// test: ctest and CI never run it.
//
//   bench_LockBench [--benchmark_filter=Batch]

#include "HostTargetLock.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path demo(const std::string& file) { return fs::path(ZEF_SOURCE_DIR) / "examples" / "demo" / file; }

// A fresh folder of the benchmark in the temporary folder, removed with the object.
struct Folder {
    fs::path path;
    explicit Folder(const std::string& name)
        : path(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
};

// Starts q7host with the words in the folder, its output thrown away.
pid_t startQ7Host(const std::vector<std::string>& line, const fs::path& folder)
{
    std::vector<std::string> words = {ZEF_Q7HOST, "--module", ZEF_MODULE};
    words.insert(words.end(), line.begin(), line.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int none = ::open("/dev/null", O_RDWR);
        ::dup2(none, 0);
        ::dup2(none, 1);
        ::dup2(none, 2);
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

// Whether the run ended with exit status 0.
bool finished(pid_t pid)
{
    int raw = 0;
    return pid > 0 && ::waitpid(pid, &raw, 0) == pid && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

// Runs the lines, all at once or one after another; false when one of them failed.
bool runBatch(const std::vector<std::vector<std::string>>& lines, const fs::path& folder, bool atOnce)
{
    bool all = true;
    std::vector<pid_t> started;
    for (const std::vector<std::string>& line : lines) {
        started.push_back(startQ7Host(line, folder));
        if (!atOnce)
            all = finished(started.back()) && all;
    }
    if (atOnce)
        for (const pid_t pid : started)
            all = finished(pid) && all;
    return all;
}

// A contactor file of one article of its own.
void writeContactorFile(const fs::path& file, const std::string& partNumber)
{
    std::ofstream(file, std::ios::binary)
        << "4001 Contactor definitions of " << partNumber << "\r\n997036 " << partNumber << ",Contactor " << partNumber
        << ",1,B,3 main contacts,<>\r\n997037 2,10,1,A1,A2\r\n";
}

void LockTakeAndGiveBack(benchmark::State& state)
{
    const Folder folder("lockbench_lock");
    const std::string target = (folder.path / "parts.json").string();
    std::ofstream(target) << "{}";
    const HostTargetLock::Mode mode = state.range(0) ? HostTargetLock::Mode::Exclusive : HostTargetLock::Mode::Shared;
    for (auto _ : state) {
        HostTargetLock lock(target, target, mode);
        if (!lock.findPlace() ||
            lock.take(HostTargetLock::Clock::now() + std::chrono::seconds(10), 10) != HostTargetLock::Outcome::Taken)
            state.SkipWithError("the lock was not taken");
        lock.release();
    }
}
BENCHMARK(LockTakeAndGiveBack)->ArgName("exclusive")->Arg(1)->Arg(0);

void CatalogueRun(benchmark::State& state)
{
    const Folder folder("lockbench_catalogue");
    for (auto _ : state) {
        fs::remove(folder.path / "parts.json");
        if (!runBatch({{"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT").string()}},
                      folder.path, false))
            state.SkipWithError("the run failed");
    }
}
BENCHMARK(CatalogueRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void ProjectRun(benchmark::State& state)
{
    const Folder folder("lockbench_project");
    runBatch({{"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT").string()}}, folder.path,
             false);
    for (auto _ : state) {
        fs::remove(folder.path / "P.q7p");
        fs::remove_all(folder.path / "P.q7e");
        fs::remove_all(folder.path / "P");
        if (!runBatch({{"--parts", "parts.json", "import-project", demo("DEMO.ZEF").string(), "--target", "P.q7p"}},
                      folder.path, false))
            state.SkipWithError("the run failed");
    }
}
BENCHMARK(ProjectRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void Batch(benchmark::State& state)
{
    const Folder folder("lockbench_batch");
    std::vector<std::vector<std::string>> lines;
    for (int i = 1; i <= 10; ++i) {
        const std::string name = std::to_string(i);
        if (i % 5 == 0) {
            writeContactorFile(folder.path / ("C" + name + ".DAT"), "CN-" + name);
            lines.push_back({"--parts", "parts.json", "import-contactor-definitions", "C" + name + ".DAT"});
        } else {
            lines.push_back({"--parts", "parts.json", "import-project", demo("DEMO.ZEF").string(), "--target",
                             "P" + name + ".q7p"});
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path))
            if (entry.path().extension() != ".DAT")
                fs::remove_all(entry.path());
        runBatch({{"--parts", "parts.json", "import-contactor-definitions", demo("SCHUETZ.DAT").string()}}, folder.path,
                 false);
        state.ResumeTiming();
        if (!runBatch(lines, folder.path, state.range(0) != 0))
            state.SkipWithError("a run failed");
    }
    state.counters["runs"] = static_cast<double>(lines.size());
}
BENCHMARK(Batch)->ArgName("atOnce")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void Catalogues(benchmark::State& state)
{
    const Folder folder("lockbench_catalogues");
    std::vector<std::vector<std::string>> lines;
    for (int i = 1; i <= 8; ++i) {
        const std::string name = std::to_string(i);
        writeContactorFile(folder.path / ("C" + name + ".DAT"), "CN-" + name);
        lines.push_back({"--parts", "parts.json", "import-contactor-definitions", "C" + name + ".DAT"});
    }
    for (auto _ : state) {
        fs::remove(folder.path / "parts.json");
        if (!runBatch(lines, folder.path, state.range(0) != 0))
            state.SkipWithError("a run failed");
    }
    // Every article of the batch is there.
    std::ifstream in(folder.path / "parts.json");
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int i = 1; i <= 8; ++i)
        if (saved.find("\"CN-" + std::to_string(i) + "\"") == std::string::npos)
            state.SkipWithError("an article of the batch is missing");
    state.counters["runs"] = static_cast<double>(lines.size());
}
BENCHMARK(Catalogues)->ArgName("atOnce")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
