/*
 * Creates insertion point objects and keeps their settings as named fields of the object. Each
 * setter shares its field key with the getter below it, so a key changed on one side only would
 * cut the two apart.
 */
#include <projmodel/DMFormInsertionPoint.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {
// Constructed during static initialisation, for the effect of its constructor.
Q7ClassRegistration s_insertionPointClass("DMFormInsertionPoint", "DmgInstance");
} // namespace

FormInsertionPointHandle DMFormInsertionPoint::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), FormInsertionPointHandle::q7ClassName());
    // The generic handle is used only for its object id, from which the typed handle is built.
    return FormInsertionPointHandle(h.getDbObjectId(), 0);
}

// ---------------------------------------------------------------- DMFormInsertionPoint.h

void FormInsertionPointHandle::setUseFollowingPage(bool bUse) { setFieldBool("useFollowingPage", bUse); }

bool FormInsertionPointHandle::getUseFollowingPage() const { return getFieldBool("useFollowingPage"); }

void FormInsertionPointHandle::setEvaluationType(int iType) { setFieldInt("evaluationType", iType); }

int FormInsertionPointHandle::getEvaluationType() const { return static_cast<int>(getFieldInt("evaluationType")); }

void FormInsertionPointHandle::setLocation(const EPoint& p) { setFieldPoint("location", p); }

EPoint FormInsertionPointHandle::getLocation() const { return getFieldPoint("location"); }
