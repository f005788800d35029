/*
 * Keeps property values in a list in which each descriptor, an id with an index, occurs once.
 * Additions, merging and reading from JSON go through setProperty, which searches from the front
 * and overwrites in place, so the order is that of first insertion. That order matters: comparison
 * and the JSON output both follow it.
 */
#include <attrlib/EPropertyList.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

EPropertyList::const_iterator EPropertyList::find(const EPropDescr& d) const
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == d; });
}

// A known descriptor keeps its position and gets the new value; a new one goes to the end.
void EPropertyList::setProperty(const EPropDescr& d, const EPropertyValue& v)
{
    for (auto& e : m_entries)
        if (e.first == d) {
            e.second = v;
            return;
        }
    m_entries.emplace_back(d, v);
}

bool EPropertyList::getProperty(const EPropDescr& d, EPropertyValue& out) const
{
    auto it = find(d);
    // When the property is missing, out keeps what the caller had in it.
    if (it == m_entries.end())
        return false;
    out = it->second;
    return true;
}

EString EPropertyList::getStringProperty(const EPropDescr& d) const
{
    auto it = find(d);
    // Missing and empty look the same here; the overload with an out parameter tells them apart.
    return it == m_entries.end() ? EString() : it->second.getAsString();
}

bool EPropertyList::getStringProperty(const EPropDescr& d, EString& out) const
{
    auto it = find(d);
    if (it == m_entries.end())
        return false;
    out = it->second.getAsString();
    return true;
}

bool EPropertyList::removeProperty(const EPropDescr& d)
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == d; });
    if (it == m_entries.end())
        return false;
    m_entries.erase(it);
    return true;
}

void EPropertyList::removeEmptyStringProperties()
{
    // Judged by the text of the value, whatever its type.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& e) { return e.second.getAsString().empty(); }),
                    m_entries.end());
}

EPropertyList& EPropertyList::operator+=(const EPropertyList& other)
{
    if (&other == this)
        return *this;
    // The other list wins where both hold a descriptor; its remaining entries are appended in
    // their order.
    for (const auto& e : other.m_entries)
        setProperty(e.first, e.second);
    return *this;
}

EPropertyList& EPropertyList::operator+=(const Entry& entry)
{
    setProperty(entry.first, entry.second);
    return *this;
}

bool EPropertyList::operator==(const EPropertyList& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // Compared position by position, so the same properties in another order are unequal.
        // Values are compared as text, so a difference in type alone goes unnoticed.
        if (m_entries[i].first != other.m_entries[i].first)
            return false;
        if (m_entries[i].second.getAsString() != other.m_entries[i].second.getAsString())
            return false;
    }
    return true;
}

nlohmann::json EPropertyList::toJson() const
{
    // Made an array explicitly, so an empty list is written as [] and not as null.
    nlohmann::json a = nlohmann::json::array();
    for (const Entry& e : m_entries) {
        // Member by member: cheaper than building the object from a list of pairs.
        nlohmann::json entry = nlohmann::json::object();
        entry["prop"] = e.first.toKey();
        entry["type"] = e.second.getPropertyType();
        entry["value"] = e.second.toJson();
        a.push_back(std::move(entry));
    }
    return a;
}

EPropertyList EPropertyList::fromJson(const nlohmann::json& entries)
{
    EPropertyList list;
    // Anything but an array gives an empty list, and an unusable entry below is skipped without
    // ending the read.
    if (!entries.is_array())
        return list;
    for (const auto& e : entries) {
        if (!e.is_object())
            continue;
        const auto prop = e.find("prop");
        const auto value = e.find("value");
        if (prop == e.end() || !prop->is_string() || value == e.end())
            continue;
        // "id.index" (the index may be missing: 0).
        const char* key = prop->get_ref<const std::string&>().c_str();
        char* end = nullptr;
        const long id = std::strtol(key, &end, 10);
        // For "10070.3" strtol stops at the point with id 10070, and the index is read from behind
        // it as 3. With end still at key there were no digits at all.
        if (end == key || id < 0 || id > 0xFFFF)
            continue;
        int index = 0;
        if (*end == '.') {
            char* indexEnd = nullptr;
            const long readIndex = std::strtol(end + 1, &indexEnd, 10);
            // A point without a number behind it, as in "10070.", leaves the index at 0.
            if (indexEnd != end + 1)
                index = static_cast<int>(readIndex);
        }
        const auto type = e.find("type");
        // An entry whose type is missing or not an unsigned number is read as a string.
        const unsigned short t = type != e.end() && type->is_number_unsigned()
                                     ? type->get<unsigned short>()
                                     : static_cast<unsigned short>(EPropertyValue::TypeString);
        // If a descriptor occurs twice in the array, the later value stays, at the place of the
        // first.
        list.setProperty(EPropDescr(static_cast<std::uint16_t>(id), static_cast<std::int16_t>(index)),
                         EPropertyValue::fromJson(*value, t));
    }
    return list;
}
