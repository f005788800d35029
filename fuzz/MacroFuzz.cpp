// Feeds arbitrary bytes as an old macro file through the whole macro import of the "ZefImport"
// interface: both passes, the head records, the macro starts and ends, the components on the
// macro page, the bitmaps the file names, and the finishing of each macro into its macro box.
// The import may answer false with a message; it must never crash, hang, leak or read out of
// bounds. The macro type and the window-macro flag come from the first byte, so every kind of
// macro is reached.
//
// Each process works in its own folder in the temporary folder holding a bitmap "MLOGO.BMP" beside the
// input "M.M1". Every input gets a new project database, which is dropped afterwards together
// with whatever the import wrote into the folder.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

namespace {

// Macro types of every kind: graphical, logical, page, compound and group-symbol macros.
const int s_types[] = {0, 1, 3, 7, 8, 10, 11, 9};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_macro_fuzz", {{"LOGO.BMP", "MLOGO.BMP"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzfolder::fs::path& dir = fuzzfolder::dir();
    const uint8_t choice = size > 0 ? data[0] : 0;
    if (!fuzzfolder::writeInput("M.M1", data, size, 1))
        return 0;
    fuzzfolder::runImport([&](IV5ZefImport& import) {
        const DbDatabaseId db = EsDatabaseInterface::create(ELocalPath::toModulePath((dir / "project.q7p").string()));
        zefimportmacrodata request;
        request.macroValue = 7;
        request.displayName = ELocalPath::toModulePath((dir / "M.M1").string());
        request.macroFile = EFileName(request.displayName);
        request.targetFile = EFileName(ELocalPath::toModulePath((dir / "macros" / "Sub" / "M.M1").string()));
        request.macroName = EFileName(ELocalPath::toModulePath((dir / "macros").string()));
        request.macroType = static_cast<ZefMacroType>(s_types[choice % (sizeof(s_types) / sizeof(s_types[0]))]);
        request.databaseId = db;
        request.macroOption = (choice & 0x80) != 0;
        import.importMacro(request);
    });
    return 0;
}
