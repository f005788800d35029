#include <projmodel/DMContextPropertyInstance.h>

#include <objhandles/Q7Store.h>

#include "../objhandles/Q7TreeCopy.h"

namespace {
class Factory : public DMContextPropertyInstanceHandle {
public:
    static DMContextPropertyInstanceHandle make(DbDatabaseId db, const DMHandleBase& owner)
    {
        return DMContextPropertyInstanceHandle(createObject(db, q7ClassName(), owner), 0);
    }
};
}

DMContextPropertyInstanceHandle DMContextPropertyInstance::create(unsigned long ulDatabaseId, bool, long)
{
    return Factory::make(static_cast<DbDatabaseId>(ulDatabaseId), DMHandleBase());
}

DMContextPropertyInstanceHandle DMContextPropertyInstance::createEmbedded(const DMHandleBase& hOwner)
{
    if (!hOwner.isValid())
        return DMContextPropertyInstanceHandle();
    return Factory::make(hOwner.getDatabaseId(), hOwner);
}

DMContextPropertyInstanceHandle DMContextPropertyInstance::cloneEmbedded(const DMContextPropertyInstanceHandle& hSource,
                                                                         const DMHandleBase& hOwner)
{
    if (!hSource.isValid() || !hOwner.isValid() || hSource.getDatabaseId() != hOwner.getDatabaseId())
        return DMContextPropertyInstanceHandle();
    return DMContextPropertyInstanceHandle(
        q7CopyTree(hSource.getDbObjectId(), hOwner.getDatabaseId(), hOwner.getObjectId(), hSource.isTransient()), 0);
}

std::vector<DMContextPropertyInstanceHandle> DMContextPropertyInstance::getEmbedded(const DMHandleBase& hOwner)
{
    std::vector<DMContextPropertyInstanceHandle> result;
    if (!hOwner.isValid())
        return result;
    // The owner index answers the owned objects in id (creation) order.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(hOwner.getDatabaseId(), hOwner.getObjectId())) {
        DMContextPropertyInstanceHandle h =
            handle_cast<DMContextPropertyInstanceHandle>(DMHandleBase(DbObjectId(hOwner.getDatabaseId(), id), 0));
        if (h.isValid())
            result.push_back(h);
    }
    return result;
}
