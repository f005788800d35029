// End-to-end speed of the project import: generates old projects of a given number of pages
// (100, 1,000 and 5,000 by default) with a realistic mix of components on every page, imports
// each through q7host in a child process (database file included) and prints wall time, the
// child's CPU time (user and system; steadier than wall time on a shared machine), components
// per second and time per component (by wall time), the child's peak memory and the time per
// component relative to the first (smallest) run.
//
//   bench_ImportBench [--runs K] [--dir DIR] [--keep] [PAGES ...]
//
// --runs K   imports every project K times and reports the run with the middle wall time
// --dir DIR  where the temporary project folders are made (default: $TMPDIR or /tmp)
// --keep     leaves the generated projects and the database files behind
//
// A component is one component record (850). Every page holds the same 57 components: 24
// old lines (wires and bus bars), 10 free texts (designations, remarks), 4 small drawing
// strings of 4 primitives (drawn into a group each), 2 large ones of 12 primitives (drawn
// into a block reference each), 10 devices (placed symbols with a full and a visible device
// tag, 2 to 4 named connection points, a descriptive text and one article each), 4 terminals
// (full and visible terminal name, terminal type and connection letters), 2 boxes (a black box
// with a device tag, a description, its size and an article; a location box of the page's
// location with its size) and 1 cable (name,
// type, wire count, cross-section and cable text, laid out as one block); every 20th page is a
// generated report page instead (a terminal diagram of the strip of the page before: its
// placeholder text, 12 table lines and 8 texts; it becomes an evaluation block, drawn on the demo's
// terminal-diagram form DEMOKL, which the project folder holds). Only kinds that the importer
// converts are generated, so a run that reports any message is flagged.
//
// It measures complete imports only: when q7host does not end with status 0, reports an error or
// writes no database, the benchmark says so on standard error with what q7host printed there,
// shows no figures for that size and ends with status 1.
//
// This is a benchmark, not a test: it is built with the other benchmarks and never run by
// ctest or CI.

#include "ChildRun.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#ifndef ZEF_Q7HOST
#error "ZEF_Q7HOST (path of q7host) must be defined"
#endif
#ifndef ZEF_MODULE
#error "ZEF_MODULE (path of libzefimport.so) must be defined"
#endif
#ifndef ZEF_SOURCE_DIR
#error "ZEF_SOURCE_DIR (the project root, for the demo's catalogues) must be defined"
#endif

namespace {

constexpr int kComponentsPerPage = 57;

const char* const kPageTitles[] = {"Power supply", "Motor feeders", "Control", "Inputs", "Outputs", "Terminals"};

void line(std::string& out, const std::string& text)
{
    out += text;
    out += "\r\n";
}

std::string num(long long v) { return std::to_string(v); }

// The project header: the records that lead every old project exchange file.
void writeHeader(std::string& out)
{
    line(out, "4001 Benchmark project of the import");
    line(out, "956 3");
    line(out, "957 2");
    line(out, "958 2");
    line(out, "966 2");
    line(out, "959 1");
    line(out, "960 A1");
    line(out, "961 L1");
    line(out, "15 Benchmark plant");
    line(out, "16 BENCH-001");
    line(out, "18 Example Ltd");
    line(out, "997034 A1,1,Main plant");
    line(out, "997035 L1,1,Control cabinet");
    line(out, "997008 LIYY3,2,Control cable,3,0,0");
    line(out, "997009 BK,0");
    line(out, "997009 BN,0");
    line(out, "997009 BU,0");
    line(out, "997015 X9,Service plug,2");
    line(out, "997016 1");
    line(out, "997016 2");
}

// Every kReportEvery-th page is a generated report page: a terminal diagram of the strip of the
// page before it (its placeholder text names the strip), drawn as a table of 12 lines and 8
// texts, so 21 components.
constexpr int kReportEvery = 20;
constexpr int kComponentsPerReportPage = 21;

long long componentsOf(int pages)
{
    const long long reports = pages / kReportEvery;
    return (pages - reports) * static_cast<long long>(kComponentsPerPage) + reports * kComponentsPerReportPage;
}

void writeReportPage(std::string& out, int page)
{
    line(out, "901 " + num(page));
    line(out, "902 3");
    line(out, "903 Terminal diagram " + num(page));
    line(out, "909 2");
    line(out, "910 DEMOKL");
    line(out, "924 OG:terminals");
    line(out, "850 400,400,0,0,-1404,0");
    line(out, "-1404 0,3,0,0,-X" + num(page - 1));
    for (int r = 0; r < 6; ++r) {
        line(out, "850 400," + num(1200 + r * 320) + ",0,0,-76,0");
        line(out, "102 12000,0,1,1,0,0");
        line(out, "850 " + num(400 + r * 2400) + ",1200,0,0,-76,0");
        line(out, "102 0,1600,1,1,0,0");
    }
    for (int t = 0; t < 8; ++t) {
        line(out, "850 " + num(480 + (t % 4) * 2400) + "," + num(1440 + (t / 4) * 320) + ",0,0,-999,0");
        line(out, "105 0,40,0,0,-X" + num(page - 1) + ":" + num(t % 4 + 1));
    }
}

// One page: the new-page block, then 57 components.
void writePage(std::string& out, int page)
{
    if (page % kReportEvery == 0) {
        writeReportPage(out, page);
        return;
    }
    line(out, "901 " + num(page));
    line(out, "902 1");
    line(out, std::string("903 ") + kPageTitles[page % 6] + " " + num(page));
    line(out, "909 2");

    // 24 old lines: 8 current paths of three wires each (horizontal bus, vertical drop,
    // short jumper), on a 400-unit (10 mm) grid.
    for (int path = 0; path < 8; ++path) {
        const int x = 400 + path * 1600;
        line(out, "850 " + num(x) + ",800,0,0,-76,0");
        line(out, "102 1600,0,1,1,0,0");
        line(out, "850 " + num(x + 400) + ",800,0,0,-76,0");
        line(out, "102 0," + num(2000 + (path % 3) * 400) + ",1,1,0,0");
        line(out, "850 " + num(x + 400) + ",3200,0,0,-76,0");
        line(out, "102 400,0,-2,3,0,0");
    }
    // 10 free texts: path designations and remarks.
    for (int t = 0; t < 10; ++t) {
        const int x = 400 + t * 1200;
        line(out, "850 " + num(x) + "," + num(400 + (t % 2) * 4000) + ",0,0,-999,0");
        if (t % 2 == 0)
            line(out, "105 0,60,0,0,-Q" + num(page) + "." + num(t));
        else
            line(out, "105 0,40,0,0,Feeder " + num(t) + " of page " + num(page));
    }
    // 4 small drawing strings (a terminal outline: rectangle, two lines, a circle).
    for (int d = 0; d < 4; ++d) {
        line(out, "850 " + num(2000 + d * 3000) + ",5200,0,0,-128,0");
        line(out, "116 2,0,0,400,-200");
        line(out, "116 1,0,0,400,0");
        line(out, "116 1,0,-200,400,-200");
        line(out, "116 4,200,-100,80");
    }
    // 2 large drawing strings (a legend box: frame, ten rows, a caption).
    for (int d = 0; d < 2; ++d) {
        line(out, "850 " + num(4000 + d * 8000) + ",6400,0,0,-128,0");
        line(out, "116 2,0,0,2400,-1000");
        for (int r = 1; r <= 10; ++r)
            line(out, "116 1,0," + num(-r * 100) + ",2400," + num(-r * 100));
        line(out, "116 11,40,-60,3,0,0,Legend " + num(d + 1));
    }
    // 10 devices: coils, contacts and general devices along the current paths.
    static const int kTypes[] = {1, 2, 4, 0, 2};
    for (int k = 0; k < 10; ++k) {
        const std::string tag = "-K" + num(page) + "." + num(k);
        const int points = 2 + k % 3;
        line(out, "850 " + num(800 + k * 1200) + ",2400,0," + num(kTypes[k % 5]) + "," + num(1 + k % 5) + ",0");
        line(out, "853 =A1+L1" + tag);
        line(out, "10 " + tag);
        std::string names = "851 ";
        for (int c = 0; c < points; ++c)
            names += (c ? "," : "") + num(11 + c);
        line(out, names);
        for (int c = 0; c < points; ++c)
            line(out, "852 " + num(c % 2 ? 4 : 1) + ",7,0,0,0");
        line(out, "13 Function of " + tag);
        line(out, "16 PART-" + num(k) + ",1,,,0,,Device " + num(k));
    }
    // 4 terminals of one strip below the devices.
    for (int t = 0; t < 4; ++t) {
        const std::string name = "-X" + num(page) + ":" + num(t + 1);
        line(out, "850 " + num(800 + t * 400) + ",4400,0,100,1,0");
        line(out, "853 =A1+L1" + name);
        line(out, "10 " + name);
        line(out, "100 8,0," + num(t));
    }
    // 2 boxes right of the current paths: a black box with a device tag, a description and an
    // article, and a location box of the page's location.
    line(out, "850 15200,1200,0,0,-10,0");
    line(out, "853 =A1+L1-A" + num(page));
    line(out, "10 -A" + num(page));
    line(out, "13 Power supply of page " + num(page));
    line(out, "101 2400,1600,7,0,0,0,0");
    line(out, "16 BOX-" + num(page % 7) + ",1,,,0,,Enclosure");
    line(out, "850 15200,4400,0,0,-94,0");
    line(out, "853 +L1");
    line(out, "10 +L1");
    line(out, "101 3200,2400,7,0,0,0,2");
    // 1 cable across the current paths.
    line(out, "850 800,4800,0,0,-93,0");
    line(out, "853 =A1+L1-W" + num(page));
    line(out, "109004 -W" + num(page));
    line(out, "109 8000,0,7,0,0,0,0,-80,0,3,0,0");
    line(out, "109005 NYM-J");
    line(out, "109006 5x2,5");
    line(out, "109001 2,5 mm\xb2");
    line(out, "109003 Feeder cable " + num(page));
}

bool copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    return static_cast<bool>(out);
}

// Generates the project folder: the exchange file, and the old project parameters, the list of
// symbol files, the cable and plug catalogues and the terminal-diagram form of the demo project.
bool generateProject(const std::string& dir, int pages, std::string& zefPath)
{
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    zefPath = dir + "/BENCH.ZEF";
    std::ofstream out(zefPath, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    std::string text;
    text.reserve(1 << 20);
    writeHeader(text);
    for (int page = 1; page <= pages; ++page) {
        writePage(text, page);
        if (text.size() > (1u << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    out.flush();
    if (!out)
        return false;
    const std::string demo = std::string(ZEF_SOURCE_DIR) + "/examples/demo/";
    for (const char* name : {"projekt.v5s", "PRJ_DATA.ASC", "KABEL.KLB", "STECKER.KLS", "DEMOKL.NTK"})
        if (!copyFile(demo + name, dir + "/" + name))
            return false;
    return true;
}

struct RunResult : ChildRun {
    bool ok = false;
    long messageLines = 0;
    long long databaseBytes = 0;
    int errors = -1; // fatal errors and errors of q7host's "messages:" line; -1 without that line
};

// The lines q7host printed on standard error besides its last line, which says how the run ended
// ("q7host: succeeded: import-project").
long messageLinesOf(const std::string& errLog)
{
    std::ifstream in(errLog);
    std::string l;
    long n = 0;
    while (std::getline(in, l))
        if (l.rfind("q7host: succeeded:", 0) != 0)
            ++n;
    return n;
}

// The fatal errors and errors that q7host's line "messages: F fatal errors, E errors, …" counts;
// -1 when it printed no such line.
int errorsReported(const std::string& outLog)
{
    std::ifstream in(outLog);
    std::string l;
    while (std::getline(in, l)) {
        int fatal = 0;
        int errors = 0;
        if (std::sscanf(l.c_str(), "messages: %d fatal errors, %d errors", &fatal, &errors) == 2)
            return fatal + errors;
    }
    return -1;
}

// Runs q7host on the project in a child process; wall time and the child's peak resident set.
RunResult importProject(const std::string& zefPath, const std::string& target, const std::string& logBase)
{
    RunResult r;
    static_cast<ChildRun&>(r) =
        runQ7HostVerb(ZEF_Q7HOST, ZEF_MODULE, "import-project", zefPath, target, logBase, r.databaseBytes);
    if (!r.ran)
        return r;
    r.messageLines = messageLinesOf(logBase + ".err");
    r.errors = errorsReported(logBase + ".out");
    r.ok = r.exitStatus == 0 && r.errors == 0 && r.databaseBytes > 0;
    return r;
}

// Says loudly that an import of the benchmark did not succeed, with what q7host printed on
// standard error.
void reportFailure(int pages, const RunResult& r, const std::string& logBase)
{
    std::fprintf(stderr,
                 "bench_ImportBench: FAILED: the import of %d pages did not succeed (q7host exit status %d, %d "
                 "errors reported, database %lld bytes); no figures for it. q7host's standard error (%s.err):\n",
                 pages, r.exitStatus, r.errors, r.databaseBytes, logBase.c_str());
    std::ifstream in(logBase + ".err");
    std::string l;
    for (int n = 0; n < 20 && std::getline(in, l); ++n)
        std::fprintf(stderr, "  %s\n", l.c_str());
}

int usage()
{
    std::fprintf(stderr, "usage: bench_ImportBench [--runs K] [--dir DIR] [--keep] [PAGES ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 1;
    bool keep = false;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::vector<int> pageCounts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1)
                return usage();
        } else if (a == "--dir" && i + 1 < argc) {
            base = argv[++i];
        } else if (a == "--keep") {
            keep = true;
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && std::atoi(a.c_str()) > 0) {
            pageCounts.push_back(std::atoi(a.c_str()));
        } else {
            return usage();
        }
    }
    if (pageCounts.empty())
        pageCounts = {100, 1000, 5000};

    std::string templ = base + "/zef-importbench-XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        std::fprintf(stderr, "cannot make a temporary folder under %s: %s\n", base.c_str(), std::strerror(errno));
        return 1;
    }
    const std::string work = buffer.data();

    std::printf("q7host: %s\nfolder: %s\n%d components per page, every %dth page a report page of %d, %d run(s) per "
                "size (middle wall time shown)\n\n",
                ZEF_Q7HOST, work.c_str(), kComponentsPerPage, kReportEvery, kComponentsPerReportPage, runs);
    std::printf("%7s %11s %8s %8s %8s %12s %8s %8s %6s %7s\n", "pages", "components", "file MB", "seconds", "cpu s",
                "components/s", "us/comp", "peak MB", "ratio", "db MB");

    int failures = 0;
    double firstMicros = 0;
    for (int pages : pageCounts) {
        const std::string dir = work + "/P" + std::to_string(pages);
        std::string zefPath;
        if (!generateProject(dir, pages, zefPath)) {
            std::fprintf(stderr, "cannot write the project of %d pages into %s\n", pages, dir.c_str());
            ++failures;
            continue;
        }
        struct stat st {};
        stat(zefPath.c_str(), &st);
        const std::string target = dir + "/bench.q7p";

        std::vector<RunResult> results;
        const std::string logBase = dir + "/q7host";
        for (int k = 0; k < runs && (results.empty() || results.back().ok); ++k)
            results.push_back(importProject(zefPath, target, logBase));
        if (!results.back().ok) {
            reportFailure(pages, results.back(), logBase);
            ++failures;
            keep = true;
            continue;
        }
        std::sort(results.begin(), results.end(),
                  [](const RunResult& a, const RunResult& b) { return a.seconds < b.seconds; });
        const RunResult& r = results[results.size() / 2];

        const long long components = componentsOf(pages);
        const double micros = r.seconds * 1e6 / static_cast<double>(components);
        if (firstMicros == 0)
            firstMicros = micros;
        std::printf("%7d %11lld %8.1f %8.2f %8.2f %12.0f %8.2f %8.1f %6.2f %7.1f\n", pages, components,
                    static_cast<double>(st.st_size) / 1e6, r.seconds, r.cpuSeconds,
                    static_cast<double>(components) / r.seconds, micros, static_cast<double>(r.peakKb) / 1024.0,
                    micros / firstMicros, static_cast<double>(r.databaseBytes) / 1e6);
        std::fflush(stdout);
        if (r.messageLines > 0) {
            std::fprintf(stderr, "  %d pages: q7host wrote %ld line(s) to standard error (see %s/q7host.err)\n", pages,
                         r.messageLines, dir.c_str());
            keep = true;
        }
        if (!keep)
            removeTree(dir);
    }
    if (keep)
        std::printf("\nprojects kept in %s\n", work.c_str());
    else
        removeTree(work);
    if (failures > 0)
        std::fprintf(stderr, "bench_ImportBench: FAILED: %d of %zu sizes did not import\n", failures,
                     pageCounts.size());
    return failures == 0 ? 0 : 1;
}
