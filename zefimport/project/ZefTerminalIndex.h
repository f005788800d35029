#pragma once
// The terminals of the symbols placed on a page, found by the one nearest to a point: a report
// page may place a symbol of thousands of terminals and hundreds of markers, each of which looks
// for the terminal nearest to it. The terminals are kept in a tree of boxes, each the bounding box
// of the terminals below it, halved at the middle terminal of its longer side down to a few
// terminals; a point is held against the terminals of the boxes that can hold one as near as the
// nearest found so far. A symbol that moves takes its terminals along, and the boxes above them
// are fitted to them again.
//
// The answer is the one of a walk through every terminal in the order they were added, keeping
// the first of the least distance: the distance is computed the same way, and a box is passed
// over only when no terminal in it can come out nearer or as near and earlier (the operations of
// the distance round monotonically, so a point in a box is never computed nearer than the box).

#include <corekit/EPoint.h>
#include <projmodel/DMGraphTermDef.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class ZefTerminalIndex {
public:
    // A terminal: its definition's position and direction, the number of its symbol, and where
    // it lies on the page (its position plus its symbol's location).
    struct Terminal {
        EPoint position;
        char direction = 0;
        std::size_t symbol = 0;
        EPoint at;
    };

    // Adds a terminal of a symbol placed at `location`. `symbol` is the caller's number of the
    // symbol, the same for each of its terminals. Of terminals at the same distance from a point,
    // the one added first is the nearest.
    void add(std::size_t symbol, const EPoint& location, const DMGraphTermDef& definition);
    // Makes the tree of the terminals added; once, after the last one.
    void build();

    // The terminal nearest to the point (the square root of the sum of the squared differences of
    // x and of y) of any symbol but `excluded`, the first added of those at the least distance;
    // null when there is none, or none nearer than the largest finite distance.
    const Terminal* nearest(const EPoint& point, std::size_t excluded) const;

    bool hasTerminals(std::size_t symbol) const;
    // The symbol is placed at `location` now: its terminals move with it.
    void moveSymbol(std::size_t symbol, const EPoint& location);

private:
    // A box of the tree: the bounding box of the terminals below it that have finite coordinates
    // (a terminal of another is never nearest), the terminals' range in m_order, the least number
    // among them, its children (none in a leaf) and its parent (none at the root).
    struct Node {
        double minX = 0.0;
        double minY = 0.0;
        double maxX = 0.0;
        double maxY = 0.0;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
        std::uint32_t first = 0;
        std::int32_t left = -1;
        std::int32_t right = -1;
        std::int32_t parent = -1;
    };

    std::int32_t makeNode(std::uint32_t begin, std::uint32_t end, std::int32_t parent);
    void fitLeaf(Node& node) const;
    void fitToChildren(Node& node) const;
    // The distance between two points, as `nearest` measures it.
    static double distance(const EPoint& a, const EPoint& b);
    // The least distance from the point to a point of the node's box, as `distance` measures it.
    static double reach(const EPoint& point, const Node& node);

    std::vector<Terminal> m_terminals;
    // The numbers of the terminals of each symbol.
    std::vector<std::vector<std::uint32_t>> m_ofSymbol;
    // The terminal numbers in tree order: each node's terminals lie together.
    std::vector<std::uint32_t> m_order;
    std::vector<Node> m_nodes;
    // The leaf of each terminal.
    std::vector<std::int32_t> m_leafOf;
};
