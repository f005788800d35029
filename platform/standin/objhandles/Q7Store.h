#pragma once
// The model store of the host stand-in: every database (project, symbol library, parts …) with
// its objects, settings, setting schemes, layer table and embedded libraries, in memory.
//
// An object has an id (from 1, per database, never reused), a host class name (is-a chain in
// Q7ClassRegistry), an owner (0 = none), typed properties keyed by EPropDescr and a bag of
// class-specific fields (JSON values: points [x, y] in mm, layer, text, links …) that the thin
// typed handles of other libraries read and write.
//
// Transactions: one stack of undo frames over the whole store. The first change of an object,
// or of a database's settings/schemes/layers/embedded libraries, inside a frame keeps a copy of
// what was there before; rolling the frame back puts those copies back, committing it hands
// them to the frame below (or forgets them at the bottom). Databases themselves (creation,
// removal, name, file, visibility) are not transactional.

#include <corekit/EString.h>
#include <objhandles/Q7ObjectTable.h>
#include <storeids/DbObjectId.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One setting: a type code (1 bool, 2 int, 3 unsigned, 4 long, 5 unsigned long, 6 double,
// 7 string, 8 multi-language) with a list of defaults and a list of values.
struct Q7Setting {
    unsigned short type = 0;
    nlohmann::json defaults = nlohmann::json::array();
    nlohmann::json values = nlohmann::json::array();
};

// The schemes of one scheme path: scheme name -> key -> setting, and the last-used name.
struct Q7SchemePath {
    std::map<std::string, std::map<std::string, Q7Setting>> schemes;
    std::string lastUsed = "Standard";
    // The description a scheme was created with (it goes with the database; the database file
    // does not hold it).
    std::map<std::string, EString> descriptions;
};

struct Q7Layer {
    bool visible = true;
    bool printerVisible = true;
    double textHeight = 2.5;
};

struct Q7EmbeddedLibrary {
    EString name;
    DbDatabaseId libraryId = DB_ID_NONE;
};

// The transactional state of a database besides its objects.
struct Q7DatabaseState {
    std::map<std::string, Q7Setting> settings;
    std::map<std::string, Q7SchemePath> schemes;
    std::map<int, Q7Layer> layers; // only layers that were changed; others have the defaults
    std::vector<Q7EmbeddedLibrary> embeddedLibraries;
};

struct Q7Database {
    DbDatabaseId id = DB_ID_NONE;
    std::string kind; // "project", "symbolLibrary", "parts", "functionDefinitionLibrary", …
    EString name;
    EString file;
    bool visible = true;
    // Created or opened for changes: closing it saves it to its file (symbol libraries).
    bool writable = false;
    Q7DatabaseState state;
    Q7ObjectTable objects;
    std::uint32_t nextObjectId = 1;
};

class Q7Store {
public:
    static Q7Store& instance();

    // Databases. Ids come from one counter starting at 1 and are never reused.
    DbDatabaseId createDatabase(const std::string& kind, const EString& name, const EString& file);
    bool removeDatabase(DbDatabaseId id);
    const Q7Database* database(DbDatabaseId id) const;
    Q7Database* databaseForUpdate(DbDatabaseId id); // non-transactional parts only
    std::vector<DbDatabaseId> databaseIds() const;
    // The open database of a file (exact text, then without regard to case); DB_ID_NONE when none.
    DbDatabaseId findDatabaseByFile(const EString& file) const;

    // Closed databases kept under their file (compared as findDatabaseByFile does): closing
    // takes a database out of the open ones with everything it holds; opening it again gives
    // it a new id. False / DB_ID_NONE when there is no such database.
    bool closeDatabase(DbDatabaseId id);
    DbDatabaseId reopenDatabase(const EString& file);
    bool hasClosedDatabase(const EString& file) const;
    bool dropClosedDatabase(const EString& file);

    // Told the id of every database that is removed or closed (an id is never used again), so
    // that services keeping records of a database (a project's message list) let them go
    // with it. Observers are plain functions, registered once.
    using DatabaseGoneObserver = void (*)(DbDatabaseId id);
    void addDatabaseGoneObserver(DatabaseGoneObserver observer);

    // Objects. createObject passes the fault points "create" and "create:<Class>"; it answers
    // a null id when the database does not exist or an injected fault says so.
    DbObjectId createObject(DbDatabaseId db, const std::string& className, std::uint32_t owner = 0);
    const Q7Object* find(const DbObjectId& id) const;
    // The object for a change: keeps its undo copy and passes "write" / "write:<Class>".
    Q7Object* modify(const DbObjectId& id);
    // The object for appending to one of its fields, a list (or a field not there yet): instead
    // of an undo copy of the whole object it keeps how long the list was, which a roll-back cuts
    // it back to (a field that was not there goes again), so that appending to a long list in
    // many units of work takes time in proportion to what is appended. Passes the fault points of
    // modify; a field that holds something else than a list gets an undo copy of the object.
    Q7Object* modifyAppending(const DbObjectId& id, const std::string& field);
    // Destroys an object and everything it owns (transactional). False when it is not there.
    bool destroyObject(const DbObjectId& id);
    // Whether the id was handed out in that database (so a missing object was deleted).
    bool wasCreated(const DbObjectId& id) const;
    // Objects of a database in id order (ids only).
    std::vector<std::uint32_t> objectIds(DbDatabaseId db) const;
    // Objects of a database whose owner is the given object (0: objects without owner), in id
    // order (ids only). Answered from an index of owners, so it does not walk the database.
    std::vector<std::uint32_t> ownedObjectIds(DbDatabaseId db, std::uint32_t owner) const;
    // How many objects the owner owns, and the one at a place of that list (from 0, in id order;
    // 0 past its end): from the same index, without copying the list, so that walking the
    // objects of an owner one by one takes time in proportion to them.
    std::size_t ownedObjectCount(DbDatabaseId db, std::uint32_t owner) const;
    std::uint32_t ownedObjectAt(DbDatabaseId db, std::uint32_t owner, std::size_t index) const;
    // Objects of a database whose class is the given one or derives from it, in id order (ids
    // only). Answered from an index of classes kept beside the index of owners.
    std::vector<std::uint32_t> objectIdsOfClass(DbDatabaseId db, const std::string& className) const;
    // Objects of a database by a key that keyOf takes from the value of one of their fields (an
    // object without the field, or whose value gives "", has no key): those whose key is the
    // given one, or with prefix those whose key begins with it, in id order. The index of a field
    // and key function is made when it is first asked and then kept with the index of owners, as
    // objects are made, changed, destroyed and put back by a roll-back, so that a question takes
    // time in proportion to what it finds.
    using FieldKeyOf = std::string (*)(const nlohmann::json& value);
    std::vector<std::uint32_t> objectIdsByFieldKey(DbDatabaseId db, const std::string& field, FieldKeyOf keyOf,
                                                   const std::string& key, bool prefix = false) const;

    // The transactional state of a database for a change (keeps its undo copy); null when the
    // database does not exist.
    Q7DatabaseState* modifyState(DbDatabaseId db);

    // Transactions (see DMTransactionHelper). owner tags the frame.
    void beginFrame(const void* owner);
    // Hands the top frame to the one below; false when no frame is open.
    bool commitFrame();
    // Undoes the top frame; false when no frame is open.
    bool rollbackFrame();
    size_t frameDepth() const { return m_frames.size(); }
    const void* topFrameOwner() const { return m_frames.empty() ? nullptr : m_frames.back().owner; }

    // Drops every database, frame and counter (tests); the next database id starts at 1 again.
    void reset();

private:
    Q7Store() = default;
    struct Frame {
        const void* owner = nullptr;
        std::map<DbObjectId, std::optional<Q7Object>> objects;
        std::map<DbDatabaseId, Q7DatabaseState> states;
        // The lists appended to (modifyAppending): object and field -> the length the list had
        // before the frame's first append, none when the field was not there.
        std::map<std::pair<DbObjectId, std::string>, std::optional<std::size_t>> appended;
    };
    // The object of an id for a change, after its fault points ("write", "write:<Class>").
    Q7Object* writable(const DbObjectId& id);
    void remember(const DbObjectId& id, const Q7Object* before);
    void destroyRecursive(Q7Database& db, std::uint32_t id);

    // Key -> objects of one database with that key (ids sorted), for one field and key function;
    // keyOf: by object id, the key it is indexed under.
    struct KeyIndex {
        std::map<std::string, std::vector<std::uint32_t>> byKey;
        std::unordered_map<std::uint32_t, std::string> keyOf;
    };
    using KeyIndexId = std::pair<std::string, FieldKeyOf>;

    // Owner -> owned objects of one database. Objects that were created, handed out for a
    // change, destroyed or put back by a roll-back since the last question are only noted
    // (their owner may change after modify() answered) and brought up to date when the index
    // is asked next; a database that was handed out whole (databaseForUpdate) is indexed anew.
    // The indexes of keys that were asked for are brought up to date with it.
    struct OwnerIndex {
        bool valid = false;
        std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> owned; // ids sorted
        std::vector<std::uint32_t> ownerOf; // by object id: the owner it is indexed under
        // Class name -> objects of exactly that class (ids sorted); classOf: by object id, the
        // number (into classNames) of the class it is indexed under.
        std::vector<std::string> classNames;
        std::unordered_map<std::string, std::uint32_t> classNumber;
        std::vector<std::vector<std::uint32_t>> ofClass;
        std::vector<std::uint32_t> classOf;
        std::vector<bool> indexed; // by object id: whether it is in the index
        std::vector<std::uint32_t> pending;
        std::map<KeyIndexId, KeyIndex> keyed;
    };
    void notePending(DbDatabaseId db, std::uint32_t id);
    // Puts an object under its key (or takes it out, for "").
    static void indexKey(KeyIndex& index, std::uint32_t id, const std::string& key);
    OwnerIndex& ownerIndex(const Q7Database& db) const;

    // The database of an id; the last one asked for is remembered (nearly every question is
    // about the same database).
    Q7Database* databaseOf(DbDatabaseId id) const;

    void databaseGone(DbDatabaseId id);

    std::map<DbDatabaseId, Q7Database> m_databases;
    std::vector<DatabaseGoneObserver> m_goneObservers;
    mutable DbDatabaseId m_lastDatabaseId = DB_ID_NONE;
    mutable Q7Database* m_lastDatabase = nullptr;
    std::vector<Q7Database> m_closed;
    mutable std::map<DbDatabaseId, OwnerIndex> m_ownerIndex;
    DbDatabaseId m_nextDatabaseId = 1;
    std::vector<Frame> m_frames;
    // Room for fields and properties a new object is made with, by class: as many as the object
    // of the class made last holds when the next one is made (objects of a class mostly hold the
    // same fields and properties).
    struct FieldRoom {
        DbObjectId last;
        std::size_t room = 12;
        std::size_t propertyRoom = 0;
    };
    std::unordered_map<std::string, FieldRoom> m_fieldRoom;
};
