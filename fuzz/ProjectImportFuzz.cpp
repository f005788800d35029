// Feeds arbitrary bytes as an old project exchange file through the whole project import of
// the "ZefImport" interface: both passes, the pages and their components, the catalogues and
// the old parameters of the project folder, and the completion of the new project. The import
// may answer false with a message; it must never crash, hang, leak or read out of bounds.
//
// Each process works in its own folder under /tmp holding the demo project's parameters and
// catalogues ("projekt.v5s", "KABEL.KLB", "STECKER.KLS") and the input as "P.ZEF". After each
// input every database the import made is dropped from the store and the host's records are
// cleared, so that memory does not grow over millions of runs.

#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path g_dir;

// Files of the old project folder that every input shares.
const char* const s_projectFiles[] = {"projekt.v5s", "KABEL.KLB", "STECKER.KLS"};

void removeOwnDir()
{
    std::error_code ec;
    if (!g_dir.empty())
        fs::remove_all(g_dir, ec);
}

// Puts the folder back as it was set up: the shared files, nothing else.
void resetDir()
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(g_dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (std::find(std::begin(s_projectFiles), std::end(s_projectFiles), name) == std::end(s_projectFiles))
            fs::remove_all(entry.path(), ec);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_dir = fs::temp_directory_path() / ("zef_project_fuzz_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(g_dir, ec);
    fs::create_directories(g_dir);
    // The demo project lies beside this source (the build names it with its full path).
    const fs::path demo = fs::path(__FILE__).parent_path().parent_path() / "examples" / "demo";
    for (const char* file : s_projectFiles) {
        fs::copy_file(demo / file, g_dir / file, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "cannot copy %s: %s\n", (demo / file).c_str(), ec.message().c_str());
            std::exit(1);
        }
    }
    std::atexit(removeOwnDir);
    if (!AfModule::startModules()) {
        std::fprintf(stderr, "the modules did not start\n");
        std::exit(1);
    }
    EHostLog::clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path source = g_dir / "P.ZEF";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            return 0;
    }
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();

    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath(source.string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((g_dir / "new.q7p").string());
        import->importProject(request);
        import->getResultSeverity();
    }
    if (object)
        object->release();

    // Every database the import left (the project and whatever it embedded) goes again.
    const std::set<DbDatabaseId> old(before.begin(), before.end());
    for (DbDatabaseId id : Q7Store::instance().databaseIds())
        if (!old.count(id))
            EsDatabaseInterface::remove(id);
    resetDir();

    EHostLog::clear();
    AfInterfaceManager::getInstance()->clearRequests();
    ZefErrorManager::getInstance()->clear();
    Q7Faults::reset();
    return 0;
}
