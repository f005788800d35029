// Feeds arbitrary bytes as an old plug catalogue ("STECKER.KLS") through the plug operation of
// the "ZefImport" interface: the header and index, every record with its plug and pins, and the
// writing of each plug as an article of the parts management. The import may answer false with
// a message; it must never crash, hang, leak or read out of bounds.
//
// The first byte chooses the import mode; the rest is the file. Each process works in its own
// folder under /tmp; after each input the parts database is emptied and the host's records are
// cleared.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_plug_fuzz", {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t choice = size > 0 ? data[0] : 0;
    const fuzzfolder::fs::path source = fuzzfolder::dir() / "STECKER.KLS";
    {
        std::ofstream out(source, std::ios::binary | std::ios::trunc);
        if (size > 1)
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        if (!out)
            return 0;
    }
    const std::vector<DbDatabaseId> before = Q7Store::instance().databaseIds();

    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefimportplugdata request;
        request.catalogueFile = ELocalPath::toModulePath(source.string());
        request.importMode = static_cast<ZefArticleImportMode>(choice % 3);
        import->importPlugDefinitions(request);
        // A second run finds the articles of the first.
        if (choice & 0x80)
            import->importPlugDefinitions(request);
        import->getResultSeverity();
    }
    if (object)
        object->release();
    fuzzfolder::cleanUp(before);
    return 0;
}
