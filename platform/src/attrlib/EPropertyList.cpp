#include <attrlib/EPropertyList.h>

#include <algorithm>

EPropertyList::const_iterator EPropertyList::find(const EPropDescr& d) const {
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == d; });
}

void EPropertyList::setProperty(const EPropDescr& d, const EPropertyValue& v) {
    for (auto& e : m_entries)
        if (e.first == d) {
            e.second = v;
            return;
        }
    m_entries.emplace_back(d, v);
}

bool EPropertyList::getProperty(const EPropDescr& d, EPropertyValue& out) const {
    auto it = find(d);
    if (it == m_entries.end()) return false;
    out = it->second;
    return true;
}

EString EPropertyList::getStringProperty(const EPropDescr& d) const {
    auto it = find(d);
    return it == m_entries.end() ? EString() : it->second.getAsString();
}

bool EPropertyList::getStringProperty(const EPropDescr& d, EString& out) const {
    auto it = find(d);
    if (it == m_entries.end()) return false;
    out = it->second.getAsString();
    return true;
}

bool EPropertyList::removeProperty(const EPropDescr& d) {
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == d; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}

void EPropertyList::removeEmptyStringProperties() {
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& e) { return e.second.getAsString().empty(); }),
                    m_entries.end());
}

EPropertyList& EPropertyList::operator+=(const EPropertyList& other) {
    if (&other == this) return *this;
    for (const auto& e : other.m_entries) setProperty(e.first, e.second);
    return *this;
}

EPropertyList& EPropertyList::operator+=(const Entry& entry) {
    setProperty(entry.first, entry.second);
    return *this;
}

bool EPropertyList::operator==(const EPropertyList& other) const {
    if (m_entries.size() != other.m_entries.size()) return false;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first != other.m_entries[i].first) return false;
        if (m_entries[i].second.getAsString() != other.m_entries[i].second.getAsString()) return false;
    }
    return true;
}
