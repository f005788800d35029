/*
 * Finds the objects of one database that match an optional class, an optional owner and an
 * optional filter, and returns their ids. An empty class name, a null owner or an empty filter
 * sets no condition. An unknown database gives an empty result.
 */
#include <metaquery/DMQueryBase.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>

std::vector<DbObjectId> DMQueryBase::findObjects(const std::string& className, const DMHandleBase& owner,
                                                 const std::function<bool(const DMHandleBase&)>& filter) const
{
    std::vector<DbObjectId> out;
    const Q7Database* db = Q7Store::instance().database(m_databaseId);
    if (!db)
        return out;
    const bool byOwner = !owner.isNull();
    // Object ids are compared within one database only, so an owner from another database can own
    // nothing here.
    if (byOwner && owner.getDatabaseId() != m_databaseId)
        return out;
    // From the store's indexes where they narrow the walk: what the owner owns, or the objects
    // of the class; both in id order, as the walk over all objects gives them.
    if (byOwner || !className.empty()) {
        const Q7Store& store = Q7Store::instance();
        // With both an owner and a class given, the owner's index is walked and the class is
        // tested object by object below; with a class alone, its index has already made that
        // choice.
        const std::vector<std::uint32_t> ids = byOwner ? store.ownedObjectIds(m_databaseId, owner.getObjectId())
                                                       : store.objectIdsOfClass(m_databaseId, className);
        for (std::uint32_t id : ids) {
            const Q7Object* obj = store.find(DbObjectId(m_databaseId, id));
            if (!obj)
                continue;
            if (byOwner && !className.empty() && !Q7ClassRegistry::isA(obj->className, className))
                continue;
            DbObjectId oid(m_databaseId, id);
            // The filter runs last, so it sees only objects that exist and have passed the owner
            // and class conditions.
            if (filter && !filter(DMHandleBase(oid, 0)))
                continue;
            out.push_back(oid);
        }
        return out;
    }
    for (const auto& [id, obj] : db->objects) {
        if (byOwner && obj.owner != owner.getObjectId())
            continue;
        if (!className.empty() && !Q7ClassRegistry::isA(obj.className, className))
            continue;
        DbObjectId oid(m_databaseId, id);
        if (filter && !filter(DMHandleBase(oid, 0)))
            continue;
        out.push_back(oid);
    }
    return out;
}
