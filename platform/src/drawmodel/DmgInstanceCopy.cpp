// Deep copies of graphical instances (forms, groups, primitives) into a database.

#include <drawmodel/DmgInstanceHandle.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMCloneContext.h>

#include "../objhandles/Q7TreeCopy.h"

// Copies the object together with its tree into the given database. An invalid handle gives an
// empty one, and the last flag has no effect.
DmgInstanceHandle DmgInstanceHandle::deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool) const
{
    if (!isValid())
        return DmgInstanceHandle();
    return DmgInstanceHandle(q7CopyTree(getDbObjectId(), static_cast<DbDatabaseId>(ulDatabaseId), 0, bTransient), 0);
}

// The same deep copy, with the result cast back to a text handle.
DmgTextHandle DmgTextHandle::copyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool bFlag) const
{
    return handle_cast<DmgTextHandle>(deepCopyObject2Db(ulDatabaseId, bTransient, bFlag));
}

void DmgInstanceHandle::copy(XGedDrawingContext*, std::vector<DmgInstanceHandle>& copies, DMCloneContext& cloneContext,
                             bool, bool) const
{
    if (!isValid())
        return;
    // The target database and the transient state come from the clone context, not from the
    // caller's arguments.
    const DmgInstanceHandle made(
        q7CopyTree(getDbObjectId(), cloneContext.getTargetDatabaseId(), 0, cloneContext.isTransient()), 0);
    // A failed copy leaves the context and the caller's list as they were.
    if (!made.isValid())
        return;
    // Source and copy are recorded as a pair for this object; its members are not entered here.
    cloneContext.insertClonedObject(*this, made);
    copies.push_back(made);
}
