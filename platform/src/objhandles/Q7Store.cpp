#include <objhandles/Q7Store.h>

#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Faults.h>

#include <set>

Q7Store& Q7Store::instance() {
    static Q7Store store;
    return store;
}

DbDatabaseId Q7Store::createDatabase(const std::string& kind, const EString& name, const EString& file) {
    const DbDatabaseId id = m_nextDatabaseId++;
    Q7Database& db = m_databases[id];
    db.id = id;
    db.kind = kind;
    db.name = name;
    db.file = file;
    return id;
}

bool Q7Store::removeDatabase(DbDatabaseId id) { return m_databases.erase(id) != 0; }

const Q7Database* Q7Store::database(DbDatabaseId id) const {
    auto it = m_databases.find(id);
    return it == m_databases.end() ? nullptr : &it->second;
}

Q7Database* Q7Store::databaseForUpdate(DbDatabaseId id) {
    auto it = m_databases.find(id);
    return it == m_databases.end() ? nullptr : &it->second;
}

std::vector<DbDatabaseId> Q7Store::databaseIds() const {
    std::vector<DbDatabaseId> ids;
    for (const auto& kv : m_databases) ids.push_back(kv.first);
    return ids;
}

DbDatabaseId Q7Store::findDatabaseByFile(const EString& file) const {
    if (file.empty()) return DB_ID_NONE;
    for (const auto& [id, db] : m_databases)
        if (db.file == file) return id;
    for (const auto& [id, db] : m_databases)
        if (db.file.equalsNoCase(file)) return id;
    return DB_ID_NONE;
}

DbObjectId Q7Store::createObject(DbDatabaseId dbId, const std::string& className, std::uint32_t owner) {
    auto it = m_databases.find(dbId);
    if (it == m_databases.end()) return DbObjectId();
    Q7FaultAction a = Q7Faults::hit("create");
    Q7FaultAction b = Q7Faults::hit("create:" + className);
    if (a == Q7FaultAction::Invalid || b == Q7FaultAction::Invalid) return DbObjectId();
    Q7Database& db = it->second;
    const std::uint32_t id = db.nextObjectId++;
    const DbObjectId oid(dbId, id);
    remember(oid, nullptr);
    Q7Object& o = db.objects[id];
    o.id = id;
    o.className = className;
    o.owner = owner;
    return oid;
}

const Q7Object* Q7Store::find(const DbObjectId& id) const {
    auto it = m_databases.find(id.getDatabaseId());
    if (it == m_databases.end()) return nullptr;
    auto o = it->second.objects.find(id.getObjectId());
    return o == it->second.objects.end() ? nullptr : &o->second;
}

Q7Object* Q7Store::modify(const DbObjectId& id) {
    auto it = m_databases.find(id.getDatabaseId());
    if (it == m_databases.end()) return nullptr;
    auto o = it->second.objects.find(id.getObjectId());
    if (o == it->second.objects.end()) return nullptr;
    Q7FaultAction a = Q7Faults::hit("write");
    Q7FaultAction b = Q7Faults::hit("write:" + o->second.className);
    if (a == Q7FaultAction::Invalid || b == Q7FaultAction::Invalid) return nullptr;
    remember(id, &o->second);
    return &o->second;
}

void Q7Store::destroyRecursive(Q7Database& db, std::uint32_t id) {
    // The object and everything it owns, directly or through others (owner loops included).
    std::set<std::uint32_t> doomed{id};
    std::vector<std::uint32_t> queue{id};
    while (!queue.empty()) {
        const std::uint32_t cur = queue.back();
        queue.pop_back();
        for (const auto& [cid, obj] : db.objects)
            if (obj.owner == cur && doomed.insert(cid).second) queue.push_back(cid);
    }
    for (std::uint32_t d : doomed) {
        auto o = db.objects.find(d);
        if (o == db.objects.end()) continue;
        remember(DbObjectId(db.id, d), &o->second);
        db.objects.erase(o);
    }
}

bool Q7Store::destroyObject(const DbObjectId& id) {
    auto it = m_databases.find(id.getDatabaseId());
    if (it == m_databases.end() || !it->second.objects.count(id.getObjectId())) return false;
    destroyRecursive(it->second, id.getObjectId());
    return true;
}

bool Q7Store::wasCreated(const DbObjectId& id) const {
    auto it = m_databases.find(id.getDatabaseId());
    return it != m_databases.end() && id.getObjectId() != 0 && id.getObjectId() < it->second.nextObjectId;
}

std::vector<std::uint32_t> Q7Store::objectIds(DbDatabaseId dbId) const {
    std::vector<std::uint32_t> ids;
    auto it = m_databases.find(dbId);
    if (it == m_databases.end()) return ids;
    ids.reserve(it->second.objects.size());
    for (const auto& kv : it->second.objects) ids.push_back(kv.first);
    return ids;
}

Q7DatabaseState* Q7Store::modifyState(DbDatabaseId dbId) {
    auto it = m_databases.find(dbId);
    if (it == m_databases.end()) return nullptr;
    if (!m_frames.empty()) {
        Frame& f = m_frames.back();
        if (!f.states.count(dbId)) f.states.emplace(dbId, it->second.state);
    }
    return &it->second.state;
}

void Q7Store::remember(const DbObjectId& id, const Q7Object* before) {
    if (m_frames.empty()) return;
    Frame& f = m_frames.back();
    if (f.objects.count(id)) return;
    if (before)
        f.objects.emplace(id, *before);
    else
        f.objects.emplace(id, std::nullopt);
}

void Q7Store::beginFrame(const void* owner) {
    m_frames.emplace_back();
    m_frames.back().owner = owner;
}

bool Q7Store::commitFrame() {
    if (m_frames.empty()) return false;
    Frame top = std::move(m_frames.back());
    m_frames.pop_back();
    if (m_frames.empty()) return true;
    // The frame below keeps its own (older) copies; it takes the inner copies it lacks.
    Frame& below = m_frames.back();
    for (auto& kv : top.objects) below.objects.emplace(kv.first, std::move(kv.second));
    for (auto& kv : top.states) below.states.emplace(kv.first, std::move(kv.second));
    return true;
}

bool Q7Store::rollbackFrame() {
    if (m_frames.empty()) return false;
    Frame top = std::move(m_frames.back());
    m_frames.pop_back();
    for (auto& [id, before] : top.objects) {
        auto it = m_databases.find(id.getDatabaseId());
        if (it == m_databases.end()) continue;
        if (before)
            it->second.objects[id.getObjectId()] = std::move(*before);
        else
            it->second.objects.erase(id.getObjectId());
    }
    for (auto& [dbId, state] : top.states) {
        auto it = m_databases.find(dbId);
        if (it != m_databases.end()) it->second.state = std::move(state);
    }
    return true;
}

void Q7Store::reset() {
    m_databases.clear();
    m_frames.clear();
    m_nextDatabaseId = 1;
}

unsigned short DbObjectId::getTypeId() const {
    const Q7Object* o = Q7Store::instance().find(*this);
    return o ? Q7ClassRegistry::getTypeId(o->className) : 0;
}
