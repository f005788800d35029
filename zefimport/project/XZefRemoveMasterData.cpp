/*
 * Looks up the project's database by its path, binds this object to it, and leaves the removal
 * itself to the base class.
 */
#include "project/XZefRemoveMasterData.h"

#include <projstore/EsDatabaseInterface.h>

XZefRemoveMasterData::XZefRemoveMasterData(const EString& projectFileName) : ESRemoveProjectMasterData(projectFileName)
{}

XZefRemoveMasterData::~XZefRemoveMasterData() = default;

unsigned short XZefRemoveMasterData::removeLibraries(const std::set<ESMasterDataEntry>& entries)
{
    const DbDatabaseId id = EsDatabaseInterface::getId(getDatabasePath());
    if (id == DB_ID_NONE)
        return 0;
    setDatabaseId(id);
    // Either mode, 3 or 4, is enough; an empty set also ends here.
    if ((!checkDBOpenMode(3) && !checkDBOpenMode(4)) || entries.empty())
        return 0;
    return static_cast<unsigned short>(removeLibrariesFromProject(entries));
}
