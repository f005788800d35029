// The classification of old symbols by component type and the order of host terminal
// definitions.

#include "symbols/V5Symbol.h"
#include "symbols/XZefV5GraphTermDefSortCriterion.h"

#include <projmodel/DMGraphTermDef.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(SymbolClassification, FluidAndGraphicComponentTypes) {
    struct Case {
        int type;
        bool fluid;
        bool graphic;
    } cases[] = {
        {0, false, false},   {100, false, false}, {179, false, false}, {180, true, false},  {181, true, false},
        {182, false, false}, {184, true, false},  {185, true, false},  {188, true, false},  {189, true, false},
        {192, true, false},  {193, true, false},  {194, false, false}, {249, false, false}, {250, true, true},
        {251, true, true},   {252, true, true},   {253, true, true},   {254, false, true},  {255, false, false},
        {-180, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(V5Symbol::isFluidSymbol(c.type), c.fluid);
        EXPECT_EQ(V5Symbol::isGraphicSymbol(c.type), c.graphic);
    }
}

TEST(SymbolClassification, TerminalDefinitionsLeftToRightThenTopToBottom) {
    std::vector<DMGraphTermDef> defs{
        DMGraphTermDef(0, EPoint(5, 0), 1),  DMGraphTermDef(1, EPoint(0, -5), 4), DMGraphTermDef(2, EPoint(0, 5), 1),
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
