#pragma once
// An ordered list of (descriptor, value) pairs; a descriptor occurs at most once.

#include <attrlib/EPropDescr.h>
#include <attrlib/EPropertyValue.h>

#include <nlohmann/json_fwd.hpp>

#include <utility>
#include <vector>

class EPropertyList {
public:
    typedef std::pair<EPropDescr, EPropertyValue> Entry;
    typedef std::vector<Entry>::const_iterator const_iterator;
    typedef std::vector<Entry>::iterator iterator;

    // Sets the value of a descriptor: in place when it is there, else appended.
    void setProperty(const EPropDescr& d, const EPropertyValue& v);
    void setStringProperty(const EPropDescr& d, const EString& text) { setProperty(d, EPropertyValue(text)); }
    // Value of a descriptor; false and out untouched when the list does not hold it.
    bool getProperty(const EPropDescr& d, EPropertyValue& out) const;
    // Text of a descriptor ("" when absent).
    EString getStringProperty(const EPropDescr& d) const;
    bool getStringProperty(const EPropDescr& d, EString& out) const;
    bool hasProperty(const EPropDescr& d) const { return find(d) != m_entries.end(); }
    bool removeProperty(const EPropDescr& d);
    // Drops every entry whose value reads as an empty text.
    void removeEmptyStringProperties();

    // Appends the entries of another list (a descriptor already here takes the other's value).
    EPropertyList& operator+=(const EPropertyList& other);
    EPropertyList& operator+=(const Entry& entry);
    // Equal when both hold the same descriptors in the same order with equal texts.
    bool operator==(const EPropertyList& other) const;
    bool operator!=(const EPropertyList& other) const { return !(*this == other); }

    size_t size() const { return m_entries.size(); }
    bool isEmpty() const { return m_entries.empty(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }
    const Entry& at(size_t i) const { return m_entries.at(i); }
    // The list as a JSON array in its order, each entry {"prop": "id.index", "type", "value"},
    // and back (entries that cannot be read are left out).
    nlohmann::json toJson() const;
    static EPropertyList fromJson(const nlohmann::json& entries);

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }

private:
    const_iterator find(const EPropDescr& d) const;
    std::vector<Entry> m_entries;
};
