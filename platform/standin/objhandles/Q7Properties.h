#pragma once
// The typed properties of a model-store object: descriptor -> value, kept sorted by descriptor
// in one array (an object holds a few dozen at most, so one allocation serves them all, and a
// copy of the object for undo copies one array instead of a tree of nodes).
//
// Reads like the map it stands for: find, count, lower_bound, operator[], erase, iteration in
// descriptor order over pairs (first: descriptor, second: value).

#include <attrlib/EPropDescr.h>
#include <attrlib/EPropertyValue.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>
#include <vector>

class Q7Properties {
public:
    using value_type = std::pair<EPropDescr, EPropertyValue>;
    using Items = std::vector<value_type>;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    // Room for n properties in all.
    void reserve(std::size_t n) { m_items.reserve(n); }
    bool empty() const { return m_items.empty(); }

    iterator lower_bound(const EPropDescr& d)
    {
        return std::lower_bound(m_items.begin(), m_items.end(), d,
                                [](const value_type& item, const EPropDescr& key) { return item.first < key; });
    }
    const_iterator lower_bound(const EPropDescr& d) const
    {
        return std::lower_bound(m_items.begin(), m_items.end(), d,
                                [](const value_type& item, const EPropDescr& key) { return item.first < key; });
    }
    iterator find(const EPropDescr& d)
    {
        auto at = lower_bound(d);
        return at != m_items.end() && at->first == d ? at : m_items.end();
    }
    const_iterator find(const EPropDescr& d) const
    {
        auto at = lower_bound(d);
        return at != m_items.end() && at->first == d ? at : m_items.end();
    }
    std::size_t count(const EPropDescr& d) const { return find(d) != end() ? 1 : 0; }

    // The value of a descriptor, made empty when it was not there.
    EPropertyValue& operator[](const EPropDescr& d)
    {
        if (m_items.empty())
            m_items.reserve(8);
        auto at = lower_bound(d);
        if (at != m_items.end() && at->first == d)
            return at->second;
        return m_items.emplace(at, d, EPropertyValue())->second;
    }
    std::size_t erase(const EPropDescr& d)
    {
        auto at = find(d);
        if (at == m_items.end())
            return 0;
        m_items.erase(at);
        return 1;
    }

    // As the map it stands for.
    std::map<EPropDescr, EPropertyValue> toMap() const { return {m_items.begin(), m_items.end()}; }

private:
    Items m_items;
};
