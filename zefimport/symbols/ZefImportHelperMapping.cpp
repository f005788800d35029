// The questions of the import utilities that the symbol mapping answers: they are defined
// beside the mapping they ask, above the frame that declares them.

#include "frame/ZefImportHelper.h"

#include "symbols/ZefSymbolMappingManager.h"

#include <sysio/EFileName.h>

// Looks the mapping up by the file name taken from the path, while the customer library name is
// made from the whole path. It is made even when no mapping is found, with database then empty.
bool ZefImportHelper::getSymbolDBsByOriginSymbolFile(const EString& originPath, EString& database,
                                                     EString& secondDatabase, bool& hasSecond, EString& customerLibrary)
{
    // The outputs are emptied before the path is read, so none of them may be the same string as
    // originPath.
    database.clear();
    secondDatabase.clear();
    customerLibrary.clear();
    hasSecond = false;
    ZefSymbolMappingManager* manager = ZefSymbolMappingManager::getInstance();
    if (!manager)
        return false;
    ZefSymbolMappingFilterResult result;
    const bool found = manager->getSymbolDBsByOriginSymbolFile(EFileName(originPath).getFileName(false), result);
    if (found) {
        database = result.m_sBaseFile;
        secondDatabase = result.m_sTargetName;
        // A mapping may be found without a second database: the result is then true and hasSecond
        // false.
        hasSecond = !secondDatabase.isEmpty();
    }
    manager->createCustomerSymbolLibName(originPath, database, customerLibrary);
    return found;
}

bool ZefImportHelper::getSymbolDBsByBaseSymbolFile(const EString& baseFile, EString& secondDatabase, bool& hasSecond)
{
    // On a false result the outputs stay in this cleared state, so a caller never sees values of
    // an earlier call.
    secondDatabase.clear();
    hasSecond = false;
    ZefSymbolMappingManager* manager = ZefSymbolMappingManager::getInstance();
    ZefSymbolMappingFilterResult result;
    if (!manager || !manager->getSymbolDBsByBaseSymbolFile(baseFile, result))
        return false;
    secondDatabase = result.m_sTargetName;
    hasSecond = !secondDatabase.isEmpty();
    return true;
}

bool ZefImportHelper::getBaseSymbolFileViaConversionAssignment(const EString& origin, EString& baseFile)
{
    baseFile.clear();
    ZefSymbolMappingManager* manager = ZefSymbolMappingManager::getInstance();
    if (!manager)
        return false;
    ZefSymbolConversionAssignment assignment;
    manager->getSymbolDBsByOriginSymbolFile(origin, assignment);
    // Success is read from the assignment's own flag, not from the call's result. The origin is
    // passed on as given, without being cut to its file name.
    if (assignment.m_bFound)
        baseFile = assignment.m_sBaseFile;
    return assignment.m_bFound;
}

void ZefImportHelper::getVectorOfBaseSymbolFiles(std::vector<EString>& baseFiles)
{
    // Without a mapping manager the caller gets an empty list, not its old content.
    baseFiles.clear();
    if (ZefSymbolMappingManager* manager = ZefSymbolMappingManager::getInstance())
        manager->getAllBaseSymbolFiles(baseFiles);
}
