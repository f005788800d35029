#include "devices/ZefBoxAreaIndex.h"

#include <algorithm>
#include <cmath>

namespace {

// The side of a cell (mm): a box of the usual sizes covers one to four of them, and a cell holds
// the areas of a few boxes.
constexpr double kCellSize = 100.0;
// An area that covers more cells than this on one axis (more than a large page) is tested for
// every point.
constexpr std::int64_t kMaxCellsPerAxis = 16;
// Cells are counted for coordinates below this many cells from the origin (far beyond a page).
constexpr double kCountedCells = 1.0e9;

// The first number in the ascending list from `from` on that is not below it.
std::vector<std::uint32_t>::const_iterator firstFrom(const std::vector<std::uint32_t>& numbers, std::size_t from)
{
    return std::lower_bound(numbers.begin(), numbers.end(), from,
                            [](std::uint32_t number, std::size_t value) { return number < value; });
}

} // namespace

bool ZefBoxAreaIndex::cellOf(double coordinate, std::int64_t& cell)
{
    // Division and rounding down keep the order of coordinates, so a point between two edges
    // lies in a cell between theirs.
    const double q = std::floor(coordinate / kCellSize);
    if (!(std::fabs(q) < kCountedCells))
        return false; // also for infinite and undefined coordinates
    cell = static_cast<std::int64_t>(q);
    return true;
}

std::uint64_t ZefBoxAreaIndex::key(std::int64_t x, std::int64_t y)
{
    return (static_cast<std::uint64_t>(x) << 32) ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
}

void ZefBoxAreaIndex::add(const ERectangle& area)
{
    const auto number = static_cast<std::uint32_t>(m_areas.size());
    m_areas.push_back(area);
    if (!area.isValid())
        return; // holds no point
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!cellOf(area.getMin().getX(), x0) || !cellOf(area.getMin().getY(), y0) || !cellOf(area.getMax().getX(), x1) ||
        !cellOf(area.getMax().getY(), y1) || x1 - x0 >= kMaxCellsPerAxis || y1 - y0 >= kMaxCellsPerAxis) {
        m_everywhere.push_back(number);
        return;
    }
    for (std::int64_t x = x0; x <= x1; ++x)
        for (std::int64_t y = y0; y <= y1; ++y)
            m_cells[key(x, y)].push_back(number);
}

std::size_t ZefBoxAreaIndex::firstHolding(const EPoint& point, std::size_t from) const
{
    // The areas of the point's cell and those tested everywhere, in the order they were added.
    // A point beyond the counted cells lies in no area that covers cells.
    static const std::vector<std::uint32_t> s_none;
    const std::vector<std::uint32_t>* inCell = &s_none;
    std::int64_t x = 0, y = 0;
    if (cellOf(point.getX(), x) && cellOf(point.getY(), y)) {
        auto found = m_cells.find(key(x, y));
        if (found != m_cells.end())
            inCell = &found->second;
    }
    auto a = firstFrom(*inCell, from);
    auto b = firstFrom(m_everywhere, from);
    while (a != inCell->end() || b != m_everywhere.end()) {
        const bool takeA = b == m_everywhere.end() || (a != inCell->end() && *a < *b);
        const std::uint32_t number = takeA ? *a++ : *b++;
        if (m_areas[number].contains(point))
            return number;
    }
    return m_areas.size();
}
