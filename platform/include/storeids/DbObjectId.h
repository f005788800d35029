#pragma once
// Identifiers of databases and of the objects they hold.

#include <cstdint>
#include <functional>

// A database id is an unsigned 32-bit number handed out by one counter and never reused.
typedef std::uint32_t DbDatabaseId;
// "None" or "not yet": the unsigned form of -2.
constexpr DbDatabaseId DB_ID_NONE = 4294967294u;
// "No database" (all bits set).
constexpr DbDatabaseId DB_ID_NO_DATABASE = 0xFFFFFFFFu;

// The identity of one object: its database and its number inside that database (0 = none).
class DbObjectId {
public:
    DbObjectId() = default;
    DbObjectId(DbDatabaseId databaseId, std::uint32_t objectId) : m_databaseId(databaseId), m_objectId(objectId) {}

    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    std::uint32_t getObjectId() const { return m_objectId; }
    bool isNull() const { return m_objectId == 0; }
    // Type id of the object's class, 0 when the object does not exist.
    unsigned short getTypeId() const;

    bool operator==(const DbObjectId& o) const { return m_databaseId == o.m_databaseId && m_objectId == o.m_objectId; }
    bool operator!=(const DbObjectId& o) const { return !(*this == o); }
    bool operator<(const DbObjectId& o) const
    {
        return m_databaseId != o.m_databaseId ? m_databaseId < o.m_databaseId : m_objectId < o.m_objectId;
    }

private:
    DbDatabaseId m_databaseId = DB_ID_NONE;
    std::uint32_t m_objectId = 0;
};

namespace std {
template <> struct hash<DbObjectId> {
    size_t operator()(const DbObjectId& id) const noexcept
    {
        return (static_cast<size_t>(id.getDatabaseId()) << 32) ^ id.getObjectId();
    }
};
} // namespace std
