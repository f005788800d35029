// The classification of old symbols by component type and the order of host terminal
// definitions.

#include "symbols/V5Symbol.h"
#include "symbols/XZefV5GraphTermDefSortCriterion.h"
#include "symbols/ZefComponentType.h"

#include <projmodel/DMGraphTermDef.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// The groups of special component types: every type from -1 to 256 against the members.
TEST(SymbolClassification, SpecialComponentTypeGroups)
{
    struct Group {
        const char* name;
        bool (*isMember)(int);
        std::vector<int> members;
    } groups[] = {
        {"special", &ZefComponentType::isSpecial, {150, 151, 152, 153, 154, 255}},
        {"pair cross-reference", &ZefComponentType::isPairCrossReference, {151, 152, 154}},
        {"multi-part special", &ZefComponentType::isMultiPartSpecial, {151, 152, 154, 254, 255}},
    };
    for (const Group& g : groups) {
        for (int type = -1; type <= 256; ++type) {
            SCOPED_TRACE(std::string(g.name) + " " + std::to_string(type));
            const bool bListed = std::find(g.members.begin(), g.members.end(), type) != g.members.end();
            EXPECT_EQ(g.isMember(type), bListed);
        }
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
