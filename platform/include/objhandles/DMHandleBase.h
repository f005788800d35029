#pragma once
// A value handle on one object of the model store: (database id, object id).
//
// Every operation on a handle whose object is missing or deleted is a harmless no-op that
// answers a default (false, 0, "", an empty list); nothing ever crashes on an invalid handle.
// Typed handles of other libraries derive from this class (usually through DMPropertyUserBase),
// name their host class in a static q7ClassName() and keep the constructor (DbObjectId, int).

#include <corekit/EPoint.h>
#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class DMHandleBase {
public:
    DMHandleBase() = default;
    DMHandleBase(const DbObjectId& id, int = 0) : m_id(id) {}
    DMHandleBase(DbDatabaseId databaseId, std::uint32_t objectId) : m_id(databaseId, objectId) {}
    virtual ~DMHandleBase() = default;

    // The class every object of this handle type is-a; "" = any class.
    static const char* q7ClassName() { return ""; }

    // True when the object exists (the flag is the host's and is ignored).
    bool isValid(bool = false) const;
    DbDatabaseId getDatabaseId() const { return m_id.getDatabaseId(); }
    DbObjectId getDbObjectId() const { return m_id; }
    std::uint32_t getObjectId() const { return m_id.getObjectId(); }
    unsigned short getTypeId() const { return m_id.getTypeId(); }
    // Deletes the object and what it owns; false when there was nothing to delete.
    bool destroy();
    // No object id at all.
    bool isNull() const { return m_id.isNull(); }
    // The object existed and is gone (destroyed or rolled back).
    bool isDeleted() const;
    // Forgets the object: the handle becomes null.
    void invalidate() { m_id = DbObjectId(); }

    bool operator==(const DMHandleBase& o) const { return m_id == o.m_id; }
    bool operator!=(const DMHandleBase& o) const { return m_id != o.m_id; }
    bool operator<(const DMHandleBase& o) const { return m_id < o.m_id; }

    // The host class of the object ("" when invalid) and the is-a test along the chain.
    std::string getClassName() const;
    bool isA(const std::string& className) const;

    // Owner: the document, group or object this one belongs to (null id when none).
    DbObjectId getOwner() const;
    bool setOwner(const DMHandleBase& owner);

    // Transient objects are readable but not written to the database file.
    bool isTransient() const;
    bool setTransient(bool transient);

protected:
    // Class-specific fields (written to the database file under their names; "id", "class",
    // "owner" and "properties" are the object's own and cannot be fields): the store's own, which
    // the handles' operations use. The stand-in's code, q7host and the tests reach them through
    // Q7HandleFields (platform/standin/).
    bool setField(const std::string& name, const nlohmann::json& value);
    bool setField(const std::string& name, nlohmann::json&& value);
    nlohmann::json getField(const std::string& name) const; // null when absent
    bool hasField(const std::string& name) const;
    bool removeField(const std::string& name);
    // Appends a value to a field that holds a list (made when it is not one), in place: a long
    // list is not copied for each value appended.
    bool appendToField(const std::string& name, nlohmann::json&& value);
    bool setFieldText(const std::string& name, const EString& text);
    EString getFieldText(const std::string& name) const;
    bool setFieldInt(const std::string& name, long long value) { return setField(name, value); }
    long long getFieldInt(const std::string& name, long long def = 0) const;
    bool setFieldDouble(const std::string& name, double value) { return setField(name, value); }
    double getFieldDouble(const std::string& name, double def = 0.0) const;
    bool setFieldBool(const std::string& name, bool value) { return setField(name, value); }
    bool getFieldBool(const std::string& name, bool def = false) const;
    // A point is [x, y] in millimetres.
    bool setFieldPoint(const std::string& name, const EPoint& p);
    EPoint getFieldPoint(const std::string& name) const;
    bool setFieldPoints(const std::string& name, const std::vector<EPoint>& points);
    std::vector<EPoint> getFieldPoints(const std::string& name) const;
    // Links to other objects of the same database, by object id.
    bool setFieldLink(const std::string& name, const DMHandleBase& target);
    DbObjectId getFieldLink(const std::string& name) const;
    bool addFieldLink(const std::string& name, const DMHandleBase& target);
    bool removeFieldLink(const std::string& name, const DMHandleBase& target);
    std::vector<DbObjectId> getFieldLinks(const std::string& name) const;

    // The stored value of a field, read in place; null when the object or the field is missing.
    // Valid until the object is next changed.
    const nlohmann::json* findField(const std::string& name) const;

    // Creates an object of a class in a database (optionally owned); an invalid handle when
    // the database does not exist or creation fails on purpose (fault injection).
    static DbObjectId createObject(DbDatabaseId databaseId, const char* className,
                                   const DMHandleBase& owner = DMHandleBase());

    DbObjectId m_id;
};

// A handle on an object of any class (also the "empty" handle of host calls).
class BaseHandle;
