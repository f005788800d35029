/*
 * Reads and writes the visible flag of a database in the shared Q7Store. An id without a database
 * there cannot be set and reads as not visible.
 */
#include <showrules/XPddProjectVisibilityHelper.h>

#include <objhandles/Q7Store.h>

XPddProjectVisibilityHelper* XPddProjectVisibilityHelper::getInstance()
{
    static XPddProjectVisibilityHelper s_instance;
    return &s_instance;
}

bool XPddProjectVisibilityHelper::setProjectVisibilityInPdd(DbDatabaseId databaseId, bool visible)
{
    Q7Database* db = Q7Store::instance().databaseForUpdate(databaseId);
    if (!db)
        return false;
    db->visible = visible;
    return true;
}

bool XPddProjectVisibilityHelper::isProjectVisibleInPdd(DbDatabaseId databaseId) const
{
    const Q7Database* db = Q7Store::instance().database(databaseId);
    return db && db->visible;
}
