// Throughput of the exchange record reader: generates an exchange file of a given size (50 MB
// by default) with a realistic mix of records, reads it through both passes of a reader that
// touches every field, and prints MB/s per pass and the peak memory of the process.
//
//   bench_ReaderBench [megabytes] [directory]
//
// The peak memory is printed after a small file (1/10 of the size) and after the big one:
// the reader holds one record at a time, so both figures should be about the same.

#include "frame/BaseParser.h"
#include "frame/ZefEntry.h"

#include <taskmeter/EProgress.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A reader that looks at every field of every record.
class TouchingParser : public BaseParser {
public:
    explicit TouchingParser(const std::string& path) : BaseParser(EFileName(EString::fromUtf8(path))) {}
    unsigned long long records = 0, fields = 0, characters = 0;

protected:
    bool touch(ZefEntry& entry)
    {
        ++records;
        for (int i = 0; i < entry.getFieldCount(); ++i) {
            const EString& field = entry.getField(i);
            ++fields;
            characters += static_cast<unsigned long long>(field.getLength());
            if (!field.isEmpty())
                characters += static_cast<unsigned long long>(field[0] & 1);
        }
        return true;
    }
    bool analyse(ZefEntry& entry) override { return touch(entry); }
    bool process(ZefEntry& entry) override { return touch(entry); }
};

// One block of records as an old project page holds them (CR LF line ends, Windows-1252).
std::string recordBlock(int n)
{
    const std::string i = std::to_string(n);
    std::string block;
    block += "901 " + i + ",Page " + i + "\r\n";
    block += "903 Description of the page " + i + "\r\n";
    block += "850 " + i + ",12,0,1000,2000,0\r\n";
    block += "851 -K" + i + ",a,b,c\r\n";
    block += "853 Main function\r\n";
    block += "10 -K" + i + "\r\n";
    block += "16 ART-" + i + ",Manufacturer,Type 4711,order no,1,2,3,4,5,6,7,8,9,10,11,12,13,14\r\n";
    block += "998 continued text of the article\r\n";
    block += "28 1,2,3,4,5\r\n";
    block += "997,8,W" + i + ",3x1.5,AWG 14,1,2,3\r\n";
    block += "116 5,100,200,300\r\n";
    block += "1110 1,10,20,30,40\r\n";
    block += "954 3\xBA"
             "Text of element three\r\n";
    block += "103 7\xBA"
             "first line of a long text\\1\r\n";
    block += "103 second line of the text\r\n";
    block += "90 Connection text with @KOMMA@ inside\r\n";
    block += "850 " + i + "\t13\t0\t1500\t2500\t0\r\n";
    block += "\r\n";
    block += "600 free,text,with,commas,\xCF-marker\r\n";
    block += "-290 1,2,3,4,rest of the text\r\n";
    return block;
}

std::string generate(const std::string& dir, double megabytes, const std::string& name)
{
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << "4001 V5 exchange file\r\n940 ,\r\n";
    const unsigned long long target = static_cast<unsigned long long>(megabytes * 1024 * 1024);
    unsigned long long written = 0;
    for (int n = 1; written < target; ++n) {
        const std::string block = recordBlock(n);
        out << block;
        written += block.size();
    }
    return path;
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU time of the process (user and system), which other work on the machine disturbs less
// than the wall clock.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

bool measure(const std::string& path, bool print)
{
    std::ifstream probe(path, std::ios::binary | std::ios::ate);
    const double mb = static_cast<double>(probe.tellg()) / (1024.0 * 1024.0);
    EProgress progress;
    progress.beginPart(100, L"bench");
    TouchingParser parser(path);
    parser.setProgress(&progress);
    const double c0 = cpuSeconds();
    auto t0 = std::chrono::steady_clock::now();
    const bool analysed = parser.analyseFile();
    auto t1 = std::chrono::steady_clock::now();
    const double c1 = cpuSeconds();
    const unsigned long long analysedRecords = parser.records;
    const bool processed = parser.processFile(100);
    auto t2 = std::chrono::steady_clock::now();
    const double c2 = cpuSeconds();
    if (!analysed || !processed) {
        std::fprintf(stderr, "reading %s failed\n", path.c_str());
        return false;
    }
    if (print) {
        std::printf("file                 %.1f MB, %llu records, %llu fields per pass\n", mb, analysedRecords,
                    parser.fields / 2);
        std::printf("analyse pass         %.2f s  %.1f MB/s   (CPU %.2f s  %.1f MB/s)\n", seconds(t1 - t0),
                    mb / seconds(t1 - t0), c1 - c0, mb / (c1 - c0));
        std::printf("process pass         %.2f s  %.1f MB/s   (CPU %.2f s  %.1f MB/s)\n", seconds(t2 - t1),
                    mb / seconds(t2 - t1), c2 - c1, mb / (c2 - c1));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const double megabytes = argc > 1 ? std::atof(argv[1]) : 50.0;
    const std::string dir = argc > 2 ? argv[2] : "/tmp";
    const std::string small = generate(dir, megabytes / 10, "zef_bench_small_" + std::to_string(getpid()) + ".ASC");
    const std::string big = generate(dir, megabytes, "zef_bench_" + std::to_string(getpid()) + ".ASC");
    bool ok = measure(small, false);
    const long afterSmall = peakKilobytes();
    ok = ok && measure(big, true);
    const long afterBig = peakKilobytes();
    std::printf("peak memory          %ld KB after %.1f MB, %ld KB after %.1f MB\n", afterSmall, megabytes / 10,
                afterBig, megabytes);
    std::remove(small.c_str());
    std::remove(big.c_str());
    return ok ? 0 : 1;
}
