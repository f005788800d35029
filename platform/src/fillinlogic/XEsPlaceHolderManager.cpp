/*
 * Maps a document kind and an old id to a relation, a property, a group type and a placeholder
 * type, using rows read from a JSON file. Look-ups, row counts and added rows first make sure that
 * a load has been tried. Loading builds the new rows aside and swaps them in at the end, so a
 * rejected file leaves the previous rows standing. A direct load or a clear also counts as loaded;
 * the configured file is then not read on demand until a reset.
 */
#include <fillinlogic/XEsPlaceHolderManager.h>

#include "../corekit/Q7JsonFile.h"

#include <confstore/ESettings.h>

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The limits are those of the 16-bit id and index that loadTable casts to: [65535, -1] passes,
// [65536, 0] fails. id and index may already be written when the result is false.
bool readPair(const nlohmann::json& v, int& id, int& index)
{
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        return false;
    id = v[0].get<int>();
    index = v[1].get<int>();
    return id >= 0 && id <= 65535 && index >= -32768 && index <= 32767;
}

} // namespace

XEsPlaceHolderManager* XEsPlaceHolderManager::getInstance()
{
    static XEsPlaceHolderManager s_instance;
    return &s_instance;
}

void XEsPlaceHolderManager::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before the attempt, so that a missing or unusable file is tried once and not again at
    // each look-up.
    m_loaded = true;
    const std::string path = ESettings::getConfigDirectory() + "/fillinlogic/PlaceholderMapping.json";
    // A table that is not there maps nothing; one that cannot be used is told.
    std::string error;
    if (!loadTable(path, &error) && !q7ReadJsonFile(path).missing())
        q7ReportUnusable(path, error.rfind(path + ": ", 0) == 0 ? error.substr(path.size() + 2) : error,
                         L"XEsPlaceHolderManager");
}

bool XEsPlaceHolderManager::getFromV5(std::uint8_t documentKind, unsigned oldId, DMRelationDescr& relation,
                                      EPropDescr& property, int& groupType, int& placeHolderType)
{
    ensureLoaded();
    // Misses count too; on a miss the output arguments keep the caller's values.
    ++m_questions;
    auto it = m_rows.find({documentKind, oldId});
    if (it == m_rows.end())
        return false;
    relation = it->second.relation;
    property = it->second.property;
    groupType = it->second.groupType;
    placeHolderType = it->second.placeHolderType;
    return true;
}

bool XEsPlaceHolderManager::loadTable(const std::string& path, std::string* error)
{
    m_loaded = true;
    Q7JsonFile file = q7ReadJsonFile(path);
    if (file.state == Q7JsonFile::State::NotOpened || file.state == Q7JsonFile::State::NotReadable) {
        if (error)
            *error = file.state == Q7JsonFile::State::NotOpened ? path + ": cannot be opened: " + file.problem
                                                                : path + ": cannot be read: " + file.problem;
        return false;
    }
    const nlohmann::json& doc = file.doc;
    if (!file.parsed() || !doc.is_object() || !doc.contains("rows") || !doc["rows"].is_array()) {
        if (error)
            *error = path + ": not a placeholder mapping (an object with a list \"rows\" is expected)";
        return false;
    }
    std::map<std::pair<int, unsigned>, XEsPlaceHolderMapping> rows;
    int n = 0;
    for (const auto& row : doc["rows"]) {
        ++n;
        int relId = 0, relIndex = 0, propId = 0, propIndex = 0;
        // value() gives null for an absent key, which then fails the type test just as a wrong
        // type does. The is_object test has to come first, because value() throws on anything but
        // an object.
        if (!row.is_object() || !row.value("kind", nlohmann::json()).is_number_integer() ||
            !row.value("oldId", nlohmann::json()).is_number_integer() ||
            !readPair(row.value("relation", nlohmann::json()), relId, relIndex) ||
            !readPair(row.value("property", nlohmann::json()), propId, propIndex)) {
            if (error)
                *error = path + ": row " + std::to_string(n) +
                         " needs \"kind\", \"oldId\", \"relation\" [id, index] and \"property\" [id, index]";
            return false;
        }
        XEsPlaceHolderMapping mapping;
        mapping.relation = DMRelationDescr(static_cast<std::uint16_t>(relId), static_cast<std::int16_t>(relIndex));
        mapping.property = EPropDescr(static_cast<std::uint16_t>(propId), static_cast<std::int16_t>(propIndex));
        mapping.groupType = row.value("groupType", 1);
        mapping.placeHolderType = row.value("placeHolderType", 0);
        // A later row with the same kind and oldId replaces the earlier one.
        rows[{row["kind"].get<int>(), row["oldId"].get<unsigned>()}] = mapping;
    }
    m_rows.swap(rows);
    return true;
}

void XEsPlaceHolderManager::addRow(std::uint8_t documentKind, unsigned oldId, const XEsPlaceHolderMapping& mapping)
{
    // Must come before the insertion: a first load running afterwards would swap the whole table
    // and drop this row.
    ensureLoaded();
    m_rows[{documentKind, oldId}] = mapping;
}

void XEsPlaceHolderManager::clear()
{
    // Unlike after reset, the table stays empty: later look-ups do not bring the file's rows back,
    // and the question count runs on.
    m_loaded = true;
    m_rows.clear();
}

void XEsPlaceHolderManager::reset()
{
    m_rows.clear();
    m_loaded = false;
    m_questions = 0;
}

size_t XEsPlaceHolderManager::getRowCount()
{
    ensureLoaded();
    return m_rows.size();
}
