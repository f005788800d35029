/*
 * Copies go in two passes: copyOne walks the owned objects depth first and records each original
 * with its copy, and q7Relink then rewrites the link fields of those copies from that record. The
 * second pass has to wait for the full record, because an object may link to one that is copied
 * after it. Which fields count as links is decided by the shared name set that q7NoteLinkField
 * fills, so a name must be noted before the copy for its links to follow.
 */
#include "Q7TreeCopy.h"

#include <objhandles/Q7Store.h>

#include <set>
#include <vector>

namespace {

// A function-local static is built on first use, so names can be noted even while other static
// objects are being initialised.
std::set<std::string>& linkFields()
{
    static std::set<std::string> names;
    return names;
}

// The parent is copied before its children because its new id becomes their owner. A child that
// cannot be copied is left out together with everything below it, and the rest of the tree still
// gets copied.
DbObjectId copyOne(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient,
                   std::map<DbObjectId, DbObjectId>& copies)
{
    Q7Store& store = Q7Store::instance();
    const DbObjectId copy = q7CopyObject(source, target, owner, transient);
    if (copy.isNull())
        return copy;
    copies[source] = copy;
    // The id check keeps an object listed among its own owned objects from recursing into itself.
    for (std::uint32_t id : store.ownedObjectIds(source.getDatabaseId(), source.getObjectId()))
        if (id != source.getObjectId())
            copyOne(DbObjectId(source.getDatabaseId(), id), target, copy.getObjectId(), transient, copies);
    return copy;
}

// The copy of a linked object id of the source database, or the id itself.
nlohmann::json relink(const nlohmann::json& value, DbDatabaseId sourceDb,
                      const std::map<DbObjectId, DbObjectId>& copies)
{
    // Values that are not integers cannot be ids and pass through unchanged.
    if (!value.is_number_integer() && !value.is_number_unsigned())
        return value;
    // Fields store bare object ids, so the original's database has to be supplied for the lookup.
    // With a pair 12 to 40 in the map, a stored 12 becomes 40, while a 99 without a pair stays 99.
    auto it = copies.find(DbObjectId(sourceDb, static_cast<std::uint32_t>(value.get<long long>())));
    return it == copies.end() ? value : nlohmann::json(it->second.getObjectId());
}

} // namespace

DbObjectId q7CopyObject(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient)
{
    Q7Store& store = Q7Store::instance();
    const Q7Object* original = store.find(source);
    if (!original)
        return DbObjectId();
    // Class name, properties and fields are taken by value, so nothing is read through the
    // original pointer once createObject has changed the store.
    const std::string className = original->className;
    const auto properties = original->properties;
    const Q7Fields fields = original->fields;
    const DbObjectId copy = store.createObject(target, className, owner);
    if (copy.isNull())
        return copy;
    if (Q7Object* o = store.modify(copy)) {
        o->properties = properties;
        o->fields = fields;
        o->transient = transient;
    }
    return copy;
}

void q7NoteLinkField(const std::string& name) { linkFields().insert(name); }

DbObjectId q7CopyTree(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient,
                      std::map<DbObjectId, DbObjectId>* copiesOut)
{
    std::map<DbObjectId, DbObjectId> copies;
    const DbObjectId copy = copyOne(source, target, owner, transient, copies);
    q7Relink(copies);
    // Pairs the caller's map already holds are kept, since insert does not overwrite. Relinking
    // has used only the pairs of this call.
    if (copiesOut)
        copiesOut->insert(copies.begin(), copies.end());
    return copy;
}

void q7Relink(const std::map<DbObjectId, DbObjectId>& copies)
{
    Q7Store& store = Q7Store::instance();
    for (const auto& [original, made] : copies) {
        const Q7Object* object = store.find(made);
        if (!object)
            continue;
        // Changes are gathered first and written after the loop, so the fields are not altered
        // while being iterated and an object without changed links never goes through modify.
        std::vector<std::pair<std::string, nlohmann::json>> changes;
        for (auto it = object->fields.begin(); it != object->fields.end(); ++it) {
            if (!linkFields().count(it.key()))
                continue;
            nlohmann::json value = *it;
            if (value.is_array()) {
                for (auto& element : value)
                    element = relink(element, original.getDatabaseId(), copies);
            } else {
                value = relink(value, original.getDatabaseId(), copies);
            }
            if (value != *it)
                changes.emplace_back(it.key(), std::move(value));
        }
        if (changes.empty())
            continue;
        if (Q7Object* o = store.modify(made))
            for (auto& [name, value] : changes)
                o->fields[name] = std::move(value);
    }
}
