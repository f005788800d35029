// Feeds arbitrary bytes as an old symbol file through the whole symbol-file import of the
// "ZefImport" interface: the header check, both passes, the target library, the symbols and
// variants with their terminals and texts, the grid and derived-symbol passes, and the close
// and reopen of the library. The import may answer false with a message; it must never crash,
// hang, leak or read out of bounds.
//
// Each process works in its own folder in the temporary folder: the input is "F.ASC", the library
// "LIB.q7s". After each input every database the import made is dropped from the store, the
// library and its saved file are removed and the host's records are cleared, so that memory
// does not grow over millions of runs.

#include "FuzzFolder.h"

#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::makeDir("zef_symbol_fuzz");
    if (!AfModule::startModules()) {
        std::fprintf(stderr, "the modules did not start\n");
        std::exit(1);
    }
    EHostLog::clear();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path source = fuzzfolder::dir() / "F.ASC";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            return 0;
    }
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();
    const EString library = ELocalPath::toModulePath((fuzzfolder::dir() / "LIB.q7s").string());

    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefimportsymboldata request;
        request.symbolFile = EFileName(ELocalPath::toModulePath(source.string()));
        request.displayFile = request.symbolFile;
        request.targetLibrary = EFileName(library);
        request.replaceLibrary = true;
        request.showFctDefDialog = (size % 2) != 0;
        import->importSymbolFile(request);
        import->getResultSeverity();
    }
    if (object)
        object->release();

    // Every database the import left goes again, and so does the library's file.
    const std::set<DbDatabaseId> old(before.begin(), before.end());
    for (DbDatabaseId id : Q7Store::instance().databaseIds())
        if (!old.count(id))
            EsDatabaseInterface::remove(id);
    EsSymbolLibrary::remove(library, true, false);
    std::error_code removed;
    std::filesystem::remove(fuzzfolder::dir() / "LIB.q7s", removed);

    EHostLog::clear();
    AfInterfaceManager::getInstance()->clearRequests();
    ZefErrorManager::getInstance()->clear();
    Q7Faults::reset();
    return 0;
}
