// The macro import operation of the import interface: the macros of an old macro file become
// macros (pages with a macro box) of a project database.

#include "frame/ZefMessageId.h"
#include "operations/V5ExtInterface.h"

#include "forms/ZefMacroImport.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "frame/ZefProjectMessageManager.h"
#include "operations/ZefProcessState.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <projmodel/DMProject.h>

#include <memory>

bool V5ExtInterface::importMacro(const zefimportmacrodata& request)
{
    // Starts from the state the library is loaded with, and keeps nothing of this import after it.
    const ZefProcessState::Scope processState;
    ZefOperationProgress progress(request.progress, request.shareDivisor,
                                  EFileName(request.displayName).getFileName(true));
    progress.beginPart(ZefMessageId::ProgressReading);
    ZefLanguageMap::initMapTable();
    // The macro's devices take their function definitions by component type, as a project's do
    // (not only when an import before this one happened to load the list).
    ZefLanguageMap::initFunctionDefMapping(L"COMMON");
    setRequestLanguage(request.language);
    // The macro's symbols are those of its project, and its boxes are checked against the
    // project's other macro boxes.
    const ProjectHandle project = DMProject::getProject(request.databaseId);
    ZefSymbolMappingManager::getInstance()->setProjectHandle(project);
    ZefProjectMessageManager::getInstance()->setProjectHandle(project);

    const std::unique_ptr<ZefMacroImport> importer = std::make_unique<ZefMacroImport>(request);
    // Only this pass checks the header (and reports a file it refuses); the macros are read
    // all the same, as those of a newer file that the old generation could still read. A file
    // that is not there (reported by this pass) is not looked for a second time.
    importer->analyseFile();
    progress.endPart();
    if (!request.macroFile.existFile())
        return false;

    progress.beginPart(ZefMessageId::ProgressImporting);
    const bool result = importer->readFile();
    progress.endPart();
    return result;
}
