// The symbol operations of the import interface: an old symbol file becomes a host symbol
// library, and the test whether a host symbol has connection points.

#include "frame/ZefMessageId.h"
#include "operations/V5ExtInterface.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "operations/ZefProcessState.h"
#include "symbols/ZefSymbolImport.h"

#include <corekit/EBaseException.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <v5import/V5ImportRecords.h>

bool V5ExtInterface::importSymbolFile(const zefimportsymboldata& request)
{
    // Starts from the state the library is loaded with, and keeps nothing of this import after it.
    const ZefProcessState::Scope processState;
    bool bResult = true;
    // The standard symbol library is recognised by its name in the symbol file's name.
    const EString standardName = DMSymbolLibrary::getStandardSymbolLibraryName();
    const bool bStandardLibrary =
        !standardName.isEmpty() && request.symbolFile.getFileName(true).containsNoCase(standardName);
    ZefLanguageMap::initMapTable();
    ZefLanguageMap::initFunctionDefMapping(L"COMMON");
    setRequestLanguage(request.language);

    ZefOperationProgress progress(request.progress, request.shareDivisor, request.displayFile.getFileName(true));
    try {
        progress.beginPart(ZefMessageId::ProgressReading);
        ZefSymbolImport importer(request, request.baseLibraryName, bStandardLibrary);
        importer.analyseFile();
        progress.endPart();
        if (importer.createSymbolLibrary(request.symbolFile)) {
            progress.beginPart(ZefMessageId::ProgressImporting);
            AfActionCallingContext context(request.callingContext);
            if (!importer.finish(request.showFctDefDialog, &context)) {
                bResult = false;
            } else if (!importer.gaveItsSymbols()) {
                // A file that gives no symbol (an empty file, a text, random bytes) made an empty
                // library, a file cut short one without its last symbols: that is no import, and
                // it must not replace a library.
                bResult = false;
            }
            progress.endPart();
        } else {
            // A library that could not be made is a failed import, not an empty one.
            ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
            bResult = false;
        }
    } catch (EBaseException& exception) {
        ZefErrorManager::reportHostException(exception);
        ZefErrorManager::getInstance()->setSeverityFlag(ZefSeverity::Error);
        bResult = false;
        progress.endPart();
    }
    return bResult;
}

bool V5ExtInterface::hasNoGraphTermDefs(SymbolHandle symbol)
{
    return ZefSymbolImport::isSymbolWithoutConnectionPoints(symbol);
}
