// Feeds arbitrary bytes as an old project exchange file through the whole project import of
// the "ZefImport" interface: both passes, the pages and their components, the catalogues and
// the old parameters of the project folder, and the completion of the new project. The import
// may answer false with a message; it must never crash, hang, leak or read out of bounds.
//
// Each process works in its own folder in the temporary folder holding the demo project's parameters and
// catalogues ("projekt.v5s", "KABEL.KLB", "STECKER.KLS") and the input as "P.ZEF". After each
// input every database the import made is dropped from the store and the host's records are
// cleared, so that memory does not grow over millions of runs.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_project_fuzz",
                      {{"projekt.v5s", "projekt.v5s"}, {"KABEL.KLB", "KABEL.KLB"}, {"STECKER.KLS", "STECKER.KLS"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!fuzzfolder::writeInput("P.ZEF", data, size, 0))
        return 0;
    fuzzfolder::runImport([](IV5ZefImport& import) {
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((fuzzfolder::dir() / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((fuzzfolder::dir() / "new.q7p").string());
        import.importProject(request);
    });
    return 0;
}
