#pragma once
// The objects of one database of the model store, by object id.
//
// Reads and changes like a map from id to object (iteration in id order, find, count,
// upper_bound, operator[], erase), and answers get(id) without walking a tree: ids are handed
// out one after the other, so an array by id points at every object. An id far beyond the
// objects there are (one read from a damaged database file) is kept in the map only and found
// there.

#include <objhandles/Q7Object.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

class Q7ObjectTable {
public:
    using Map = std::map<std::uint32_t, Q7Object>;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;

    Q7ObjectTable() = default;
    Q7ObjectTable(const Q7ObjectTable& o) : m_map(o.m_map) { reindex(); }
    Q7ObjectTable(Q7ObjectTable&& o) noexcept = default; // the map's nodes move with it
    Q7ObjectTable& operator=(const Q7ObjectTable& o);
    Q7ObjectTable& operator=(Q7ObjectTable&& o) noexcept = default;

    iterator begin() { return m_map.begin(); }
    iterator end() { return m_map.end(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    std::size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }

    iterator find(std::uint32_t id) { return m_map.find(id); }
    const_iterator find(std::uint32_t id) const { return m_map.find(id); }
    iterator upper_bound(std::uint32_t id) { return m_map.upper_bound(id); }
    const_iterator upper_bound(std::uint32_t id) const { return m_map.upper_bound(id); }
    std::size_t count(std::uint32_t id) const { return get(id) ? 1 : 0; }

    // The object of an id; null when there is none.
    Q7Object* get(std::uint32_t id) { return id < m_byId.size() ? m_byId[id] : farObject(id); }
    const Q7Object* get(std::uint32_t id) const
    {
        return id < m_byId.size() ? m_byId[id] : const_cast<Q7ObjectTable*>(this)->farObject(id);
    }

    // The object of an id, made (empty) when there is none.
    Q7Object& operator[](std::uint32_t id);
    iterator erase(iterator it);
    std::size_t erase(std::uint32_t id);
    void clear();

private:
    Q7Object* farObject(std::uint32_t id);
    void reindex();

    Map m_map;
    std::vector<Q7Object*> m_byId; // by id: the object in m_map, null when there is none
};
