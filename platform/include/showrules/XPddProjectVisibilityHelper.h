#pragma once
// Whether a project is shown in the host's project navigator. A project import hides its
// target project while it is being filled.

#include <storeids/DbObjectId.h>

class XPddProjectVisibilityHelper {
public:
    static XPddProjectVisibilityHelper* getInstance();

    // False when there is no such database.
    bool setProjectVisibilityInPdd(DbDatabaseId databaseId, bool visible);
    // False also for a database that does not exist.
    bool isProjectVisibleInPdd(DbDatabaseId databaseId) const;

private:
    XPddProjectVisibilityHelper() = default;
};
