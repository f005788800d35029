#include <projmodel/DMFormInsertionPoint.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {
Q7ClassRegistration s_insertionPointClass("DMFormInsertionPoint", "DmgInstance");
} // namespace

FormInsertionPointHandle DMFormInsertionPoint::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), FormInsertionPointHandle::q7ClassName());
    return FormInsertionPointHandle(h.getDbObjectId(), 0);
}
