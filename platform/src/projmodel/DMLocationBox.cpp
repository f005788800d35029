/*
 * Creates a location box through the generic handle and returns it as a typed one.
 */
#include <projmodel/LocationBoxHandle.h>

#include <objhandles/BaseHandle.h>

LocationBoxHandle DMLocationBox::create(unsigned long ulDatabaseId, bool, long)
{
    const BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), LocationBoxHandle::q7ClassName());
    return LocationBoxHandle(h.getDbObjectId(), 0);
}
