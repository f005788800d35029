// Deep copies of graphical instances (forms, groups, primitives) into a database.

#include <drawmodel/DmgInstanceHandle.h>
#include <objhandles/Q7Store.h>

namespace {

// Copies one object and, below it, everything it owns; the copy gets the given owner. Field
// values are copied as they are (links between copied objects keep their old ids only in the
// same database, which is the only use so far).
DbObjectId copyTree(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient) {
    Q7Store& store = Q7Store::instance();
    const Q7Object* original = store.find(source);
    if (!original)
        return DbObjectId();
    const std::string className = original->className;
    const auto properties = original->properties;
    const nlohmann::json fields = original->fields;
    const DbObjectId copy = store.createObject(target, className, owner);
    if (copy.isNull())
        return copy;
    if (Q7Object* o = store.modify(copy)) {
        o->properties = properties;
        o->fields = fields;
        o->transient = transient;
    }
    for (std::uint32_t id : store.ownedObjectIds(source.getDatabaseId(), source.getObjectId()))
        if (id != source.getObjectId())
            copyTree(DbObjectId(source.getDatabaseId(), id), target, copy.getObjectId(), transient);
    return copy;
}

} // namespace

DmgInstanceHandle DmgInstanceHandle::deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool) const {
    if (!isValid())
        return DmgInstanceHandle();
    return DmgInstanceHandle(copyTree(getDbObjectId(), static_cast<DbDatabaseId>(ulDatabaseId), 0, bTransient), 0);
}
