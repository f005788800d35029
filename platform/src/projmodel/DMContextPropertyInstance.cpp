#include <projmodel/DMContextPropertyInstance.h>

#include <objhandles/Q7Store.h>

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

std::vector<DMContextPropertyInstanceHandle> DMContextPropertyInstance::getEmbedded(const DMHandleBase& hOwner)
{
    std::vector<DMContextPropertyInstanceHandle> result;
    if (!hOwner.isValid())
        return result;
    const Q7Store& store = Q7Store::instance();
    for (std::uint32_t id : store.objectIds(hOwner.getDatabaseId())) {
        const DbObjectId objectId(hOwner.getDatabaseId(), id);
        const Q7Object* object = store.find(objectId);
        if (object && object->owner == hOwner.getObjectId()) {
            DMContextPropertyInstanceHandle h = handle_cast<DMContextPropertyInstanceHandle>(DMHandleBase(objectId, 0));
            if (h.isValid())
                result.push_back(h);
        }
    }
    return result;
}
