#include "operations/V5ProjectFileQuery.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefSilentMessages.h"
#include "project/ProjectImport.h"

#include <sysio/EFileName.h>

EString V5ProjectFileQuery::projectFileOf(const zefimportprojectdata& request)
{
    const EFileName target(request.targetFile);
    // Only a norm conversion can give the project another name, and only the old project's
    // parameters tell whether it does.
    if (!request.normConversion)
        return ProjectImport::projectFileOf(target, ProjectImport::NormConversion::NotAsked).getFullName();

    // The parameters are read as the import reads them (its "projekt.v5s", else the station's)
    // into a set of the query's own, the module's message channels silent around the read; the
    // module keeps the parameters it had.
    const ZefSilentMessages silent;
    try {
        ZefProjektParam parameters;
        ZefSettings::readProjectSettings(EFileName(request.sourceFile).getDir(), parameters);
        return ProjectImport::projectFileOf(target, ProjectImport::normConversionOf(true, parameters)).getFullName();
    } catch (...) {
        return request.targetFile;
    }
}
