#include <objhandles/Q7ObjectTable.h>

namespace {

// Ids up to this far beyond the number of objects are kept in the array by id.
bool nearEnough(std::uint32_t id, std::size_t objects) { return id <= 2 * objects + 4096; }

} // namespace

Q7ObjectTable& Q7ObjectTable::operator=(const Q7ObjectTable& o)
{
    if (this != &o) {
        m_map = o.m_map;
        reindex();
    }
    return *this;
}

Q7Object* Q7ObjectTable::farObject(std::uint32_t id)
{
    auto it = m_map.find(id);
    return it == m_map.end() ? nullptr : &it->second;
}

Q7Object& Q7ObjectTable::operator[](std::uint32_t id)
{
    auto [it, made] = m_map.try_emplace(id);
    if (!made)
        return it->second;
    if (id < m_byId.size()) {
        m_byId[id] = &it->second;
    } else if (nearEnough(id, m_map.size())) {
        // The array grows over ids that may already be in the map (far ones read earlier).
        const std::uint32_t from = static_cast<std::uint32_t>(m_byId.size());
        m_byId.resize(static_cast<std::size_t>(id) + 1, nullptr);
        for (auto at = m_map.lower_bound(from); at != m_map.end() && at->first <= id; ++at)
            m_byId[at->first] = &at->second;
    }
    return it->second;
}

Q7ObjectTable::iterator Q7ObjectTable::erase(iterator it)
{
    if (it->first < m_byId.size())
        m_byId[it->first] = nullptr;
    return m_map.erase(it);
}

std::size_t Q7ObjectTable::erase(std::uint32_t id)
{
    auto it = m_map.find(id);
    if (it == m_map.end())
        return 0;
    erase(it);
    return 1;
}

void Q7ObjectTable::clear()
{
    m_map.clear();
    m_byId.clear();
}

void Q7ObjectTable::reindex()
{
    m_byId.clear();
    for (auto& [id, o] : m_map) {
        if (!nearEnough(id, m_map.size()))
            break; // ids come in order: the rest are farther
        if (id >= m_byId.size())
            m_byId.resize(static_cast<std::size_t>(id) + 1, nullptr);
        m_byId[id] = &o;
    }
}
