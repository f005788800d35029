#pragma once
// A property address: an unsigned 16-bit property number and a signed 16-bit index.

#include <cstdint>
#include <string>

class EPropDescr {
public:
    EPropDescr() = default;
    EPropDescr(std::uint16_t id, std::int16_t index = 0) : m_id(id), m_index(index) {}

    std::uint16_t getId() const { return m_id; }
    std::int16_t getIndex() const { return m_index; }
    void setId(std::uint16_t id) { m_id = id; }
    void setIndex(std::int16_t index) { m_index = index; }
    // The empty descriptor is (0, 0).
    bool isEmpty() const { return m_id == 0 && m_index == 0; }
    // "id.index", the key form of the database file.
    std::string toKey() const { return std::to_string(m_id) + "." + std::to_string(m_index); }

    bool operator==(const EPropDescr& o) const { return m_id == o.m_id && m_index == o.m_index; }
    bool operator!=(const EPropDescr& o) const { return !(*this == o); }
    bool operator<(const EPropDescr& o) const { return m_id != o.m_id ? m_id < o.m_id : m_index < o.m_index; }

private:
    std::uint16_t m_id = 0;
    std::int16_t m_index = 0;
};
