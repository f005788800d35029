// Finishing passes of PLC data: the PLC card texts laid out once, and the communication data of
// PLC cards shifted to the main functions of their PLC boxes.

#include "devices/ZefSpsInfoFormatManager.h"
#include "project/ZefProject.h"

#include <formsvc/EsPlcService.h>

bool ZefProject::layOutPlcTexts()
{
    ZefSpsInfoFormatManager::getInstance()->applyToSpsTexts();
    ZefSpsInfoFormatManager::deinit();
    return true;
}

bool ZefProject::shiftPlcCommunicationData()
{
    EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject(m_lDatabaseId);
    return true;
}
