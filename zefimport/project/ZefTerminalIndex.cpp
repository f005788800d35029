#include "project/ZefTerminalIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The most terminals of a leaf.
constexpr std::uint32_t kLeafSize = 8;

bool isFinite(const EPoint& p) { return std::isfinite(p.getX()) && std::isfinite(p.getY()); }

// A coordinate for the order of the halving: one that is no number goes last.
double orderOf(double coordinate)
{
    return std::isnan(coordinate) ? std::numeric_limits<double>::infinity() : coordinate;
}

// Whether a terminal at distance `d`, of number `number`, comes before the nearest found so far
// (`best`, `found`; none found yet: the largest finite distance and `none`).
bool comesBefore(double d, std::uint32_t number, double best, std::uint32_t found, std::uint32_t none)
{
    return d < best || (d == best && found != none && number < found);
}

} // namespace

void ZefTerminalIndex::add(std::size_t symbol, const EPoint& location, const DMGraphTermDef& definition)
{
    Terminal terminal;
    terminal.position = definition.getTerminalPos();
    terminal.direction = definition.getDirection();
    terminal.symbol = symbol;
    terminal.at = terminal.position + location;
    if (m_ofSymbol.size() <= symbol)
        m_ofSymbol.resize(symbol + 1);
    m_ofSymbol[symbol].push_back(static_cast<std::uint32_t>(m_terminals.size()));
    m_terminals.push_back(terminal);
}

void ZefTerminalIndex::build()
{
    m_nodes.clear();
    m_order.resize(m_terminals.size());
    for (std::uint32_t i = 0; i < m_order.size(); ++i)
        m_order[i] = i;
    m_leafOf.assign(m_terminals.size(), -1);
    if (!m_terminals.empty())
        makeNode(0, static_cast<std::uint32_t>(m_order.size()), -1);
}

std::int32_t ZefTerminalIndex::makeNode(std::uint32_t begin, std::uint32_t end, std::int32_t parent)
{
    const auto index = static_cast<std::int32_t>(m_nodes.size());
    Node node;
    node.begin = begin;
    node.end = end;
    node.parent = parent;
    node.first = *std::min_element(m_order.begin() + begin, m_order.begin() + end);
    fitLeaf(node);
    m_nodes.push_back(node);
    if (end - begin <= kLeafSize) {
        for (std::uint32_t i = begin; i < end; ++i)
            m_leafOf[m_order[i]] = index;
        return index;
    }
    // Halved at the middle terminal along the longer side of the box.
    const bool alongX = node.maxX - node.minX >= node.maxY - node.minY;
    const std::uint32_t middle = begin + (end - begin) / 2;
    std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                     [this, alongX](std::uint32_t a, std::uint32_t b) {
                         const EPoint& p = m_terminals[a].at;
                         const EPoint& q = m_terminals[b].at;
                         return alongX ? orderOf(p.getX()) < orderOf(q.getX()) : orderOf(p.getY()) < orderOf(q.getY());
                     });
    const std::int32_t left = makeNode(begin, middle, index);
    const std::int32_t right = makeNode(middle, end, index);
    m_nodes[static_cast<std::size_t>(index)].left = left;
    m_nodes[static_cast<std::size_t>(index)].right = right;
    return index;
}

void ZefTerminalIndex::fitLeaf(Node& node) const
{
    const double inf = std::numeric_limits<double>::infinity();
    node.minX = node.minY = inf;
    node.maxX = node.maxY = -inf;
    for (std::uint32_t i = node.begin; i < node.end; ++i) {
        const EPoint& at = m_terminals[m_order[i]].at;
        if (!isFinite(at))
            continue;
        node.minX = std::min(node.minX, at.getX());
        node.minY = std::min(node.minY, at.getY());
        node.maxX = std::max(node.maxX, at.getX());
        node.maxY = std::max(node.maxY, at.getY());
    }
}

void ZefTerminalIndex::fitToChildren(Node& node) const
{
    const Node& left = m_nodes[static_cast<std::size_t>(node.left)];
    const Node& right = m_nodes[static_cast<std::size_t>(node.right)];
    node.minX = std::min(left.minX, right.minX);
    node.minY = std::min(left.minY, right.minY);
    node.maxX = std::max(left.maxX, right.maxX);
    node.maxY = std::max(left.maxY, right.maxY);
}

double ZefTerminalIndex::distance(const EPoint& a, const EPoint& b)
{
    const double dx = std::fabs(a.getX() - b.getX());
    const double dy = std::fabs(a.getY() - b.getY());
    return std::sqrt(dx * dx + dy * dy);
}

double ZefTerminalIndex::reach(const EPoint& point, const Node& node)
{
    // Each difference is one of a point of the box rounded, so no point of the box comes out
    // nearer; an empty box (no terminal of finite coordinates) is beyond every distance.
    if (node.minX > node.maxX)
        return std::numeric_limits<double>::infinity();
    const double x = point.getX();
    const double y = point.getY();
    const double nearX = x < node.minX ? node.minX : x > node.maxX ? node.maxX : x;
    const double nearY = y < node.minY ? node.minY : y > node.maxY ? node.maxY : y;
    return distance(EPoint(nearX, nearY), point);
}

const ZefTerminalIndex::Terminal* ZefTerminalIndex::nearest(const EPoint& point, std::size_t excluded) const
{
    // From a point of no finite coordinates every distance is infinite or no number.
    if (m_nodes.empty() || !isFinite(point))
        return nullptr;
    const std::uint32_t none = std::numeric_limits<std::uint32_t>::max();
    double best = std::numeric_limits<double>::max();
    std::uint32_t found = none;
    // Nodes still to look at, with their reach; the nearer child is looked at first.
    std::vector<std::pair<std::int32_t, double>> pending;
    pending.reserve(64);
    pending.emplace_back(0, reach(point, m_nodes[0]));
    while (!pending.empty()) {
        const std::pair<std::int32_t, double> next = pending.back();
        pending.pop_back();
        const Node& node = m_nodes[static_cast<std::size_t>(next.first)];
        if (!comesBefore(next.second, node.first, best, found, none))
            continue;
        if (node.left < 0) {
            for (std::uint32_t i = node.begin; i < node.end; ++i) {
                const std::uint32_t number = m_order[i];
                const Terminal& terminal = m_terminals[number];
                if (terminal.symbol == excluded)
                    continue;
                const double d = distance(terminal.at, point);
                if (comesBefore(d, number, best, found, none)) {
                    best = d;
                    found = number;
                }
            }
            continue;
        }
        std::pair<std::int32_t, double> a(node.left, reach(point, m_nodes[static_cast<std::size_t>(node.left)]));
        std::pair<std::int32_t, double> b(node.right, reach(point, m_nodes[static_cast<std::size_t>(node.right)]));
        // The one looked at first goes on last: the nearer, or of the same reach the earlier.
        if (a.second < b.second || (a.second == b.second && m_nodes[static_cast<std::size_t>(a.first)].first <
                                                                m_nodes[static_cast<std::size_t>(b.first)].first))
            std::swap(a, b);
        pending.push_back(a);
        pending.push_back(b);
    }
    return found == none ? nullptr : &m_terminals[found];
}

bool ZefTerminalIndex::hasTerminals(std::size_t symbol) const
{
    return symbol < m_ofSymbol.size() && !m_ofSymbol[symbol].empty();
}

void ZefTerminalIndex::moveSymbol(std::size_t symbol, const EPoint& location)
{
    if (!hasTerminals(symbol))
        return;
    for (std::uint32_t number : m_ofSymbol[symbol]) {
        Terminal& terminal = m_terminals[number];
        terminal.at = terminal.position + location;
        if (m_leafOf.empty())
            continue;
        // The leaf and the boxes above it are fitted to the terminal's new place.
        std::int32_t index = m_leafOf[number];
        fitLeaf(m_nodes[static_cast<std::size_t>(index)]);
        for (index = m_nodes[static_cast<std::size_t>(index)].parent; index >= 0;
             index = m_nodes[static_cast<std::size_t>(index)].parent)
            fitToChildren(m_nodes[static_cast<std::size_t>(index)]);
    }
}
