// Memory that the operations of the import interface leave behind in a long-running host:
// runs each operation a few thousand times in one process, the way a host that stays up for a
// working day calls it again and again, and prints how much the heap grew per call.
//
//   bench_CallMemoryBench [calls] [--keep-records] [operation ...]   (default: 2000 calls of each)
//
// The module is loaded as q7host loads it. Every call is made as a host makes it: the interface
// is created by name, the operation runs on the demo's files (examples/demo), the result
// severity is read, the interface is released, the databases the call made (the new project,
// the symbol library, the database a form or macro went into) are removed, as a host closes
// them once they are saved, and the host log is emptied once the host has shown the call's
// messages. Like q7host, the host keeps no actions or commands in its log and none of the
// stand-in's records of calls (they are for tests; --keep-records keeps them, as the test
// programs do). The parts database is the host's own for
// the whole session: the catalogue operations write the same articles into it again and again,
// so it does not grow.
//
// The heap in use (the C library's allocated bytes, mallinfo2) is read after a warm-up of a
// tenth of the calls (at least 20) and again after all calls; the difference divided by the
// calls after the warm-up is the growth per call. The first call's severity and the objects of
// the databases it made show that the operation did its work. It is a benchmark, not a test:
// ctest and CI never run it. With ZEF_KEEP_AT_EXIT=1 the process ends without taking the
// module down, so a heap profiler shows what the calls left behind as not freed
// (heaptrack bench_CallMemoryBench 300 importProject).

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModuleLoader.h>
#include <corekit/EHostLog.h>
#if __has_include(<corekit/Q7Records.h>)
#include <corekit/Q7Records.h>
#endif
#include <objhandles/Q7Store.h>
#include <projmodel/DMProject.h>
#include <projmodel/DMSymbolQuery.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path s_work;                           // the folder of this run
fs::path s_demo;                           // the demo project's files
DbDatabaseId s_symbolLibrary = DB_ID_NONE; // the library hasNoGraphTermDefs asks about

EString modulePath(const fs::path& path) { return ELocalPath::toModulePath(path.string()); }

std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// A project database for an operation that adds to one, as a host makes it for a new project.
DbDatabaseId newProjectDatabase(const char* name)
{
    const DbDatabaseId id = EsDatabaseInterface::create(modulePath(s_work / name));
    if (id != DB_ID_NONE)
        DMProject::create(id, false, 2147483647);
    return id;
}

// What one call gave: the result severity and the objects of the databases it made.
struct CallResult {
    int severity = -1;
    std::size_t objects = 0;
};

// One call: the interface made by name, the operation, the severity asked, the interface
// released, and the databases the call made (and those the host made for it) removed.
CallResult call(const std::function<void(IV5ZefImport&)>& operation)
{
    CallResult result;
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();
    const std::set<DbDatabaseId> old(before.begin(), before.end());
    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        operation(*import);
        result.severity = import->getResultSeverity();
    }
    if (object)
        object->release();
    for (DbDatabaseId id : Q7Store::instance().databaseIds()) {
        if (old.count(id))
            continue;
        result.objects += Q7Store::instance().objectIds(id).size();
        EsDatabaseInterface::remove(id);
    }
    // The host has shown the call's messages: a host that stays up lets its log go.
    EHostLog::clear();
    return result;
}

struct Operation {
    const char* name;
    std::function<void(IV5ZefImport&)> run;
};

std::vector<Operation> operations()
{
    std::vector<Operation> list;
    list.push_back({"importProject", [](IV5ZefImport& import) {
                        // The libraries of the project made before are replaced, as q7host does
                        // when it replaces a project.
                        std::error_code error;
                        fs::remove_all(s_work / "demo.q7e", error);
                        zefimportprojectdata request;
                        request.sourceFile = modulePath(s_work / "DEMO.ZEF");
                        request.displayName = request.sourceFile;
                        request.targetFile = modulePath(s_work / "demo.q7p");
                        request.createCables = true;
                        import.importProject(request);
                    }});
    list.push_back({"importCableDefinitions", [](IV5ZefImport& import) {
                        zefimportcabledata request;
                        request.catalogueFile = modulePath(s_work / "KABEL.KLB");
                        request.articleNumberFormat = {1, L'-', 2, L'-', 3};
                        import.importCableDefinitions(request);
                    }});
    list.push_back({"importPlugDefinitions", [](IV5ZefImport& import) {
                        zefimportplugdata request;
                        request.catalogueFile = modulePath(s_work / "STECKER.KLS");
                        import.importPlugDefinitions(request);
                    }});
    list.push_back({"importContactorDefinitions", [](IV5ZefImport& import) {
                        zefimportcontactordata request;
                        request.databaseId = static_cast<uint32_t>(-2);
                        request.character = static_cast<char>(255);
                        request.symbolLibraryId = -1;
                        request.contactorFile = modulePath(s_work / "SCHUETZ.DAT");
                        request.displayName = request.contactorFile;
                        import.importContactorDefinitions(request);
                    }});
    list.push_back({"importSymbolFile", [](IV5ZefImport& import) {
                        zefimportsymboldata request;
                        request.symbolFile = EFileName(modulePath(s_work / "DEMOSYM.ASC"));
                        request.displayFile = request.symbolFile;
                        request.targetLibrary = EFileName(modulePath(s_work / "libs" / "DEMOSYM.q7s"));
                        request.connectionTextOffset = EPoint(2.3, 1.3);
                        request.replaceLibrary = true;
                        import.importSymbolFile(request);
                    }});
    list.push_back({"importForm", [](IV5ZefImport& import) {
                        zefimportformdata request;
                        request.formFile = EFileName(modulePath(s_work / "DEMOKL.NTK"));
                        request.displayName = request.formFile.getFullName();
                        request.databaseId = newProjectDatabase("forms.q7p");
                        import.importForm(request);
                    }});
    list.push_back({"importFormWithFrame", [](IV5ZefImport& import) {
                        zefprojectsettingsdata settings;
                        settings.directory = modulePath(s_work);
                        import.readProjectFrameData(settings);
                        zefimportframedata request;
                        request.formFile = EFileName(modulePath(s_work / "DEMOFRM.EXP"));
                        request.displayName = request.formFile.getFullName();
                        request.databaseId = newProjectDatabase("frames.q7p");
                        request.frameData = settings.frameData;
                        request.scale = 1.0;
                        import.importFormWithFrame(request);
                        import.clearProjectSettings();
                    }});
    list.push_back({"importMacro", [](IV5ZefImport& import) {
                        zefimportmacrodata request;
                        request.macroValue = 12;
                        request.displayName = modulePath(s_work / "DEMO.M1");
                        request.macroFile = EFileName(request.displayName);
                        request.targetFile = EFileName(modulePath(s_work / "macros" / "Motors" / "STARTER.M1"));
                        request.macroName = EFileName(EString(L"MOTORS\\STARTER.M1"));
                        request.macroType = static_cast<ZefMacroType>(1);
                        request.databaseId = newProjectDatabase("macros.q7p");
                        import.importMacro(request);
                    }});
    list.push_back({"queries", [](IV5ZefImport& import) {
                        const EString form = modulePath(s_work / "DEMOKL.NTK");
                        import.getFormTypeCount(form);
                        std::set<uint8_t> types;
                        import.getFormTypes(form, types);
                        std::vector<EString> drives;
                        import.getOldInstallationDrives(drives, true);
                        DMSymbolQuery query(s_symbolLibrary, 0);
                        query.getSymbol(static_cast<std::int16_t>(1));
                        import.hasNoGraphTermDefs(query.first());
                        import.setResultSeverity(2);
                    }});
    return list;
}

bool setUp(AfModuleLoader& loader)
{
    s_work = fs::temp_directory_path() / ("zef_call_memory_" + std::to_string(::getpid()));
    s_demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
    std::error_code error;
    fs::remove_all(s_work, error);
    fs::create_directories(s_work / "libs", error);
    for (const fs::directory_entry& entry : fs::directory_iterator(s_demo, error))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), s_work / entry.path().filename(), fs::copy_options::overwrite_existing, error);
    if (error) {
        std::fprintf(stderr, "cannot copy the demo files into %s: %s\n", s_work.c_str(), error.message().c_str());
        return false;
    }
    // The module is loaded the way a host loads it.
    if (!loader.load(ZEF_MODULE)) {
        std::fprintf(stderr, "%s\n", loader.getError().c_str());
        return false;
    }
    // The library that hasNoGraphTermDefs is asked about stays open for the whole run.
    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefimportsymboldata request;
        request.symbolFile = EFileName(modulePath(s_work / "DEMOSYM.ASC"));
        request.displayFile = request.symbolFile;
        request.targetLibrary = EFileName(modulePath(s_work / "libs" / "KEPT.q7s"));
        request.connectionTextOffset = EPoint(2.3, 1.3);
        import->importSymbolFile(request);
        s_symbolLibrary = EsSymbolLibrary::getId(request.targetLibrary.getFullName());
    }
    if (object)
        object->release();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int calls = 2000;
    bool keepRecords = false;
    std::set<std::string> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--keep-records")
            keepRecords = true;
        else if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
            calls = std::max(std::atoi(word.c_str()), 40);
        else
            chosen.insert(word);
    }
    AfModuleLoader loader;
    if (!setUp(loader))
        return 1;
    // Like q7host without a log file: the placement tools' actions and the commands are not
    // kept, nor (unless asked) the stand-in's records of calls, which only tests read.
    EHostLog::setKept(EHostLogEntry::Kind::Action, false);
    EHostLog::setKept(EHostLogEntry::Kind::Command, false);
#if __has_include(<corekit/Q7Records.h>)
    Q7Records::setKept(keepRecords);
#else
    (void)keepRecords;
#endif
    const int warmUp = std::max(20, calls / 10);

    std::printf("| Operation | Severity | Objects made | Calls | Heap after warm-up | Heap at the end | Growth "
                "per call | Resident set at the end |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Operation& operation : operations()) {
        if (!chosen.empty() && !chosen.count(operation.name))
            continue;
        // The first call shows that the operation works on the demo's files.
        const CallResult first = call(operation.run);

        for (int i = 1; i < warmUp; ++i)
            call(operation.run);
        malloc_trim(0);
        const std::size_t start = heapInUse();
        for (int i = warmUp; i < calls; ++i)
            call(operation.run);
        malloc_trim(0);
        const std::size_t end = heapInUse();
        const double perCall = (static_cast<double>(end) - static_cast<double>(start)) / (calls - warmUp);
        std::printf("| %s | %d | %zu | %d | %.1f MB | %.1f MB | %.0f bytes | %.1f MB |\n", operation.name,
                    first.severity, first.objects, calls, start / 1048576.0, end / 1048576.0, perCall,
                    residentKb() / 1024.0);
        std::fflush(stdout);
    }
    std::error_code error;
    fs::remove_all(s_work, error);
    // For a heap profiler: what the calls left behind is still held when the process ends.
    if (std::getenv("ZEF_KEEP_AT_EXIT"))
        std::_Exit(0);
    loader.unload();
    return 0;
}
