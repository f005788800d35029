#pragma once
// The symbol libraries embedded in each project: (name, library database id) per project, in
// insertion order. Entries are transactional and written to the project's database file.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <utility>
#include <vector>

class DMEmbeddedLibsMgmt {
public:
    static DMEmbeddedLibsMgmt* getInstance();

    // Adds an entry (an entry of the same name gets the new library id). False when the
    // project database does not exist.
    bool insertSymbolLibEntry(DbDatabaseId projectDatabaseId, const EString& name, DbDatabaseId libraryDatabaseId);
    bool removeSymbolLibEntry(DbDatabaseId projectDatabaseId, const EString& name);
    std::vector<std::pair<EString, DbDatabaseId>> getEntries(DbDatabaseId projectDatabaseId) const;
    // Library id of an entry (exact name); DB_ID_NONE when there is none.
    DbDatabaseId findEntry(DbDatabaseId projectDatabaseId, const EString& name) const;

private:
    DMEmbeddedLibsMgmt() = default;
};
