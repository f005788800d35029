// The index of a page's terminals against a walk through every terminal in the order they were
// added, which keeps the first of the least distance: on layouts of many terminals at the same
// distances (coordinates on a coarse grid, symbols stacked on each other), with symbols moved
// between the questions, a symbol left out, and coordinates that are no finite number.
#include "project/ZefTerminalIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

struct Symbol {
    EPoint location;
    std::vector<DMGraphTermDef> terminals;
};

// The number, in the order added, of the terminal a walk through all of them finds nearest to
// the point, outside symbol `excluded`; -1 when none is nearer than the largest finite distance.
long walkNearest(const std::vector<Symbol>& symbols, const EPoint& point, std::size_t excluded)
{
    long number = -1;
    long found = -1;
    double distance = std::numeric_limits<double>::max();
    for (std::size_t s = 0; s < symbols.size(); ++s)
        for (const DMGraphTermDef& terminal : symbols[s].terminals) {
            ++number;
            if (s == excluded)
                continue;
            const EPoint at = terminal.getTerminalPos() + symbols[s].location;
            const double dx = std::fabs(at.getX() - point.getX());
            const double dy = std::fabs(at.getY() - point.getY());
            const double e = std::sqrt(dx * dx + dy * dy);
            if (e < distance) {
                distance = e;
                found = number;
            }
        }
    return found;
}

// The number, in the order added, of the terminal the index answers; -1 for none.
long indexNearest(const ZefTerminalIndex& index, const std::vector<Symbol>& symbols, const EPoint& point,
                  std::size_t excluded)
{
    const ZefTerminalIndex::Terminal* terminal = index.nearest(point, excluded);
    if (!terminal)
        return -1;
    long number = 0;
    for (std::size_t s = 0; s < terminal->symbol; ++s)
        number += static_cast<long>(symbols[s].terminals.size());
    for (const DMGraphTermDef& definition : symbols[terminal->symbol].terminals) {
        if (definition.getTerminalPos() == terminal->position && definition.getDirection() == terminal->direction &&
            definition.getTerminalPos() + symbols[terminal->symbol].location == terminal->at)
            return number;
        ++number;
    }
    ADD_FAILURE() << "the index answered a terminal its symbol does not have";
    return -2;
}

ZefTerminalIndex indexOf(const std::vector<Symbol>& symbols)
{
    ZefTerminalIndex index;
    for (std::size_t s = 0; s < symbols.size(); ++s)
        for (const DMGraphTermDef& terminal : symbols[s].terminals)
            index.add(s, symbols[s].location, terminal);
    index.build();
    return index;
}

} // namespace

// Layouts of up to 40 symbols of up to 40 terminals on a grid of 0.5 mm in a square of 20 mm (so
// that many terminals lie at the same distance from a point, and many at one place); after each
// round of questions a symbol moves, as a marker does, and the questions are asked again.
TEST(TerminalIndex, AnswersAsAWalkThroughEveryTerminal)
{
    std::mt19937 random(20261217);
    const auto coordinate = [&random](int cells) {
        return static_cast<double>(std::uniform_int_distribution<int>(0, cells)(random)) * 0.5;
    };
    for (int layout = 0; layout < 300; ++layout) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        std::vector<Symbol> symbols(std::uniform_int_distribution<std::size_t>(1, 40)(random));
        for (Symbol& symbol : symbols) {
            symbol.location = EPoint(coordinate(40), coordinate(40));
            const int count = std::uniform_int_distribution<int>(0, 40)(random);
            for (int i = 0; i < count; ++i)
                symbol.terminals.emplace_back(i, EPoint(coordinate(8) - 2.0, coordinate(8) - 2.0),
                                              static_cast<char>(1 << (i % 4)));
        }
        ZefTerminalIndex index = indexOf(symbols);
        for (int round = 0; round < 4; ++round) {
            for (int question = 0; question < 20; ++question) {
                const EPoint point(coordinate(48) - 2.0, coordinate(48) - 2.0);
                const std::size_t excluded = std::uniform_int_distribution<std::size_t>(0, symbols.size())(random);
                ASSERT_EQ(indexNearest(index, symbols, point, excluded), walkNearest(symbols, point, excluded))
                    << "round " << round << ", point " << point.getX() << ", " << point.getY() << ", excluded "
                    << excluded;
            }
            const std::size_t moved = std::uniform_int_distribution<std::size_t>(0, symbols.size() - 1)(random);
            symbols[moved].location = EPoint(coordinate(40), coordinate(40));
            index.moveSymbol(moved, symbols[moved].location);
        }
    }
}

// A terminal or a point of a coordinate that is no finite number is never nearest; a distance that
// overflows to infinity is none; a moved symbol of no terminals changes nothing.
TEST(TerminalIndex, NoFiniteDistanceIsNoAnswer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double huge = std::numeric_limits<double>::max();
    std::vector<Symbol> symbols = {
        {EPoint(0.0, 0.0), {DMGraphTermDef(0, EPoint(nan, 0.0), 1), DMGraphTermDef(1, EPoint(inf, 0.0), 1)}},
        {EPoint(0.0, 0.0), {}},
        {EPoint(huge, huge), {DMGraphTermDef(0, EPoint(0.0, 0.0), 2)}},
        {EPoint(5.0, 5.0), {DMGraphTermDef(0, EPoint(0.0, 0.0), 4), DMGraphTermDef(1, EPoint(nan, nan), 8)}},
    };
    const ZefTerminalIndex index = indexOf(symbols);
    struct Case {
        EPoint point;
        std::size_t excluded;
    };
    for (const Case& c :
         {Case{EPoint(0.0, 0.0), 9}, Case{EPoint(0.0, 0.0), 3}, Case{EPoint(nan, 0.0), 9}, Case{EPoint(inf, inf), 9},
          Case{EPoint(-huge, -huge), 9}, Case{EPoint(huge, huge), 9}, Case{EPoint(huge, huge), 2}}) {
        SCOPED_TRACE(std::to_string(c.point.getX()) + ", " + std::to_string(c.point.getY()) + " without " +
                     std::to_string(c.excluded));
        EXPECT_EQ(indexNearest(index, symbols, c.point, c.excluded), walkNearest(symbols, c.point, c.excluded));
    }
    EXPECT_EQ(indexNearest(index, symbols, EPoint(0.0, 0.0), 3), -1);
    EXPECT_FALSE(index.hasTerminals(1));
}
