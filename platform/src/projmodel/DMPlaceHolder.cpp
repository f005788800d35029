#include <projmodel/DMPlaceHolder.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {
// A placeholder object is placed like a reference (it has a location).
const bool s_registered = Q7ClassRegistry::registerClass("DMPlaceHolder", "DmgBaseReference", 0);
} // namespace

DMPlaceHolderHandle DMPlaceHolder::create(unsigned long ulDatabaseId, bool, long) {
    (void)s_registered;
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), DMPlaceHolderHandle::q7ClassName());
    return DMPlaceHolderHandle(h.getDbObjectId(), 0);
}
