// Feeds arbitrary bytes as an old plug catalogue ("STECKER.KLS") through the plug operation of
// the "ZefImport" interface: the header and index, every record with its plug and pins, and the
// writing of each plug as an article of the parts management. The import may answer false with
// a message; it must never crash, hang, leak or read out of bounds.
//
// The first byte chooses the import mode; the rest is the file. Each process works in its own
// folder in the temporary folder; after each input the parts database is emptied and the host's records are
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
    if (!fuzzfolder::writeInput("STECKER.KLS", data, size, 1))
        return 0;
    fuzzfolder::runImport([&](IV5ZefImport& import) {
        zefimportplugdata request;
        request.catalogueFile = ELocalPath::toModulePath((fuzzfolder::dir() / "STECKER.KLS").string());
        request.importMode = static_cast<ZefArticleImportMode>(choice % 3);
        import.importPlugDefinitions(request);
        // A second run finds the articles of the first.
        if (choice & 0x80)
            import.importPlugDefinitions(request);
    });
    return 0;
}
