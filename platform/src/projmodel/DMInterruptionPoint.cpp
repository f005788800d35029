/*
 * Creates interruption points and keeps their sort id as a field.
 */
#include <projmodel/InterruptionPointHandle.h>

#include <objhandles/BaseHandle.h>

InterruptionPointHandle DMInterruptionPoint::create(unsigned long ulDatabaseId, bool, long)
{
    const BaseHandle h =
        BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), InterruptionPointHandle::q7ClassName());
    return InterruptionPointHandle(h.getDbObjectId(), 0);
}

unsigned short InterruptionPointHandle::getSortId() const
{
    // A point without a stored sort id answers StandardSortId, so create does not have to write
    // one.
    return static_cast<unsigned short>(getFieldInt("sortId", DMInterruptionPoint::StandardSortId));
}

// ---------------------------------------------------------------- InterruptionPointHandle.h

void InterruptionPointHandle::setSortId(unsigned short uSortId) { setFieldInt("sortId", uSortId); }
