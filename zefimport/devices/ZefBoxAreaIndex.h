#pragma once
// Areas of boxes on a page in the order they were added, found by a point: a page may hold
// thousands of boxes, and each of its components asks which of them it lies in. The areas are
// kept by the square cells (of a fixed size) they cover, so a point is tested against the areas
// of its own cell only; an area that covers very many cells, or lies where no cell is counted
// (coordinates beyond any page), is tested for every point.

#include <corekit/ERectangle.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class ZefBoxAreaIndex {
public:
    // Adds an area; its number is the count of areas added before it.
    void add(const ERectangle& area);
    std::size_t size() const { return m_areas.size(); }
    const ERectangle& area(std::size_t number) const { return m_areas[number]; }

    // The number of the first area, from number `from` on, that holds the point (ERectangle::
    // contains); size() when none does.
    std::size_t firstHolding(const EPoint& point, std::size_t from = 0) const;

private:
    // The cell of a coordinate; false where it is beyond the cells that are counted.
    static bool cellOf(double coordinate, std::int64_t& cell);
    static std::uint64_t key(std::int64_t x, std::int64_t y);

    std::vector<ERectangle> m_areas;
    // Cell -> numbers of the areas that cover it, ascending.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_cells;
    // Numbers of the areas tested for every point, ascending.
    std::vector<std::uint32_t> m_everywhere;
};
