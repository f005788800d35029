// The fluid-power crafts of old component types: one table that every user of the rule
// (placement, boxes, routing points inside boxes, device tags, fluid page names, the symbol
// classification) reads.

#include "../project/PageTestSupport.h"

#include "document/ZefFluidCraft.h"
#include "symbols/V5Symbol.h"

#include <gtest/gtest.h>

namespace {

using zefpage::SettingOverride;

// Each component type with the craft it belongs to (0: none). The craft's graphic symbols are
// of the type 250 to 253 of its row.
TEST(FluidCraft, EachComponentTypeAndItsCraft)
{
    struct Craft {
        int craft;
        const wchar_t* setting;
        int graphicType;
    };
    const Craft crafts[] = {
        {2, L"USER.V5ZefImport.FluidImport.CraftStringHydraulics", 250},
        {3, L"USER.V5ZefImport.FluidImport.CraftStringPneumatics", 251},
        {4, L"USER.V5ZefImport.FluidImport.CraftStringCooling", 253},
        {5, L"USER.V5ZefImport.FluidImport.CraftStringLubrication", 252},
    };
    std::vector<std::unique_ptr<SettingOverride>> texts;
    for (const Craft& c : crafts)
        texts.push_back(std::make_unique<SettingOverride>(c.setting, std::vector<EString>{},
                                                          std::vector<EString>{EString::number(c.craft * 11LL)}));

    // The role of a type: 'm' the main device of a craft (its next type is the other part),
    // 'g' a purely graphic symbol, ' ' neither.
    struct Case {
        int type;
        int craft;
        char role;
    };
    const Case cases[] = {
        {180, 2, 'm'}, {181, 2, ' '}, {250, 2, 'g'},                                // hydraulics
        {184, 3, 'm'}, {185, 3, ' '}, {251, 3, 'g'},                                // pneumatics
        {192, 4, 'm'}, {193, 4, ' '}, {253, 4, 'g'},                                // cooling
        {188, 5, 'm'}, {189, 5, ' '}, {252, 5, 'g'},                                // lubrication
        {0, 0, ' '},   {100, 0, ' '}, {179, 0, ' '},  {182, 0, ' '}, {183, 0, ' '}, // no craft
        {186, 0, ' '}, {190, 0, ' '}, {194, 0, ' '},  {249, 0, ' '}, {254, 0, 'g'}, // 254: plain graphic
        {255, 0, ' '}, {153, 0, ' '}, {-180, 0, ' '},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(ZefFluidCraft::ofComponentType(c.type), c.craft);
        EXPECT_EQ(ZefFluidCraft::isFluidComponentType(c.type), c.craft != 0);
        EXPECT_EQ(V5Symbol::isFluidSymbol(c.type), c.craft != 0);
        EXPECT_EQ(ZefFluidCraft::isMainComponentType(c.type), c.role == 'm');
        EXPECT_EQ(ZefFluidCraft::isGraphicComponentType(c.type), c.role == 'g');
        EXPECT_EQ(V5Symbol::isGraphicSymbol(c.type), c.role == 'g');
        if (c.craft == 0)
            continue;
        const Craft* pCraft = nullptr;
        for (const Craft& k : crafts)
            if (k.craft == c.craft)
                pCraft = &k;
        ASSERT_NE(pCraft, nullptr);
        EXPECT_EQ(ZefFluidCraft::graphicComponentTypeOf(c.craft), pCraft->graphicType);
        EXPECT_EQ(ZefFluidCraft::ofComponentType(pCraft->graphicType), c.craft);
        EXPECT_EQ(ZefFluidCraft::craftText(c.craft), EString::number(c.craft * 11LL));
    }
    // A value that is no craft: a plain graphic symbol and no text.
    for (long value : {0L, 1L, 6L, -2L}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ZefFluidCraft::graphicComponentTypeOf(value), 254);
        EXPECT_TRUE(ZefFluidCraft::craftText(static_cast<int>(value)).isEmpty());
    }
}

} // namespace
