#include <metaquery/DMQueryBase.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>

std::vector<DbObjectId> DMQueryBase::findObjects(const std::string& className, const DMHandleBase& owner,
                                                 const std::function<bool(const DMHandleBase&)>& filter) const {
    std::vector<DbObjectId> out;
    const Q7Database* db = Q7Store::instance().database(m_databaseId);
    if (!db) return out;
    const bool byOwner = !owner.isNull();
    if (byOwner && owner.getDatabaseId() != m_databaseId) return out;
    for (const auto& [id, obj] : db->objects) {
        if (byOwner && obj.owner != owner.getObjectId()) continue;
        if (!className.empty() && !Q7ClassRegistry::isA(obj.className, className)) continue;
        DbObjectId oid(m_databaseId, id);
        if (filter && !filter(DMHandleBase(oid, 0))) continue;
        out.push_back(oid);
    }
    return out;
}
