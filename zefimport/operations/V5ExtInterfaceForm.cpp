// The form operations of the import interface: a form, a form or plot frame with its frame
// data, and the form types a form file serves.

#include "frame/ZefMessageId.h"
#include "operations/V5ExtInterface.h"

#include "forms/ZefFormularImport.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "operations/ZefProcessState.h"

#include <corekit/EBaseException.h>

namespace {

// Reads one form file with the importer the request makes, inside one progress part titled
// with the request's display name.
template <class Request, class SetLanguage> bool importFormFile(const Request& request, SetLanguage setLanguage)
{
    // Starts from the state the library is loaded with, and keeps nothing of this import after it.
    const ZefProcessState::Scope processState;
    // The part shows the whole display name.
    ZefOperationProgress progress(request.progress, request.shareDivisor, request.displayName);
    progress.beginPart(ZefMessageId::ProgressImporting);
    bool result = false;
    try {
        ZefLanguageMap::initMapTable();
        // Symbols placed on a form take their function definitions by component type, also when
        // no import before this one loaded the list.
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        setLanguage(request.language);
        ZefFormularImport importer(request);
        importer.analyseFile();
        result = importer.readFile();
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        result = false;
    }
    progress.endPart();
    return result;
}

} // namespace

bool V5ExtInterface::importForm(const zefimportformdata& request)
{
    return importFormFile(request, [this](const EString& language) { setRequestLanguage(language); });
}

bool V5ExtInterface::importFormWithFrame(const zefimportframedata& request)
{
    return importFormFile(request, [this](const EString& language) { setRequestLanguage(language); });
}

int V5ExtInterface::getFormTypeCount(const EString& formFile)
{
    std::set<unsigned char> types;
    ZefFormularImport::getDocumentTypesOfFile(EFileName(formFile), types);
    return static_cast<int>(types.size());
}

void V5ExtInterface::getFormTypes(const EString& formFile, std::set<uint8_t>& documentTypes)
{
    ZefFormularImport::getDocumentTypesOfFile(EFileName(formFile), documentTypes);
}
