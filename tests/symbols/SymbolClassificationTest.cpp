// The classification of old symbols by component type and the order of host terminal
// definitions.

#include "symbols/V5Symbol.h"
#include "symbols/XZefV5GraphTermDefSortCriterion.h"

#include <projmodel/DMGraphTermDef.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Which component types are fluid ones is a rule of the fluid crafts (FluidCraftTest).
TEST(SymbolClassification, GraphicComponentTypes)
{
    struct Case {
        int type;
        bool graphic;
    } cases[] = {
        {0, false},  {100, false}, {249, false}, {250, true},  {251, true},
        {252, true}, {253, true},  {254, true},  {255, false}, {-250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(V5Symbol::isGraphicSymbol(c.type), c.graphic);
    }
}

TEST(SymbolClassification, TerminalDefinitionsLeftToRightThenTopToBottom)
{
    std::vector<DMGraphTermDef> defs{
        DMGraphTermDef(0, EPoint(5, 0), 1),    DMGraphTermDef(1, EPoint(0, -5), 4), DMGraphTermDef(2, EPoint(0, 5), 1),
        DMGraphTermDef(3, EPoint(-2.5, 0), 8), DMGraphTermDef(4, EPoint(0, 0), 2),
    };
    std::sort(defs.begin(), defs.end(), XZefV5GraphTermDefSortCriterion());
    std::vector<int> order;
    for (const DMGraphTermDef& d : defs)
        order.push_back(d.getTerminalIdx());
    EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1, 0}));
    XZefV5GraphTermDefSortCriterion less;
    // Equal positions are not less in either order.
    EXPECT_FALSE(less(defs[0], defs[0]));
}

} // namespace
