// End-to-end speed of the symbol-file import: generates old symbol files of a given number of
// symbols (500, 2,000 and 8,000 by default), each with 4 variants (the symbol and its three
// quarter turns) of 8 terminals, or of one symbol of a given number of terminals, imports each
// through q7host in a child process (library file included) and prints wall time, the child's CPU
// time, symbols (or terminals) per second, the time per symbol (or terminal) and its ratio to that
// of the first size, the child's peak memory and the library file's size.
//
//   bench_SymbolFileBench [--runs K] [--dir DIR] [--keep] [--shape SHAPE] [--q7host PATH --module PATH]
//                         [SIZE ...]
//
// --runs K       imports every file K times and reports the run with the middle wall time
// --dir DIR      where the temporary folders are made (default: $TMPDIR or /tmp)
// --keep         leaves the generated files and the libraries behind
// --shape SHAPE  what grows with SIZE (the time per unit should not):
//                symbols       SIZE symbols of 8 terminals per variant (default sizes 500, 2000, 8000)
//                symbolpoints  one symbol of SIZE terminals (connection points, records 1111) per
//                              variant, half of them along its top and half along its bottom (default
//                              sizes 1024, 2048, ..., 32768): each becomes a terminal definition of
//                              the variant, matched against variant 0's, with its connection-point
//                              texts, and the library's grid is computed from them
// --q7host PATH, --module PATH
//                another q7host and module than those of this build (to measure an older build
//                with the same benchmark)
//
// A symbol has a tag of its own, a rectangle for its body, a line, the places of its device
// tag (records 1106, 1107) and 8 terminals: 4 pointing up along its top, 4 pointing down along
// its bottom. Variants 1 to 3 are the quarter turns of variant 0, drawn so that their terminals
// match variant 0 turned, as the old generation drew them. Every variant gets its connection-
// point texts and property texts, so the library holds about 40 objects per variant.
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

namespace {

struct Terminal {
    int x, y;
    char direction; // 'u', 'r', 'd', 'l'
};

std::string num(long long v) { return std::to_string(v); }

// The end of a terminal's stub in old units (y down): up 160 units, left and right 80.
void stubOffset(char direction, int& dx, int& dy)
{
    dx = direction == 'r' ? 80 : direction == 'l' ? -80 : 0;
    dy = direction == 'u' ? -160 : 0;
}

char turnDirection(char direction, int quarters)
{
    static const char kOrder[] = {'r', 'u', 'l', 'd'}; // counter-clockwise on the page
    int i = 0;
    while (kOrder[i] != direction)
        ++i;
    return kOrder[(i + quarters) % 4];
}

// Variant 0 turned by quarter turns on the page: the stub ends turn, the terminals point the
// turned way and sit their own stub back from the turned end.
std::vector<Terminal> turned(const std::vector<Terminal>& base, int quarters)
{
    std::vector<Terminal> out;
    for (const Terminal& t : base) {
        int dx = 0, dy = 0;
        stubOffset(t.direction, dx, dy);
        int x = t.x + dx, y = t.y + dy;
        for (int q = 0; q < quarters; ++q) {
            const int x0 = x;
            x = y, y = -x0;
        }
        const char direction = turnDirection(t.direction, quarters);
        stubOffset(direction, dx, dy);
        out.push_back({x - dx, y - dy, direction});
    }
    return out;
}

void record(std::string& out, const std::string& text)
{
    out += text;
    out += "\r\n";
}

// A symbol of `terminals` terminals per variant (an even number): half of them pointing up along
// its top, half pointing down along its bottom, 5 mm apart.
void writeSymbol(std::string& out, int number, int terminals = 8)
{
    record(out, "1100 " + num(number));
    record(out, "1101 S" + num(number));
    record(out, "1102 Symbol " + num(number));
    record(out, "1103 20");
    record(out, "997038 101,1,1");
    std::vector<Terminal> base;
    const int half = terminals / 2;
    for (int i = 0; i < half; ++i) {
        base.push_back({-(half - 1) * 100 + i * 200, -200, 'u'});
        base.push_back({-(half - 1) * 100 + i * 200, 200, 'd'});
    }
    for (int v = 0; v < 4; ++v) {
        record(out, "1105 " + num(v));
        record(out, "1106 0,-400,0,0");
        record(out, "1107 0,-500,0,1");
        record(out, "1109 0,400");
        record(out, "1110 2,-400,-200,400,200");
        record(out, "1110 1,-400,0,400,0");
        for (const Terminal& t : turned(base, v)) {
            const int right = t.direction == 'r', up = t.direction == 'u', left = t.direction == 'l',
                      down = t.direction == 'd';
            record(out, "1111 " + num(t.x) + "," + num(t.y) + "," + num(right) + "," + num(up) + "," + num(left) + "," +
                            num(down) + ",0,0,0,0");
        }
        record(out, "1150");
    }
    record(out, "1151");
}

// What grows with the size: the symbols of the file, or the terminals of its one symbol.
enum class Shape { Symbols, SymbolPoints };

bool generateFile(const std::string& path, Shape shape, int size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const int symbols = shape == Shape::Symbols ? size : 1;
    std::string text;
    record(text, "1000 4000");
    record(text, "1003 " + num(symbols));
    record(text, "1004 Benchmark library");
    for (int s = 1; s <= symbols; ++s) {
        writeSymbol(text, s, shape == Shape::Symbols ? 8 : size);
        if (text.size() > (1u << 20)) {
            out << text;
            text.clear();
        }
    }
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

struct RunResult : ChildRun {
    bool ok = false;
    long long libraryBytes = 0;
};

// The q7host and module that run the imports.
struct Host {
    std::string q7host = ZEF_Q7HOST;
    std::string module = ZEF_MODULE;
};

RunResult importFile(const Host& host, const std::string& source, const std::string& target, const std::string& logBase)
{
    RunResult r;
    static_cast<ChildRun&>(r) = runQ7HostVerb(host.q7host.c_str(), host.module.c_str(), "import-symbol-file", source,
                                              target, logBase, r.libraryBytes);
    r.ok = r.ran && r.exitStatus == 0 && r.libraryBytes > 0;
    return r;
}

int usage()
{
    std::fprintf(stderr, "usage: bench_SymbolFileBench [--runs K] [--dir DIR] [--keep] [--shape symbols|symbolpoints] "
                         "[--q7host PATH --module PATH] [SIZE ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 1;
    bool keep = false;
    Shape shape = Shape::Symbols;
    Host host;
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::vector<int> sizes;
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
        } else if (a == "--shape" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name == "symbols")
                shape = Shape::Symbols;
            else if (name == "symbolpoints")
                shape = Shape::SymbolPoints;
            else
                return usage();
        } else if (a == "--q7host" && i + 1 < argc) {
            host.q7host = argv[++i];
        } else if (a == "--module" && i + 1 < argc) {
            host.module = argv[++i];
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && std::atoi(a.c_str()) > 0) {
            sizes.push_back(std::atoi(a.c_str()));
        } else {
            return usage();
        }
    }
    if (sizes.empty())
        sizes = shape == Shape::Symbols ? std::vector<int>{500, 2000, 8000}
                                        : std::vector<int>{1024, 2048, 4096, 8192, 16384, 32768};
    const char* unit = shape == Shape::Symbols ? "symbols" : "points";

    std::string templ = base + "/zef-symbolbench-XXXXXX";
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        std::fprintf(stderr, "cannot make a temporary folder under %s: %s\n", base.c_str(), std::strerror(errno));
        return 1;
    }
    const std::string work = buffer.data();
    std::printf("q7host: %s\nfolder: %s\n%s, %d run(s) per size (middle wall time shown)\n\n", host.q7host.c_str(),
                work.c_str(),
                shape == Shape::Symbols ? "4 variants of 8 terminals per symbol"
                                        : "one symbol of 4 variants of SIZE terminals (points) each",
                runs);
    std::printf("%8s %8s %8s %8s %10s %8s %8s %8s %6s\n", unit, "file MB", "seconds", "cpu s", "per s", "us/unit",
                "peak MB", "lib MB", "ratio");

    int failures = 0;
    double firstMicros = 0;
    for (int size : sizes) {
        const std::string source = work + "/S" + std::to_string(size) + ".ASC";
        if (!generateFile(source, shape, size)) {
            std::fprintf(stderr, "cannot write %s\n", source.c_str());
            ++failures;
            continue;
        }
        struct stat st {};
        stat(source.c_str(), &st);
        const std::string target = work + "/L" + std::to_string(size) + ".q7s";
        std::vector<RunResult> results;
        for (int k = 0; k < runs; ++k)
            results.push_back(importFile(host, source, target, work + "/q7host" + std::to_string(size)));
        std::sort(results.begin(), results.end(),
                  [](const RunResult& a, const RunResult& b) { return a.seconds < b.seconds; });
        const RunResult& r = results[results.size() / 2];
        const double micros = r.seconds * 1e6 / size;
        if (firstMicros == 0)
            firstMicros = micros;
        std::printf("%8d %8.1f %8.2f %8.2f %10.0f %8.1f %8.1f %8.1f %6.2f\n", size,
                    static_cast<double>(st.st_size) / 1e6, r.seconds, r.cpuSeconds, size / r.seconds, micros,
                    static_cast<double>(r.peakKb) / 1024.0, static_cast<double>(r.libraryBytes) / 1e6,
                    micros / firstMicros);
        std::fflush(stdout);
        for (const RunResult& each : results) {
            if (!each.ok) {
                std::fprintf(stderr, "  %d %s: q7host ended with status %d (see %s/q7host%d.err)\n", size, unit,
                             each.exitStatus, work.c_str(), size);
                ++failures;
                keep = true;
                break;
            }
        }
    }
    if (keep)
        std::printf("\nfiles kept in %s\n", work.c_str());
    else
        removeTree(work);
    return failures == 0 ? 0 : 1;
}
