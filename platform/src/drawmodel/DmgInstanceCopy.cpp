// Deep copies of graphical instances (forms, groups, primitives) into a database.

#include <drawmodel/DmgInstanceHandle.h>

#include "../objhandles/Q7TreeCopy.h"

DmgInstanceHandle DmgInstanceHandle::deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool) const {
    if (!isValid())
        return DmgInstanceHandle();
    return DmgInstanceHandle(q7CopyTree(getDbObjectId(), static_cast<DbDatabaseId>(ulDatabaseId), 0, bTransient), 0);
}
