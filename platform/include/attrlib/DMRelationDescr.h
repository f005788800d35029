/*
 * Holds an unsigned 16-bit number with a signed 16-bit index, compared as one pair, so it can key
 * sorted containers.
 */
#pragma once
// The relation part of a placeholder: a relation number and an index, a plain value.

#include <cstdint>

class DMRelationDescr {
public:
    DMRelationDescr() = default;
    // Not explicit, so a bare number converts implicitly, with index 0.
    DMRelationDescr(std::uint16_t id, std::int16_t index = 0) : m_id(id), m_index(index) {}

    std::uint16_t getId() const { return m_id; }
    std::int16_t getIndex() const { return m_index; }
    void setId(std::uint16_t id) { m_id = id; }
    void setIndex(std::int16_t index) { m_index = index; }
    // Both parts must be zero; (0, 1) is not empty.
    bool isEmpty() const { return m_id == 0 && m_index == 0; }

    bool operator==(const DMRelationDescr& o) const { return m_id == o.m_id && m_index == o.m_index; }
    bool operator!=(const DMRelationDescr& o) const { return !(*this == o); }
    // The index decides only between equal numbers: (3, -1) precedes (3, 0), and both precede (4,
    // -5).
    bool operator<(const DMRelationDescr& o) const { return m_id != o.m_id ? m_id < o.m_id : m_index < o.m_index; }

private:
    std::uint16_t m_id = 0;
    std::int16_t m_index = 0;
};
