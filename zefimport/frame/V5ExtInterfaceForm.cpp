// The form operations of the import interface: a form, a form or plot frame with its frame
// data, and the form types a form file serves.

#include "frame/V5ExtInterface.h"

#include "forms/ZefFormularImport.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProcessState.h"

#include <corekit/EBaseException.h>
#include <msgchoice/EHandleMsg.h>
#include <taskmeter/EProgress.h>

namespace {

// Reads one form file with the importer the request makes, inside one progress part titled
// with the request's display name.
template <class Request, class SetLanguage>
bool importFormFile(const Request& request, SetLanguage setLanguage)
{
    // Starts from the state the library is loaded with, and keeps nothing of this import after it.
    const ZefProcessState::Scope processState;
    EProgress* progress = request.progress;
    if (progress) {
        EString title = EString::loadResString(502, L"ZefImport");
        title.replaceSubstr(L"%1!s!", request.displayName, true, false);
        progress->beginPart(100.0 / (request.shareDivisor > 0 ? request.shareDivisor : 1), title, 100);
    }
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
        e.fixMessage();
        EHandleMsg::displayException(e, EString(), EString(), EString());
        result = false;
    }
    if (progress)
        progress->endPart();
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
