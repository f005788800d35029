// The symbol operations of the import interface: an old symbol file becomes a host symbol
// library, and the test whether a host symbol has connection points.

#include "frame/V5ExtInterface.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProcessState.h"
#include "symbols/ZefSymbolImport.h"

#include <corekit/EBaseException.h>
#include <msgchoice/EHandleMsg.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <taskmeter/EProgress.h>
#include <v5import/V5ImportRecords.h>

namespace {

EString progressText(unsigned number, const EString& fileName)
{
    EString text = EString::loadResString(number, L"ZefImport");
    text.replaceSubstr(L"%1!s!", fileName, true, false);
    return text;
}

} // namespace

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

    EProgress* progress = request.progress;
    const double share = 100.0 / (request.shareDivisor > 0 ? request.shareDivisor : 1);
    const EString fileName = request.displayFile.getFileName(true);
    int openParts = 0;
    try {
        if (progress) {
            progress->beginPart(share, progressText(506, fileName), 100);
            ++openParts;
        }
        ZefSymbolImport importer(request, request.baseLibraryName, bStandardLibrary);
        importer.analyseFile();
        if (progress) {
            progress->endPart();
            --openParts;
        }
        if (importer.createSymbolLibrary(request.symbolFile)) {
            if (progress) {
                progress->beginPart(share, progressText(502, fileName), 100);
                ++openParts;
            }
            AfActionCallingContext context(request.callingContext);
            if (!importer.finish(request.showFctDefDialog, &context))
                bResult = false;
            if (progress) {
                progress->endPart();
                --openParts;
            }
        } else {
            // A library that could not be made is a failed import, not an empty one.
            ZefErrorManager::getInstance()->setSeverityFlag(4);
            bResult = false;
        }
    } catch (EBaseException& exception) {
        exception.fixMessage();
        EHandleMsg::displayException(exception, EString(), EString(), EString());
        ZefErrorManager::getInstance()->setSeverityFlag(4);
        bResult = false;
        for (; progress && openParts > 0; --openParts)
            progress->endPart();
    }
    return bResult;
}

bool V5ExtInterface::hasNoGraphTermDefs(SymbolHandle symbol)
{
    return ZefSymbolImport::isSymbolWithoutConnectionPoints(symbol);
}
