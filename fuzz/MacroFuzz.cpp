// Feeds arbitrary bytes as an old macro file through the whole macro import of the "ZefImport"
// interface: both passes, the head records, the macro starts and ends, the components on the
// macro page, the bitmaps the file names, and the finishing of each macro into its macro box.
// The import may answer false with a message; it must never crash, hang, leak or read out of
// bounds. The macro type and the window-macro flag come from the first byte, so every kind of
// macro is reached.
//
// Each process works in its own folder under /tmp holding a bitmap "MLOGO.BMP" beside the
// input "M.M1". Every input gets a new project database, which is dropped afterwards together
// with whatever the import wrote into the folder, and the host's records are cleared, so that
// memory does not grow over millions of runs.

#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <services/HostServices.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <unistd.h>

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

// Macro types of every kind: graphical, logical, page, compound and group-symbol macros.
const int s_types[] = {0, 1, 3, 7, 8, 10, 11, 9};

void removeOwnDir()
{
    std::error_code ec;
    if (!g_dir.empty())
        fs::remove_all(g_dir, ec);
}

// Puts the folder back as it was set up: the bitmap, nothing else.
void resetDir()
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(g_dir, ec))
        if (entry.path().filename() != "MLOGO.BMP")
            fs::remove_all(entry.path(), ec);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_dir = fs::temp_directory_path() / ("zef_macro_fuzz_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(g_dir, ec);
    fs::create_directories(g_dir);
    // The demo's bitmap lies beside this source (the build names it with its full path).
    const fs::path demo = fs::path(__FILE__).parent_path().parent_path() / "examples" / "demo";
    fs::copy_file(demo / "LOGO.BMP", g_dir / "MLOGO.BMP", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy the demo bitmap: %s\n", ec.message().c_str());
        std::exit(1);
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
    const uint8_t choice = size > 0 ? data[0] : 0;
    const fs::path source = g_dir / "M.M1";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        if (size > 1)
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        if (!out)
            return 0;
    }
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();
    const DbDatabaseId db = EsDatabaseInterface::create(ELocalPath::toModulePath((g_dir / "project.q7p").string()));

    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefimportmacrodata request;
        request.macroValue = 7;
        request.displayName = ELocalPath::toModulePath(source.string());
        request.macroFile = EFileName(request.displayName);
        request.targetFile = EFileName(ELocalPath::toModulePath((g_dir / "macros" / "Sub" / "M.M1").string()));
        request.macroName = EFileName(ELocalPath::toModulePath((g_dir / "macros").string()));
        request.macroType = static_cast<ZefMacroType>(s_types[choice % (sizeof(s_types) / sizeof(s_types[0]))]);
        request.databaseId = db;
        request.macroOption = (choice & 0x80) != 0;
        import->importMacro(request);
        import->getResultSeverity();
    }
    if (object)
        object->release();

    // Every database the import left goes again, the project first.
    const std::set<DbDatabaseId> old(before.begin(), before.end());
    for (DbDatabaseId id : Q7Store::instance().databaseIds())
        if (!old.count(id))
            EsDatabaseInterface::remove(id);
    resetDir();

    EHostLog::clear();
    MsgManagementState::clear();
    AfInterfaceManager::getInstance()->clearRequests();
    ZefErrorManager::getInstance()->clear();
    Q7Faults::reset();
    return 0;
}
