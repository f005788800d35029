// The contactor operation of the import interface: the definitions of an old contactor
// definition file become articles of the host's parts management.
//
// It answers false, with an error message, when there is no parts management (nothing is
// read then), when the file cannot be read, when the parts database holds one of its articles
// as an article of another kind (nothing is written then), or when a definition could not be
// written.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "operations/V5ExtInterface.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "operations/ZefProcessState.h"
#include "symbols/ZefContactorDefinitionImport.h"

#include <corekit/EBaseException.h>
#include <services/IPartsManagement.h>
#include <sysio/EFileName.h>

bool V5ExtInterface::importContactorDefinitions(const zefimportcontactordata& request)
{
    // Starts from the state the library is loaded with, and keeps nothing of this import after it.
    const ZefProcessState::Scope processState;
    const EString fileName = EFileName(request.displayName).getFileName(true);
    ZefOperationProgress progress(request.progress, request.shareDivisor, fileName);
    bool result = false;
    try {
        progress.beginPart(ZefMessageId::ProgressReading);
        ZefLanguageMap::initMapTable();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
        setRequestLanguage(request.language);
        // Every definition goes into the parts management: without one nothing is read.
        const AfInterfaceSmartPtr<IPartsManagement> parts(L"PartsManagement", L"V5ExtInterface", 560);
        if (parts.isNull()) {
            ZefMessages::tell(ZefMessageId::NoPartsManagement, fileName);
        } else {
            ZefContactorDefinitionImport importer(request, *parts.get());
            importer.analyseFile();
            progress.endPart();
            progress.beginPart(ZefMessageId::ProgressImporting);
            result = importer.readFile();
            if (!result)
                ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
        }
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
        result = false;
    }
    progress.endPart();
    return result;
}
