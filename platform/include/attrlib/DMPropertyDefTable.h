#pragma once
// The host's property-definition table: every property number with its name and type. It is
// loaded on first use from model/propertydefs.json of the configuration directory.
//
// File shape: {"properties": [{"id": 20010, "name": "P20010", "type": 7}, ...]}
// (type codes as EPropertyValue; an id that is not listed has no type).

#include <corekit/EString.h>

#include <cstdint>
#include <map>
#include <string>

class DMPropertyDefTable {
public:
    // The table, or null while tests have switched it off.
    static DMPropertyDefTable* getInstance();
    // Tests: make getInstance answer null (false) or the table again (true).
    static void setAvailable(bool available);
    // Loads another file instead of the default one; false (table unchanged) when it cannot be read.
    static bool loadFile(const std::string& path);
    // The default file: $Q7_CONFIG_DIR/model/propertydefs.json, else the built-in config directory.
    static std::string defaultFile();

    // Id of a property name (exact case), 0 when the name is not known.
    std::uint16_t getPropertyId(const EString& name) const;
    std::uint16_t getIdByName(const EString& name) const { return getPropertyId(name); }
    // Type of an id, 0 when it has none; name "" when unknown.
    unsigned short getPropType(std::uint16_t id) const;
    EString getPropertyName(std::uint16_t id) const;
    bool exists(std::uint16_t id) const { return m_defs.count(id) != 0; }
    size_t size() const { return m_defs.size(); }
    // Tests: add or change one definition.
    void define(std::uint16_t id, const EString& name, unsigned short type);

private:
    DMPropertyDefTable() = default;
    struct Def {
        EString name;
        unsigned short type = 0;
    };
    std::map<std::uint16_t, Def> m_defs;
    std::map<EString, std::uint16_t> m_byName;
    friend struct DMPropertyDefTableAccess;
};

// The same table under its second name.
class EPropertyDefTable {
public:
    static DMPropertyDefTable* getInstance() { return DMPropertyDefTable::getInstance(); }
};
