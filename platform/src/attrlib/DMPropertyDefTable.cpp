/*
 * Holds the property definitions, read from a JSON file, and answers lookups from id to name and
 * type and from name to id. One table serves the whole process: it is read from the default file
 * on first use, or put in place by loadFile. The availability switch affects what getInstance
 * returns and leaves the table itself alone.
 */
#include <attrlib/DMPropertyDefTable.h>

#include "../corekit/Q7JsonFile.h"

#include <attrlib/EPropertyDef.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>

#ifndef Q7_DEFAULT_CONFIG_DIR
#define Q7_DEFAULT_CONFIG_DIR "config"
#endif

// Hands out a raw pointer that the caller owns; both callers put it straight into a unique_ptr.
struct DMPropertyDefTableAccess {
    static DMPropertyDefTable* make() { return new DMPropertyDefTable(); }
};

namespace {

struct TableState {
    std::unique_ptr<DMPropertyDefTable> table;
    bool available = true;
    bool loaded = false;
};

TableState& tableState()
{
    static TableState s;
    return s;
}

// Reads the table of the file; false when it cannot, with why it cannot in why unless the file is
// not there.
bool readInto(DMPropertyDefTable& table, const std::string& path, std::string* why = nullptr)
{
    const Q7JsonFile file = q7ReadJsonFile(path);
    const nlohmann::json& doc = file.doc;
    if (!file.parsed() || !doc.contains("properties") || !doc["properties"].is_array()) {
        if (why && !file.missing())
            *why = file.parsed() ? std::string("it holds no list \"properties\"") : file.problem;
        return false;
    }
    for (const auto& row : doc["properties"]) {
        // A row without a usable id is skipped and the others still count. A missing name becomes
        // empty and a missing type 0.
        if (!row.is_object() || !row.contains("id") || !row["id"].is_number_integer())
            continue;
        long id = row["id"].get<long>();
        // The id is narrowed to 16 bits below; without this check 65536 would define property 0.
        if (id < 0 || id > 65535)
            continue;
        EString name = row.contains("name") && row["name"].is_string()
                           ? EString::fromUtf8(row["name"].get<std::string>())
                           : EString();
        unsigned short type = row.contains("type") && row["type"].is_number_integer()
                                  ? static_cast<unsigned short>(row["type"].get<int>())
                                  : 0;
        table.define(static_cast<std::uint16_t>(id), name, type);
    }
    return true;
}

DMPropertyDefTable& loadedTable()
{
    TableState& s = tableState();
    if (!s.table)
        s.table.reset(DMPropertyDefTableAccess::make());
    if (!s.loaded) {
        // Set before reading, so a file that cannot be used is tried and reported once, and the
        // table then stays empty instead of being read again at each lookup.
        s.loaded = true;
        // A table that is not there holds nothing; one that cannot be used is told.
        const std::string path = DMPropertyDefTable::defaultFile();
        std::string why;
        if (!readInto(*s.table, path, &why) && !why.empty())
            q7ReportUnusable(path, why, L"DMPropertyDefTable");
    }
    return *s.table;
}

} // namespace

std::string DMPropertyDefTable::defaultFile()
{
    const char* dir = std::getenv("Q7_CONFIG_DIR");
    // A variable that is set but empty counts as not set.
    std::string base = dir && *dir ? dir : Q7_DEFAULT_CONFIG_DIR;
    return base + "/model/propertydefs.json";
}

DMPropertyDefTable* DMPropertyDefTable::getInstance()
{
    // Loads the table even while it is switched off, so a problem with the file is reported in
    // that case too.
    DMPropertyDefTable& t = loadedTable();
    return tableState().available ? &t : nullptr;
}

void DMPropertyDefTable::setAvailable(bool available) { tableState().available = available; }

bool DMPropertyDefTable::loadFile(const std::string& path)
{
    // Read into a new table first, so a failure leaves the current one untouched. Success destroys
    // the old table, and with it the target of pointers that getInstance gave out before.
    std::unique_ptr<DMPropertyDefTable> fresh(DMPropertyDefTableAccess::make());
    if (!readInto(*fresh, path))
        return false;
    TableState& s = tableState();
    s.table = std::move(fresh);
    // Keeps the first lookup from reading the default file over the table just loaded.
    s.loaded = true;
    return true;
}

std::uint16_t DMPropertyDefTable::getPropertyId(const EString& name) const
{
    auto it = m_byName.find(name);
    // 0 stands for an unknown name.
    return it == m_byName.end() ? 0 : it->second;
}

unsigned short DMPropertyDefTable::getPropType(std::uint16_t id) const
{
    auto it = m_defs.find(id);
    return it == m_defs.end() ? 0 : it->second.type;
}

EString DMPropertyDefTable::getPropertyName(std::uint16_t id) const
{
    auto it = m_defs.find(id);
    return it == m_defs.end() ? EString() : it->second.name;
}

void DMPropertyDefTable::define(std::uint16_t id, const EString& name, unsigned short type)
{
    // Takes the old name out of the index when an id is defined again. If 5 is first "A" and then
    // "B", getPropertyId gives 0 for "A" and 5 for "B".
    auto old = m_defs.find(id);
    if (old != m_defs.end() && !old->second.name.empty())
        m_byName.erase(old->second.name);
    m_defs[id] = Def{name, type};
    if (!name.empty())
        m_byName[name] = id;
}

EPropertyDef::EPropertyDef(std::uint16_t id) : m_id(id)
{
    // The definition is the table's even while getInstance is switched off.
    const DMPropertyDefTable& t = loadedTable();
    // Type and name are taken once, here; a later loadFile does not change definitions already
    // constructed.
    m_type = t.getPropType(id);
    m_name = t.getPropertyName(id);
}
