/*
 * Creates a potential definition object in the given database and returns a typed handle to the
 * new object.
 */
#include <projmodel/PotentialDefinitionHandle.h>

#include <objhandles/BaseHandle.h>

PotentialDefinitionHandle DMPotentialDefinition::create(unsigned long ulDatabaseId, bool, long)
{
    const BaseHandle h =
        BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), PotentialDefinitionHandle::q7ClassName());
    return PotentialDefinitionHandle(h.getDbObjectId(), 0);
}
