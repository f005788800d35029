#pragma once
// Settings stored in a database, addressed through a node ("" = root, or e.g.
// "ConnectionSettingsGui"; the key of a setting is node + "." + name).
//
// The settings of a database have a schema: every key has a type (1 bool, 2 int, 3 unsigned,
// 4 long, 5 unsigned long, 6 double, 7 string, 8 multi-language) and lists of defaults and
// values. Writing a key the schema does not have, or with a setter of another type, changes
// nothing and answers false (int and long, unsigned and unsigned long count as one type).
// Writing index i into a key without values first copies its defaults into the values; the
// list grows as needed. Reading index i answers value i, else default i, else 0 / "" / false.
// A getter of another type converts through the value's text. A missing database or key
// never throws: counts 0, type 0, texts "", numbers 0. Setting writes are transactional.

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <nlohmann/json_fwd.hpp>

class DMSettingNodeHandle {
public:
    enum SettingType : unsigned short {
        TypeNone = 0,
        TypeBool = 1,
        TypeInt = 2,
        TypeUInt = 3,
        TypeLong = 4,
        TypeULong = 5,
        TypeDouble = 6,
        TypeString = 7,
        TypeMultiLang = 8,
    };

    DMSettingNodeHandle(DbDatabaseId databaseId, const EString& nodeName);

    // False when the database does not exist (or tests made the creation fail).
    bool isValid() const;
    DbDatabaseId getDatabaseId() const { return m_databaseId; }
    const EString& getNodeName() const { return m_node; }

    bool existSetting(const EString& name) const;
    unsigned short getType(const EString& name) const;
    int getCountOfValues(const EString& name) const;
    int getCountOfDefaults(const EString& name) const;

    bool setBoolSetting(const EString& name, bool value, int index = 0);
    bool setIntSetting(const EString& name, int value, int index = 0);
    bool setUIntSetting(const EString& name, unsigned value, int index = 0);
    bool setLongSetting(const EString& name, long value, int index = 0);
    bool setULongSetting(const EString& name, unsigned long value, int index = 0);
    bool setDoubleSetting(const EString& name, double value, int index = 0);
    bool setStringSetting(const EString& name, const EString& value, int index = 0);
    bool setMultiLangStringSetting(const EString& name, int index, const EMultiLangString& value);
    bool setMultiLangStringSetting(const EString& name, const EMultiLangString& value, int index = 0)
    {
        return setMultiLangStringSetting(name, index, value);
    }

    bool getBoolSetting(const EString& name, int index = 0) const;
    int getIntSetting(const EString& name, int index = 0) const;
    unsigned getUIntSetting(const EString& name, int index = 0) const;
    long getLongSetting(const EString& name, int index = 0) const;
    unsigned long getULongSetting(const EString& name, int index = 0) const;
    double getDoubleSetting(const EString& name, int index = 0) const;
    EString getStringSetting(const EString& name, int index = 0) const;
    EMultiLangString getMultiLangStringSetting(const EString& name, int index = 0) const;
    // Default i as text ("" when there is none).
    EString getStringDefault(const EString& name, int index = 0) const;

    // The schema: adds or replaces a key with its type and defaults (values emptied). Used by
    // the project template and by tests. False when the database does not exist.
    bool defineSetting(const EString& name, unsigned short type, const nlohmann::json& defaults);
    bool removeSetting(const EString& name);

    // Type code of a type name ("bool", "int", "uint", "long", "ulong", "double", "string",
    // "multilang"), 0 when unknown; and the reverse.
    static unsigned short typeOfName(const std::string& name);
    static const char* nameOfType(unsigned short type);

private:
    std::string fullKey(const EString& name) const;
    bool write(const EString& name, unsigned short type, const nlohmann::json& value, int index);
    bool read(const EString& name, int index, nlohmann::json& value, unsigned short& type) const;

    DbDatabaseId m_databaseId;
    EString m_node;
    bool m_failed = false;
};

// Loads settings (schema, defaults) and setting schemes into a database from a template file:
//   {"#settings": {key: {"type": "string", "defaults": [...]}, ...},
//    "#schemes": {path: {scheme name: {key: {"type": ..., "values": [...]}}}}}
// Multi-language defaults may be given as plain texts (language 0) or as objects of
// language -> text. Answers false (database unchanged) when the file cannot be read.
bool seedProjectSettings(DbDatabaseId databaseId, const std::string& file);
// The default project template: project-template.json of the configuration directory.
std::string defaultProjectTemplateFile();
