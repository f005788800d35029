// Feeds arbitrary bytes as an old cable catalogue ("KABEL.KLB") through the cable operation of
// the "ZefImport" interface: the header and index, every record with its cables, wires,
// shields and cross-sections, and the writing of each cable as an article of the parts
// management. The import may answer false with a message; it must never crash, hang, leak or
// read out of bounds.
//
// The first byte chooses the import mode and how the article number is composed; the rest is
// the file. Each process works in its own folder in the temporary folder; after each input the parts
// database is emptied and the host's records are cleared.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

namespace {

// Article-number formats: the parts in their orders, with and without separators.
const zefcableartnumformat s_formats[] = {
    {1, L'-', 2, L'-', 3},
    {1, L'\0', 0, L'\0', 0},
    {3, L'/', 2, L'\0', 0},
    {2, L' ', 1, L'x', 3},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_cable_fuzz", {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const uint8_t choice = size > 0 ? data[0] : 0;
    if (!fuzzfolder::writeInput("KABEL.KLB", data, size, 1))
        return 0;
    fuzzfolder::runImport([&](IV5ZefImport& import) {
        zefimportcabledata request;
        request.catalogueFile = ELocalPath::toModulePath((fuzzfolder::dir() / "KABEL.KLB").string());
        request.importMode = static_cast<ZefArticleImportMode>(choice % 3);
        request.articleNumberFormat = s_formats[(choice / 3) % (sizeof(s_formats) / sizeof(s_formats[0]))];
        import.importCableDefinitions(request);
        // A second run finds the articles of the first.
        if (choice & 0x80)
            import.importCableDefinitions(request);
    });
    return 0;
}
