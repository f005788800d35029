/*
 * Holds object databases in memory and undoes changes to them in nested frames. modify() and
 * modifyAppending() save what a rollback needs in the innermost frame before they hand out an
 * object; commitFrame() folds these notes into the frame below, and rollbackFrame() puts them
 * back. The same calls mark the id as pending, and ownerIndex() works the marks off when a query
 * by owner, class or field key next asks. Closed databases that have a file wait in a list of
 * their own and come back under a new id.
 */
#include <objhandles/Q7Store.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Faults.h>

#include <algorithm>
#include <set>


namespace {

const std::string kCreate = "create";
const std::string kWrite = "write";

// The fault point "<point>:<Class>", built in one buffer (every change of an object passes one).
const std::string& classPoint(const std::string& point, const std::string& className)
{
    // Each call overwrites the text the last one returned, so a caller has to use the result
    // before asking again.
    static std::string buffer;
    buffer.assign(point);
    buffer += ':';
    buffer += className;
    return buffer;
}

} // namespace

Q7Store& Q7Store::instance()
{
    // Made once and never destroyed: taking apart every object of every database one by one
    // when the process ends costs as much as a sixth of a large import, and the system takes
    // the memory back anyway. Tests empty it with reset().
    static Q7Store* store = new Q7Store();
    return *store;
}

DbDatabaseId Q7Store::createDatabase(const std::string& kind, const EString& name, const EString& file)
{
    // Ids count up and are not given out again after a removal; reset() starts over.
    const DbDatabaseId id = m_nextDatabaseId++;
    Q7Database& db = m_databases[id];
    db.id = id;
    db.kind = kind;
    db.name = name;
    db.file = file;
    return id;
}

Q7Database* Q7Store::databaseOf(DbDatabaseId id) const
{
    // Remembers the last database found. The pointer is tested too, because removing or closing a
    // database clears only the pointer and leaves the id.
    if (id == m_lastDatabaseId && m_lastDatabase)
        return m_lastDatabase;
    auto it = m_databases.find(id);
    if (it == m_databases.end())
        return nullptr;
    m_lastDatabaseId = id;
    m_lastDatabase = const_cast<Q7Database*>(&it->second);
    return m_lastDatabase;
}

bool Q7Store::removeDatabase(DbDatabaseId id)
{
    m_ownerIndex.erase(id);
    // Cleared before the erase, as it may point to the very database that goes.
    m_lastDatabase = nullptr;
    if (m_databases.erase(id) == 0)
        return false;
    // Observers run once the database is gone, so a lookup of this id from inside one finds
    // nothing.
    databaseGone(id);
    return true;
}

void Q7Store::addDatabaseGoneObserver(DatabaseGoneObserver observer)
{
    // A null observer is ignored, and one added twice is still called once for each database.
    if (observer && std::find(m_goneObservers.begin(), m_goneObservers.end(), observer) == m_goneObservers.end())
        m_goneObservers.push_back(observer);
}

void Q7Store::databaseGone(DbDatabaseId id)
{
    for (DatabaseGoneObserver observer : m_goneObservers)
        observer(id);
}

const Q7Database* Q7Store::database(DbDatabaseId id) const
{
    auto it = m_databases.find(id);
    return it == m_databases.end() ? nullptr : &it->second;
}

Q7Database* Q7Store::databaseForUpdate(DbDatabaseId id)
{
    auto it = m_databases.find(id);
    if (it == m_databases.end())
        return nullptr;
    // Its objects may be changed behind the store's back (reading a database file does).
    m_ownerIndex.erase(id);
    // Changes made through this pointer are not recorded in a frame. Once a query has built the
    // index again, further changes need a new call, or the index will not notice them.
    return &it->second;
}

std::vector<DbDatabaseId> Q7Store::databaseIds() const
{
    std::vector<DbDatabaseId> ids;
    for (const auto& kv : m_databases)
        ids.push_back(kv.first);
    return ids;
}

DbDatabaseId Q7Store::findDatabaseByFile(const EString& file) const
{
    if (file.empty())
        return DB_ID_NONE;
    // An exact match goes first: with "A.db" and "a.db" both open, asking for "a.db" must not
    // return the other one.
    for (const auto& [id, db] : m_databases)
        if (db.file == file)
            return id;
    for (const auto& [id, db] : m_databases)
        if (db.file.equalsNoCase(file))
            return id;
    return DB_ID_NONE;
}

namespace {

template <class C, class F> auto findClosed(C& closed, const EString& file, F&& same)
{
    for (auto it = closed.begin(); it != closed.end(); ++it)
        if (same(it->file, file))
            return it;
    return closed.end();
}

} // namespace

bool Q7Store::closeDatabase(DbDatabaseId id)
{
    auto it = m_databases.find(id);
    // A closed database can only be found again by its file, so one without a file stays open.
    if (it == m_databases.end() || it->second.file.empty())
        return false;
    // Keeps at most one closed copy of a file, whatever its case. It has to run before the push
    // below, or it would drop the database being closed, and before the move, which takes the file
    // name away.
    dropClosedDatabase(it->second.file);
    m_ownerIndex.erase(id);
    m_lastDatabase = nullptr;
    m_closed.push_back(std::move(it->second));
    m_databases.erase(it);
    databaseGone(id);
    return true;
}

DbDatabaseId Q7Store::reopenDatabase(const EString& file)
{
    auto exact = [](const EString& a, const EString& b) { return a == b; };
    auto noCase = [](const EString& a, const EString& b) { return a.equalsNoCase(b); };
    auto it = findClosed(m_closed, file, exact);
    if (it == m_closed.end())
        it = findClosed(m_closed, file, noCase);
    if (file.empty() || it == m_closed.end())
        return DB_ID_NONE;
    // Object numbers survive the reopening but the database id does not, so a DbObjectId from
    // before the closing no longer finds its object.
    const DbDatabaseId id = m_nextDatabaseId++;
    Q7Database& db = m_databases[id] = std::move(*it);
    m_closed.erase(it);
    // The record moved in still carries the id it had before it was closed.
    db.id = id;
    return id;
}

bool Q7Store::hasClosedDatabase(const EString& file) const
{
    if (file.empty())
        return false;
    for (const Q7Database& db : m_closed)
        if (db.file.equalsNoCase(file))
            return true;
    return false;
}

bool Q7Store::dropClosedDatabase(const EString& file)
{
    const std::size_t before = m_closed.size();
    // An empty name matches nothing, so such a call removes nothing and returns false.
    m_closed.erase(std::remove_if(m_closed.begin(), m_closed.end(),
                                  [&](const Q7Database& db) { return !file.empty() && db.file.equalsNoCase(file); }),
                   m_closed.end());
    return m_closed.size() != before;
}

DbObjectId Q7Store::createObject(DbDatabaseId dbId, const std::string& className, std::uint32_t owner)
{
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return DbObjectId();
    // Both points are passed before either answer is looked at, so an Invalid from the first does
    // not keep the second from counting. No object number has been used up yet.
    Q7FaultAction a = Q7Faults::hit(kCreate);
    Q7FaultAction b = Q7Faults::hit(classPoint(kCreate, className));
    if (a == Q7FaultAction::Invalid || b == Q7FaultAction::Invalid)
        return DbObjectId();
    Q7Database& db = it->second;
    const std::uint32_t id = db.nextObjectId++;
    const DbObjectId oid(dbId, id);
    // No earlier state means the object is new in this frame, and a rollback erases it.
    remember(oid, nullptr);
    FieldRoom& room = m_fieldRoom[className];
    // The size of the previous object of the class is the guess for this one: if that one now has
    // 9 fields, room for 9 is reserved. If it is gone, the last guess stays.
    if (const Q7Object* last = find(room.last)) {
        room.room = std::max<std::size_t>(last->fields.size(), 1);
        room.propertyRoom = last->properties.size();
    }
    room.last = oid;
    Q7Object& o = db.objects[id];
    o.id = id;
    o.className = className;
    o.owner = owner;
    o.fields.reserve(room.room);
    o.properties.reserve(room.propertyRoom);
    notePending(dbId, id);
    return oid;
}

const Q7Object* Q7Store::find(const DbObjectId& id) const
{
    const Q7Database* db = databaseOf(id.getDatabaseId());
    return db ? db->objects.get(id.getObjectId()) : nullptr;
}

// The common gate for both ways to change an object. It comes before any undo note, so an injected
// Invalid or exception leaves neither an undo copy nor a pending mark behind.
Q7Object* Q7Store::writable(const DbObjectId& id)
{
    Q7Database* db = databaseOf(id.getDatabaseId());
    Q7Object* o = db ? db->objects.get(id.getObjectId()) : nullptr;
    if (!o)
        return nullptr;
    Q7FaultAction a = Q7Faults::hit(kWrite);
    Q7FaultAction b = Q7Faults::hit(classPoint(kWrite, o->className));
    if (a == Q7FaultAction::Invalid || b == Q7FaultAction::Invalid)
        return nullptr;
    return o;
}

Q7Object* Q7Store::modify(const DbObjectId& id)
{
    Q7Object* o = writable(id);
    if (!o)
        return nullptr;
    // The copy has to be taken before the caller touches the object. It is a full copy, made for
    // the first change in a frame only.
    remember(id, o);
    // The mark is set before the change itself. A caller that keeps the pointer across an index
    // query or a new frame should call again before writing, or the index or the undo notes miss
    // the change.
    notePending(id.getDatabaseId(), id.getObjectId());
    return o;
}

// Saves the length of one list where modify() would copy the whole object. This holds only if the
// caller does nothing but append to that field; other changes would outlive a rollback.
Q7Object* Q7Store::modifyAppending(const DbObjectId& id, const std::string& field)
{
    Q7Object* o = writable(id);
    if (!o)
        return nullptr;
    const auto list = o->fields.find(field);
    // Cutting to a length can restore an array or a missing field, but no other kind of value, so
    // that case takes the full copy.
    if (list != o->fields.end() && !list->is_array()) {
        remember(id, o);
    } else if (!m_frames.empty() && !m_frames.back().objects.count(id)) {
        // An undo copy of the object taken in this frame already holds the list as it was.
        std::optional<std::size_t> length;
        if (list != o->fields.end())
            length = list->size();
        // The first note stays: if a list of 3 grows to 4 and then to 5, the length kept is 3. A
        // missing field is noted without a length.
        m_frames.back().appended.emplace(std::make_pair(id, field), length);
    }
    notePending(id.getDatabaseId(), id.getObjectId());
    return o;
}

void Q7Store::destroyRecursive(Q7Database& db, std::uint32_t id)
{
    // The object and everything it owns, directly or through others (owner loops included).
    const OwnerIndex& index = ownerIndex(db);
    // Doubles as the visited set: if 5 owns 7 and 7 owns 5, the second meeting with 5 adds nothing
    // and the walk ends.
    std::set<std::uint32_t> doomed{id};
    std::vector<std::uint32_t> queue{id};
    while (!queue.empty()) {
        const std::uint32_t cur = queue.back();
        queue.pop_back();
        auto owned = index.owned.find(cur);
        if (owned == index.owned.end())
            continue;
        for (std::uint32_t cid : owned->second)
            if (doomed.insert(cid).second)
                queue.push_back(cid);
    }
    // All ids are gathered before the first erase, because notePending() may throw away the index
    // that the walk reads.
    for (std::uint32_t d : doomed) {
        auto o = db.objects.find(d);
        if (o == db.objects.end())
            continue;
        remember(DbObjectId(db.id, d), &o->second);
        db.objects.erase(o);
        notePending(db.id, d);
    }
}

bool Q7Store::destroyObject(const DbObjectId& id)
{
    auto it = m_databases.find(id.getDatabaseId());
    if (it == m_databases.end() || !it->second.objects.count(id.getObjectId()))
        return false;
    destroyRecursive(it->second, id.getObjectId());
    return true;
}

bool Q7Store::wasCreated(const DbObjectId& id) const
{
    auto it = m_databases.find(id.getDatabaseId());
    // Also true for objects destroyed or rolled back since, as the counter does not go back. With
    // nextObjectId at 8, the ids 1 to 7 count as created.
    return it != m_databases.end() && id.getObjectId() != 0 && id.getObjectId() < it->second.nextObjectId;
}

std::vector<std::uint32_t> Q7Store::objectIds(DbDatabaseId dbId) const
{
    std::vector<std::uint32_t> ids;
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return ids;
    ids.reserve(it->second.objects.size());
    for (const auto& kv : it->second.objects)
        ids.push_back(kv.first);
    return ids;
}

std::vector<std::uint32_t> Q7Store::ownedObjectIds(DbDatabaseId dbId, std::uint32_t owner) const
{
    std::vector<std::uint32_t> ids;
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return ids;
    const OwnerIndex& index = ownerIndex(it->second);
    auto owned = index.owned.find(owner);
    // The caller gets a copy and can create or destroy objects while going through it.
    if (owned != index.owned.end())
        ids.assign(owned->second.begin(), owned->second.end());
    return ids;
}

namespace {

const std::vector<std::uint32_t>* ownedList(const std::unordered_map<std::uint32_t, std::vector<std::uint32_t>>& owned,
                                            std::uint32_t owner)
{
    auto it = owned.find(owner);
    return it == owned.end() ? nullptr : &it->second;
}

} // namespace

std::size_t Q7Store::ownedObjectCount(DbDatabaseId dbId, std::uint32_t owner) const
{
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return 0;
    const std::vector<std::uint32_t>* ids = ownedList(ownerIndex(it->second).owned, owner);
    return ids ? ids->size() : 0;
}

std::uint32_t Q7Store::ownedObjectAt(DbDatabaseId dbId, std::uint32_t owner, std::size_t index) const
{
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return 0;
    const std::vector<std::uint32_t>* ids = ownedList(ownerIndex(it->second).owned, owner);
    // 0 stands for "no such object". Positions shift when the owner gains or loses an object, so a
    // loop over them should not change the owner's objects.
    return ids && index < ids->size() ? (*ids)[index] : 0;
}

std::vector<std::uint32_t> Q7Store::objectIdsOfClass(DbDatabaseId dbId, const std::string& className) const
{
    std::vector<std::uint32_t> ids;
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return ids;
    const OwnerIndex& index = ownerIndex(it->second);
    size_t lists = 0;
    for (size_t c = 0; c < index.classNames.size(); ++c) {
        // The ancestry is asked once for each class name and not for each object. Lists can be
        // empty because a class keeps its number after its last object has gone.
        if (index.ofClass[c].empty() || !Q7ClassRegistry::isA(index.classNames[c], className))
            continue;
        ids.insert(ids.end(), index.ofClass[c].begin(), index.ofClass[c].end());
        ++lists;
    }
    // Each list is in order by itself, but {2, 9} followed by {4} is not.
    if (lists > 1)
        std::sort(ids.begin(), ids.end());
    return ids;
}

void Q7Store::notePending(DbDatabaseId db, std::uint32_t id)
{
    auto it = m_ownerIndex.find(db);
    // Without a valid index there is nothing to keep up to date: the next query reads all objects
    // anyway.
    if (it == m_ownerIndex.end() || !it->second.valid)
        return;
    OwnerIndex& index = it->second;
    if (!index.pending.empty() && index.pending.back() == id)
        return; // several writes in a row
    // Past this many notes indexing the database anew is cheaper than working them off.
    auto d = m_databases.find(db);
    // With 100 objects, the index is dropped once more than 1124 marks are waiting.
    if (d != m_databases.end() && index.pending.size() > d->second.objects.size() + 1024) {
        m_ownerIndex.erase(it);
        return;
    }
    index.pending.push_back(id);
}

namespace {

void addOwned(std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    if (ids.empty() || ids.back() < id) { // the usual case: a new object
        ids.push_back(id);
        return;
    }
    // Keeps the list ascending and free of duplicates: 5 goes between 3 and 8, and a second 5 is
    // ignored. The binary searches here and in removeOwned() rely on that.
    auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at == ids.end() || *at != id)
        ids.insert(at, id);
}

void removeOwned(std::vector<std::uint32_t>& ids, std::uint32_t id)
{
    auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at != ids.end() && *at == id)
        ids.erase(at);
}

std::uint32_t classNumberOf(std::vector<std::string>& names, std::unordered_map<std::string, std::uint32_t>& numbers,
                            std::vector<std::vector<std::uint32_t>>& lists, const std::string& className)
{
    auto found = numbers.find(className);
    if (found != numbers.end())
        return found->second;
    // The number is the position in both names and lists, so the two must grow together.
    const auto number = static_cast<std::uint32_t>(names.size());
    names.push_back(className);
    lists.emplace_back();
    numbers.emplace(className, number);
    return number;
}

// The key an object has in an index of keys ("" when it has none).
std::string keyOfObject(const Q7Object& o, const std::string& field, Q7Store::FieldKeyOf keyOf)
{
    const auto value = o.fields.find(field);
    return value == o.fields.end() ? std::string() : keyOf(*value);
}

} // namespace

void Q7Store::indexKey(KeyIndex& index, std::uint32_t id, const std::string& key)
{
    // The key recorded for the id leads to its old list, so the id is taken out there without a
    // search through the other keys.
    auto known = index.keyOf.find(id);
    if (known != index.keyOf.end()) {
        if (known->second == key)
            return;
        auto ids = index.byKey.find(known->second);
        if (ids != index.byKey.end()) {
            removeOwned(ids->second, id);
            // Empty lists go, so a walk over the keys meets only keys in use.
            if (ids->second.empty())
                index.byKey.erase(ids);
        }
        index.keyOf.erase(known);
    }
    // An object without a key, or one that was destroyed, is only taken out.
    if (key.empty())
        return;
    addOwned(index.byKey[key], id);
    index.keyOf.emplace(id, key);
}

std::vector<std::uint32_t> Q7Store::objectIdsByFieldKey(DbDatabaseId dbId, const std::string& field, FieldKeyOf keyOf,
                                                        const std::string& key, bool prefix) const
{
    std::vector<std::uint32_t> ids;
    auto it = m_databases.find(dbId);
    if (it == m_databases.end() || key.empty())
        return ids;
    // Called first because it brings the existing key indexes up to date; a new one is then filled
    // from the objects as they are now.
    OwnerIndex& owners = ownerIndex(it->second);
    // The same field read by another key function gets an index of its own.
    auto [made, isNew] = owners.keyed.try_emplace(KeyIndexId(field, keyOf));
    KeyIndex& index = made->second;
    if (isNew)
        for (const auto& [id, o] : it->second.objects)
            if (id < owners.indexed.size())
                indexKey(index, id, keyOfObject(o, field, keyOf));
    if (!prefix) {
        auto found = index.byKey.find(key);
        if (found != index.byKey.end())
            ids = found->second;
        return ids;
    }
    std::size_t lists = 0;
    // Keys starting with the same text lie next to each other: among "K1", "K10" and "K2", the
    // prefix "K1" takes the first two and stops at "K2".
    for (auto at = index.byKey.lower_bound(key); at != index.byKey.end() && at->first.compare(0, key.size(), key) == 0;
         ++at) {
        ids.insert(ids.end(), at->second.begin(), at->second.end());
        ++lists;
    }
    if (lists > 1)
        std::sort(ids.begin(), ids.end());
    return ids;
}

Q7Store::OwnerIndex& Q7Store::ownerIndex(const Q7Database& db) const
{
    OwnerIndex& index = m_ownerIndex[db.id];
    // The arrays are addressed by object id, and ids given out so far lie below this counter.
    const size_t size = db.nextObjectId;
    if (!index.valid) {
        index.owned.clear();
        index.pending.clear();
        index.classNames.clear();
        index.classNumber.clear();
        index.ofClass.clear();
        index.keyed.clear(); // made again when next asked
        index.ownerOf.assign(size, 0);
        index.classOf.assign(size, 0);
        index.indexed.assign(size, false);
        for (const auto& [id, o] : db.objects) {
            if (id >= size)
                continue;                       // not handed out by this store; never asked for
            index.owned[o.owner].push_back(id); // objects come in id order
            index.ownerOf[id] = o.owner;
            const std::uint32_t c = classNumberOf(index.classNames, index.classNumber, index.ofClass, o.className);
            index.ofClass[c].push_back(id);
            index.classOf[id] = c;
            index.indexed[id] = true;
        }
        index.valid = true;
        return index;
    }
    // Objects created since the last call have ids beyond the old arrays.
    if (index.ownerOf.size() < size) {
        index.ownerOf.resize(size, 0);
        index.classOf.resize(size, 0);
        index.indexed.resize(size, false);
    }
    for (std::uint32_t id : index.pending) {
        if (id >= size)
            continue;
        // A mark holds only the id, and the object is read as it is now. Several marks for one id
        // do no harm: the later ones find nothing left to change. Null means it was destroyed or
        // rolled back.
        const Q7Object* o = db.objects.get(id);
        // Done before the early exit below, since a field's key can change while owner and class
        // stay the same.
        for (auto& [which, keys] : index.keyed)
            indexKey(keys, id, o ? keyOfObject(*o, which.first, which.second) : std::string());
        if (index.indexed[id]) {
            if (o && o->owner == index.ownerOf[id] && o->className == index.classNames[index.classOf[id]])
                continue;
            // The recorded owner and class say where the id is listed now; the object itself
            // already has the new values or is gone. An object moved from owner 2 to owner 5
            // leaves the list of 2 here and joins that of 5 further down.
            auto owned = index.owned.find(index.ownerOf[id]);
            if (owned != index.owned.end()) {
                removeOwned(owned->second, id);
                if (owned->second.empty())
                    index.owned.erase(owned);
            }
            removeOwned(index.ofClass[index.classOf[id]], id);
            index.indexed[id] = false;
        }
        if (o) {
            addOwned(index.owned[o->owner], id);
            index.ownerOf[id] = o->owner;
            const std::uint32_t c = classNumberOf(index.classNames, index.classNumber, index.ofClass, o->className);
            addOwned(index.ofClass[c], id);
            index.classOf[id] = c;
            index.indexed[id] = true;
        }
    }
    index.pending.clear();
    return index;
}

Q7DatabaseState* Q7Store::modifyState(DbDatabaseId dbId)
{
    auto it = m_databases.find(dbId);
    if (it == m_databases.end())
        return nullptr;
    if (!m_frames.empty()) {
        Frame& f = m_frames.back();
        // Only the first call in a frame copies the state; a later copy would already contain
        // changes of the same frame.
        if (!f.states.count(dbId))
            f.states.emplace(dbId, it->second.state);
    }
    return &it->second.state;
}

void Q7Store::remember(const DbObjectId& id, const Q7Object* before)
{
    if (m_frames.empty())
        return;
    Frame& f = m_frames.back();
    // The first note of a frame wins. An object created and then modified keeps its empty entry,
    // so a rollback erases it and does not bring back a half-filled one.
    auto [it, made] = f.objects.try_emplace(id);
    if (made && before)
        it->second = *before;
}

void Q7Store::beginFrame(const void* owner)
{
    m_frames.emplace_back();
    m_frames.back().owner = owner;
}

bool Q7Store::commitFrame()
{
    if (m_frames.empty())
        return false;
    Frame top = std::move(m_frames.back());
    m_frames.pop_back();
    // The changes are already in the databases, so the outermost commit only drops the notes.
    if (m_frames.empty())
        return true;
    // The frame below keeps its own (older) copies; it takes the inner copies it lacks.
    Frame& below = m_frames.back();
    // A list the frame below holds in an undo copy of its object is put back by that copy; the
    // others keep the length they had before their first append (the frame below's, if older).
    for (auto& kv : top.appended)
        if (!below.objects.count(kv.first.first))
            below.appended.emplace(kv.first, kv.second);
    // Has to follow the lengths. If a list grew from 3 to 4 before the inner frame copied its
    // object, the copy holds 4 entries and the length 3 is needed as well; with the copies merged
    // first, the test above would discard it.
    for (auto& kv : top.objects)
        below.objects.emplace(kv.first, std::move(kv.second));
    for (auto& kv : top.states)
        below.states.emplace(kv.first, std::move(kv.second));
    return true;
}

bool Q7Store::rollbackFrame()
{
    if (m_frames.empty())
        return false;
    Frame top = std::move(m_frames.back());
    m_frames.pop_back();
    for (auto& [id, before] : top.objects) {
        auto it = m_databases.find(id.getDatabaseId());
        // The database was removed or closed after the change, so there is nothing to put back.
        if (it == m_databases.end())
            continue;
        // Brings back a destroyed object under its old id as well as a changed one.
        if (before)
            it->second.objects[id.getObjectId()] = std::move(*before);
        else
            it->second.objects.erase(id.getObjectId());
        // The index may have been brought up to date inside the frame and then still shows the
        // undone owner, class or keys.
        notePending(id.getDatabaseId(), id.getObjectId());
    }
    // After the undo copies: a copy taken after an append holds the appended entries too.
    for (const auto& [place, length] : top.appended) {
        const DbObjectId& id = place.first;
        Q7Database* db = databaseOf(id.getDatabaseId());
        Q7Object* o = db ? db->objects.get(id.getObjectId()) : nullptr;
        if (!o)
            continue;
        const auto list = o->fields.find(place.second);
        // No length means the field did not exist before the first append, so it goes entirely.
        // Otherwise a list noted at 3 that now holds 5 loses its last two entries.
        if (!length)
            o->fields.erase(place.second);
        else if (list != o->fields.end() && list->is_array() && list->size() > *length)
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(*length), list->end());
        notePending(id.getDatabaseId(), id.getObjectId());
    }
    for (auto& [dbId, state] : top.states) {
        auto it = m_databases.find(dbId);
        if (it != m_databases.end())
            it->second.state = std::move(state);
    }
    return true;
}

void Q7Store::reset()
{
    m_ownerIndex.clear();
    m_lastDatabase = nullptr;
    // Taken before the clearing, so that observers can still be told each id once the databases
    // are gone. Closed databases were reported when they closed.
    const std::vector<DbDatabaseId> ids = databaseIds();
    m_databases.clear();
    for (DbDatabaseId id : ids)
        databaseGone(id);
    m_closed.clear();
    m_frames.clear();
    m_fieldRoom.clear();
    // Ids start again, so a DbObjectId kept from before the reset may name an object of a new
    // database.
    m_nextDatabaseId = 1;
}

unsigned short DbObjectId::getTypeId() const
{
    const Q7Object* o = Q7Store::instance().find(*this);
    // 0 if the object does not exist. A class without a type id of its own takes the nearest one
    // up its chain: DMPathText is seeded with 0 and gets 30 from DmgText.
    return o ? Q7ClassRegistry::getTypeId(o->className) : 0;
}
