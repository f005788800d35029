#pragma once
// Settings of a setting scheme stored in a project database. init(path, database) binds the
// object to the scheme that is stored as last used for that scheme path ("Standard" until
// another one is stored); the setters and getters then act on that scheme. Scheme settings
// have no schema: a write creates the key with the setter's type; countSetting answers the
// number of values of a key (0 when absent). Writes are transactional.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <nlohmann/json_fwd.hpp>

class DMSchemeProjectSetting {
public:
    DMSchemeProjectSetting() = default;
    DMSchemeProjectSetting(const EString& schemePath, DbDatabaseId databaseId) { init(schemePath, databaseId); }

    // False when the database does not exist.
    bool init(const EString& schemePath, DbDatabaseId databaseId);
    // Switches to another scheme of the same path.
    void setScheme(const EString& schemeName) { m_scheme = schemeName; }
    const EString& getScheme() const { return m_scheme; }
    const EString& getSchemePath() const { return m_path; }

    bool setBoolSetting(const EString& key, bool value, int index = 0);
    bool setIntSetting(const EString& key, int value, int index = 0);
    bool setUIntSetting(const EString& key, unsigned value, int index = 0);
    bool setLongSetting(const EString& key, long value, int index = 0);
    bool setULongSetting(const EString& key, unsigned long value, int index = 0);
    bool setDoubleSetting(const EString& key, double value, int index = 0);
    bool setStringSetting(const EString& key, const EString& value, int index = 0);

    int countSetting(const EString& key) const;
    bool existSetting(const EString& key) const { return countSetting(key) > 0; }
    unsigned short getType(const EString& key) const;
    EString getStringSetting(const EString& key, int index = 0) const;
    bool getBoolSetting(const EString& key, int index = 0) const;
    int getIntSetting(const EString& key, int index = 0) const;
    unsigned getUIntSetting(const EString& key, int index = 0) const;
    long getLongSetting(const EString& key, int index = 0) const;
    double getDoubleSetting(const EString& key, int index = 0) const;

private:
    bool write(const EString& key, unsigned short type, const nlohmann::json& value, int index);
    EString text(const EString& key, int index) const;

    DbDatabaseId m_databaseId = DB_ID_NONE;
    EString m_path;
    EString m_scheme;
};
