// Feeds arbitrary bytes as an old form or plot-frame file through the form operations of the
// "ZefImport" interface: the header check, both passes, the form and its components, the
// bitmaps the file names, and the finishing of each form in a database. The import may answer
// false with a message; it must never crash, hang, leak or read out of bounds.
//
// The first byte chooses the file's extension (every form letter of "nt?" and the plot frame
// "exp", which give the document type), the operation (the form operation with the settings of
// the old parameters or its own, or the frame operation with or without the demo project's
// frame data, its scale and frame value); the rest is the file.
//
// Each process works in its own folder in the temporary folder holding the bitmap "LOGO.BMP". Every input
// gets a new database, which is dropped afterwards together with whatever the import wrote
// into the folder.

#include "FuzzFolder.h"

#include <appshell/AfInterfaceManager.h>
#include <objhandles/Q7Store.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <cstdint>
#include <fstream>

namespace {

// The extensions of the form files: every form letter and the plot frame.
const char* const s_extensions[] = {"nt2", "nt3", "ntb", "ntc", "nte", "ntj", "ntk", "ntl", "ntm", "ntn", "nto", "ntp",
                                    "ntr", "nts", "ntt", "ntu", "ntv", "nty", "ntz", "exp", "sk2", "skk", "skx", "txt"};
const size_t s_extensionCount = sizeof(s_extensions) / sizeof(s_extensions[0]);

// The demo project's frame description (from its old parameters).
zefprojectframedata s_demoFrame;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzfolder::setUp("zef_form_fuzz", {{"LOGO.BMP", "LOGO.BMP"}, {"projekt.v5s", "projekt.v5s"}});
    IAfInterface* object = AfInterfaceManager::getInstance()->createInstance(L"ZefImport");
    if (IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(object)) {
        zefprojectsettingsdata settings;
        settings.directory = ELocalPath::toModulePath(fuzzfolder::dir().string());
        import->readProjectFrameData(settings);
        s_demoFrame = settings.frameData;
        import->clearProjectSettings();
    }
    if (object)
        object->release();
    fuzzfolder::cleanUp({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzfolder::fs::path& dir = fuzzfolder::dir();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const uint8_t operation = choice / s_extensionCount;
    const std::string name = std::string("FORM.") + s_extensions[choice % s_extensionCount];
    if (!fuzzfolder::writeInput(name, data, size, 1))
        return 0;
    fuzzfolder::runImport([&](IV5ZefImport& import) {
        const DbDatabaseId db = EsDatabaseInterface::create(ELocalPath::toModulePath((dir / "forms.q7p").string()));
        const EString file = ELocalPath::toModulePath((dir / name).string());
        if (operation % 2 == 0) {
            zefimportformdata request;
            request.formFile = EFileName(file);
            request.displayName = request.formFile.getFileName(true);
            request.databaseId = db;
            request.settingsFromRequest = (operation & 2) != 0;
            request.formSetting1 = operation & 4 ? 2u : 4u;
            request.formSetting2 = (operation >> 3) % 3;
            import.importForm(request);
        } else {
            zefimportframedata request;
            request.formFile = EFileName(file);
            request.displayName = request.formFile.getFileName(true);
            request.databaseId = db;
            if (operation & 2)
                request.frameData = s_demoFrame;
            request.scale = operation & 4 ? 0.5 : 1.0;
            request.frameValue = (operation >> 3) % 3;
            import.importFormWithFrame(request);
        }
    });
    return 0;
}
