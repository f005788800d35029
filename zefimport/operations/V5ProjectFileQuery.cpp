#include "operations/V5ProjectFileQuery.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "project/ProjectImport.h"

#include <sysio/EFileName.h>

EString V5ProjectFileQuery::projectFileOf(const zefimportprojectdata& request)
{
    const EFileName target(request.targetFile);
    // Only a norm conversion can give the project another name, and only the old project's
    // parameters tell whether it does.
    if (!request.normConversion)
        return ProjectImport::projectFileOf(target, false).getFullName();

    // The parameters are read as the import reads them (its "projekt.v5s", else the station's),
    // without a word (the import reports what it finds when it runs), and the module keeps the
    // parameters it had.
    const ZefProjektParam before = ZefSettings::s_ZefProjectParam;
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    XZefMsgHandler* reader = XZefMsgHandler::getInstance();
    const bool errorsSilent = errors->isSilent();
    const bool readerSilent = reader->isSilent();
    errors->setSilent(true);
    reader->setSilent(true);
    EString projectFile;
    try {
        ZefSettings::readProjectSettings(EFileName(request.sourceFile).getDir());
        projectFile = ProjectImport::projectFileOf(target, true).getFullName();
    } catch (...) {
        projectFile = request.targetFile;
    }
    errors->setSilent(errorsSilent);
    reader->setSilent(readerSilent);
    ZefSettings::s_ZefProjectParam = before;
    return projectFile;
}
