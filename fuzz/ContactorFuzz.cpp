// Feeds arbitrary bytes as an old contactor definition file through the contactor operation of
// the "ZefImport" interface: the header check, both passes, the definitions (records 997036)
// with their contacts (997037), the function definitions of the contact symbols, and the
// writing of each definition as an article of the parts management. The import may answer
// false with a message; it must never crash, hang, leak or read out of bounds.
//
// The first byte chooses the import mode, whether a project database is named (a new, empty
// one) and the symbol library's id; the rest is the file. Each process works in its own folder
// in the temporary folder; after each input the database is dropped, the parts database emptied and the
// host's records are cleared.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_contactor_fuzz", {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzfolder::fs::path& dir = fuzzfolder::dir();
    const uint8_t choice = size > 0 ? data[0] : 0;
    if (!fuzzfolder::writeInput("SCHUETZ.DAT", data, size, 1))
        return 0;
    fuzzfolder::runImport([&](IV5ZefImport& import) {
        zefimportcontactordata request;
        request.contactorFile = ELocalPath::toModulePath((dir / "SCHUETZ.DAT").string());
        request.displayName = request.contactorFile;
        request.importMode = static_cast<ZefArticleImportMode>(choice % 3);
        request.databaseId = static_cast<uint32_t>(-2);
        if (choice & 4)
            request.databaseId = EsDatabaseInterface::create(ELocalPath::toModulePath((dir / "project.q7p").string()));
        request.character = static_cast<char>(choice & 8 ? 255 : 'E');
        request.symbolLibraryId = static_cast<int16_t>(((choice >> 4) & 3) - 1);
        import.importContactorDefinitions(request);
        // A second run finds the articles of the first.
        if (choice & 0x80)
            import.importContactorDefinitions(request);
    });
    return 0;
}
