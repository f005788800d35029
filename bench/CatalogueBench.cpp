// Time and memory of a catalogue import (the cable and plug operations of the import interface,
// reading the catalogue and writing its articles into the host's parts management) against the
// catalogue's size. Five rows:
//
//   CableRepeatedEntries/N  one cable record named by N index entries: the file grows by 6 bytes
//                           per entry, and so must time and memory, however much the record gives
//   PlugRepeatedEntries/N   the same for a plug record
//   CableDistinctRecords/N  N records of their own: time and memory grow with the records
//   CableNumberedSpecifications/K
//                           one record of numbered wires whose specifications are 1, 2, … K: K
//                           articles of 1 to K wires, about K²/2 templates from a file of a few
//                           bytes for each of them (the format allows it, so they are written)
//   CableNamedCrossSections/K
//                           one record of named wires with K specifications of one wire and K
//                           cross-sections: each of the K writes the same K articles again,
//                           2·K² templates on K articles
//   CableNamedWires/C       one record of 24 named wires (one wire-count entry) and C
//                           cross-sections: C articles of 25 templates each
//   PlugPins/P              one plug record of P pins: one article of P + 1 templates
//   PlugRecords/N           N plug records of 2 pins each (as the demo's plug): N articles of 3
//                           templates each
//
// Each row prints the file's size (fileBytes), the articles written (articles), the templates
// written (templates) and those the parts database holds at the end (keptTemplates: a template
// written again for the same article replaces the article's list), the peak of the heap above
// the heap before the call (peakHeapKB, counted by the operators new and delete of this program),
// that peak per template written (heapBytesPerTemplate), the heap still held after the call,
// which the parts database keeps, per template written (heldBytesPerTemplate), and the peak and
// the held heap per template kept (peakBytesPerKeptTemplate, heldBytesPerKeptTemplate: what an
// article of few templates costs shows here). It is a benchmark, not a test: ctest and CI never
// run it.
//
//   bench_CatalogueBench [--benchmark_filter=Repeated]

#include "CatalogueBuilder.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModuleLoader.h>
#include <corekit/EHostLog.h>
#include <corekit/Q7Records.h>
#include <objhandles/DMHandleBase.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <services/PartsDatabase.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace {

std::atomic<long long> s_heap{0};
std::atomic<long long> s_peak{0};

void* counted(void* p)
{
    if (!p)
        throw std::bad_alloc();
    const long long now = s_heap += static_cast<long long>(malloc_usable_size(p));
    long long peak = s_peak.load();
    while (now > peak && !s_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

// The operators new of this program take their memory from malloc, so free gives it back (the
// compiler cannot see that pairing once the operators are inlined).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void released(void* p) noexcept
{
    if (p)
        s_heap -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
#pragma GCC diagnostic pop

} // namespace

void* operator new(std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size) { return counted(std::malloc(size ? size : 1)); }
void operator delete(void* p) noexcept { released(p); }
void operator delete[](void* p) noexcept { released(p); }
void operator delete(void* p, std::size_t) noexcept { released(p); }
void operator delete[](void* p, std::size_t) noexcept { released(p); }

namespace {

namespace fs = std::filesystem;

// The catalogue files of this run, in a folder of their own that goes with the process.
struct Folder {
    Folder() : path(fs::temp_directory_path() / ("catalogue_bench_" + std::to_string(::getpid())))
    {
        fs::create_directories(path);
    }
    ~Folder()
    {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

Folder& folder()
{
    static Folder s_folder;
    return s_folder;
}

IV5ZefImport* importInterface()
{
    // The module is loaded the way a host loads it, and stays for the whole run.
    static AfModuleLoader s_loader;
    static IV5ZefImport* s_import = []() -> IV5ZefImport* {
        if (!s_loader.load(ZEF_MODULE))
            return nullptr;
        // Like q7host, the host keeps no actions or commands in its log and none of the
        // stand-in's records of calls (they are for tests).
        EHostLog::setKept(EHostLogEntry::Kind::Action, false);
        EHostLog::setKept(EHostLogEntry::Kind::Command, false);
        Q7Records::setKept(false);
        return dynamic_cast<IV5ZefImport*>(AfInterfaceManager::getInstance()->createInstance(L"ZefImport"));
    }();
    return s_import;
}

// A cable record of numbered wires: 20 cables of 24 wires each.
CatalogueRecord cable(const std::string& type)
{
    CatalogueRecord record = cableRecord(type, 1, "24,24,24,24,24,24,24,24,24,24,24,24,24,24,24,24,24,24,24,24");
    record.byte(0);
    return record;
}

std::string write(const std::string& name, const std::string& bytes)
{
    const fs::path file = folder().path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

// The templates the articles of the parts database hold, one article at a time.
std::size_t keptTemplates()
{
    std::size_t kept = 0;
    const DbDatabaseId db = PartsDatabase::current();
    for (std::uint32_t id : Q7Store::instance().objectIds(db)) {
        const Q7HandleFields article(DMHandleBase(db, id));
        PartsArticle found;
        if (PartsDatabase::findArticle(article.getFieldText("partNumber"), article.getFieldText("variant"), found))
            kept += found.templates.size();
    }
    return kept;
}

// One import per iteration into an empty parts database.
void run(benchmark::State& state, const std::string& file, bool cables)
{
    IV5ZefImport* import = importInterface();
    if (!import) {
        state.SkipWithError("the import interface could not be made");
        return;
    }
    long long peak = 0;
    long long held = 0;
    std::size_t articles = 0;
    int templates = 0;
    std::size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PartsDatabase::reset();
        PartsDatabase::resetCounts();
        EHostLog::clear();
        const long long before = s_heap.load();
        s_peak = before;
        state.ResumeTiming();
        bool ok = false;
        if (cables) {
            zefimportcabledata request;
            request.catalogueFile = EString::fromUtf8(file);
            request.importMode = ZefArticleCreateAndUpdate;
            request.articleNumberFormat.firstPart = 1;
            request.articleNumberFormat.secondSeparator = L'-';
            request.articleNumberFormat.secondPart = 2;
            request.articleNumberFormat.thirdSeparator = L'-';
            request.articleNumberFormat.thirdPart = 3;
            ok = import->importCableDefinitions(request);
        } else {
            zefimportplugdata request;
            request.catalogueFile = EString::fromUtf8(file);
            request.importMode = ZefArticleCreateAndUpdate;
            ok = import->importPlugDefinitions(request);
        }
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("the catalogue was not imported");
        peak = s_peak.load() - before;
        held = s_heap.load() - before;
        templates = PartsDatabase::counts().templatesAdded;
        // The articles and the templates they hold are counted after the peak and the held heap
        // were taken, so their count is no part of either.
        articles = Q7Store::instance().objectIds(PartsDatabase::current()).size();
        kept = keptTemplates();
        PartsDatabase::reset();
        state.ResumeTiming();
    }
    state.counters["fileBytes"] = static_cast<double>(fs::file_size(file));
    state.counters["articles"] = static_cast<double>(articles);
    state.counters["templates"] = static_cast<double>(templates);
    state.counters["peakHeapKB"] = static_cast<double>(peak) / 1024.0;
    state.counters["heapBytesPerTemplate"] = templates > 0 ? static_cast<double>(peak) / templates : 0.0;
    state.counters["heldBytesPerTemplate"] = templates > 0 ? static_cast<double>(held) / templates : 0.0;
    state.counters["keptTemplates"] = static_cast<double>(kept);
    state.counters["peakBytesPerKeptTemplate"] = kept > 0 ? static_cast<double>(peak) / static_cast<double>(kept) : 0.0;
    state.counters["heldBytesPerKeptTemplate"] = kept > 0 ? static_cast<double>(held) / static_cast<double>(kept) : 0.0;
}

void CableRepeatedEntries(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    run(state, write("R" + std::to_string(entries) + ".KLB", buildCatalogueNamingOneRecord(cable("LIYY"), entries)),
        true);
}

void PlugRepeatedEntries(benchmark::State& state)
{
    const int entries = static_cast<int>(state.range(0));
    std::vector<std::string> pins;
    for (int i = 1; i <= 200; ++i)
        pins.push_back(std::to_string(i));
    run(state,
        write("R" + std::to_string(entries) + ".KLS",
              buildCatalogueNamingOneRecord(plugRecord("X200", "200", "1", pins), entries)),
        false);
}

void CableDistinctRecords(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    std::vector<CatalogueRecord> all;
    for (int i = 0; i < records; ++i)
        all.push_back(cable("C" + std::to_string(i)));
    run(state, write("D" + std::to_string(records) + ".KLB", buildCatalogue(all)), true);
}

// Specifications 1, 2, … k of numbered wires.
void CableNumberedSpecifications(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    std::string specifications;
    for (int i = 1; i <= k; ++i)
        specifications += (i > 1 ? "," : "") + std::to_string(i);
    CatalogueRecord record = cableRecord("NUM", 1, specifications);
    record.byte(0);
    run(state, write("N" + std::to_string(k) + ".KLB", buildCatalogue({record})), true);
}

// k specifications of one named wire each (kind 3), and the cross-sections 1.00, 1.01, … of the
// record: each of the specifications is an article of each cross-section, and all have one
// wire, so each of them writes the same k articles.
void CableNamedCrossSections(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    std::string specifications;
    std::string crossSections;
    for (int i = 0; i < k; ++i) {
        specifications += i > 0 ? ",1" : "1";
        crossSections += (i > 0 ? ";" : "") + std::to_string(100 + i);
    }
    CatalogueRecord record = cableRecord("NAMED", 3, specifications);
    for (int i = 0; i < k; ++i)
        record.line("0W" + std::to_string(i));
    record.line(crossSections);
    run(state, write("C" + std::to_string(k) + ".KLB", buildCatalogue({record})), true);
}

// 24 named wires (kind 3) in one wire-count entry, and the cross-sections 1.00, 1.01, … of the
// record: each cross-section is an article of its own with the 24 wires.
void CableNamedWires(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    std::string crossSections;
    for (int i = 0; i < sections; ++i)
        crossSections += (i > 0 ? ";" : "") + std::to_string(100 + i);
    CatalogueRecord record = cableRecord("WIRES", 3, "24");
    for (int i = 0; i < 24; ++i)
        record.line("0W" + std::to_string(i + 1));
    record.line(crossSections);
    run(state, write("W" + std::to_string(sections) + ".KLB", buildCatalogue({record})), true);
}

// One plug of p pins named 1, 2, … p.
void PlugPins(benchmark::State& state)
{
    const int p = static_cast<int>(state.range(0));
    std::vector<std::string> pins;
    for (int i = 1; i <= p; ++i)
        pins.push_back(std::to_string(i));
    run(state,
        write("P" + std::to_string(p) + ".KLS", buildCatalogue({plugRecord("XP", std::to_string(p), "1", pins)})),
        false);
}

// n plugs of two pins each.
void PlugRecords(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<CatalogueRecord> all;
    for (int i = 0; i < n; ++i)
        all.push_back(plugRecord("X" + std::to_string(i), "2", "1", {"1", "2"}));
    run(state, write("S" + std::to_string(n) + ".KLS", buildCatalogue(all)), false);
}

} // namespace

BENCHMARK(CableRepeatedEntries)->RangeMultiplier(8)->Range(1, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK(PlugRepeatedEntries)->RangeMultiplier(8)->Range(1, 4096)->Unit(benchmark::kMillisecond);
BENCHMARK(CableDistinctRecords)->RangeMultiplier(8)->Range(1, 512)->Unit(benchmark::kMillisecond);
BENCHMARK(CableNumberedSpecifications)->Arg(64)->Arg(256)->Arg(1024)->Arg(2047)->Unit(benchmark::kMillisecond);
BENCHMARK(CableNamedCrossSections)->Arg(64)->Arg(256)->Arg(1024)->Arg(1800)->Unit(benchmark::kMillisecond);
BENCHMARK(CableNamedWires)->Arg(64)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);
BENCHMARK(PlugPins)->Arg(512)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(PlugRecords)->Arg(512)->Arg(1024)->Arg(2048)->Arg(4096)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
