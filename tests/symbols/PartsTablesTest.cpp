// The constant tables of cable and plug articles and templates, checked against the rows
// the parts management expects.

#include "symbols/ZefPartsTables.h"

#include <gtest/gtest.h>

#include <string>

// These tests hold the tables and their lookup functions to literal values, so a changed row must
// be changed here as well. Sizes are asserted before rows are read by index, and the code lookups
// are also tried with values that have no row, which give 0.
TEST(PartsTables, TemplateTags)
{
    ASSERT_EQ(g_zefTemplateTagTableSize, 6u);
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::Cable)), L"400.1.1");
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::Wire)), L"4.1.4");
    // Wire and outer shield share one tag, so the tag alone does not tell them apart.
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::OuterShield)), L"4.1.4");
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::Plug)), L"103.1.1");
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::Pin)), L"101.2.1");
    EXPECT_EQ(std::wstring(zefTemplateTag(ZefTemplateKind::PEPin)), L"101.2.2");
}

TEST(PartsTables, ArticlePropertiesInWritingOrder)
{
    ASSERT_EQ(g_zefCableArticleTableSize, 9u);
    EXPECT_EQ(g_zefCableArticleTable[0].property, 22138);
    EXPECT_EQ(g_zefCableArticleTable[1].property, 22041);
    EXPECT_EQ(g_zefCableArticleTable[1].constant, 29);
    EXPECT_EQ(g_zefCableArticleTable[4].value, ZefArticleValue::Description);
    EXPECT_FALSE(g_zefCableArticleTable[4].update) << "an update keeps the description";
    EXPECT_EQ(g_zefCableArticleTable[8].property, 22068);
    EXPECT_EQ(g_zefCableArticleTable[8].value, ZefArticleValue::CrossSectionCode);
    // Counts the rows an update writes, 4 of 9; the description row checked above is not among
    // them.
    int updated = 0;
    for (std::size_t i = 0; i < g_zefCableArticleTableSize; ++i)
        updated += g_zefCableArticleTable[i].update ? 1 : 0;
    EXPECT_EQ(updated, 4);

    // Row order matters here, whereas the article tests compare properties as a map and would not
    // notice a swap.
    ASSERT_EQ(g_zefPlugArticleTableSize, 6u);
    EXPECT_EQ(g_zefPlugArticleTable[0].property, 22023);
    EXPECT_EQ(g_zefPlugArticleTable[2].property, 22041);
    EXPECT_EQ(g_zefPlugArticleTable[2].constant, 4);
    EXPECT_EQ(g_zefPlugArticleTable[5].property, 22035);
    EXPECT_EQ(g_zefPlugArticleTable[5].value, ZefArticleValue::PinCountText);
}

TEST(PartsTables, CrossSectionCodes)
{
    ASSERT_EQ(g_zefCrossSectionCodeTableSize, 7u);
    const struct {
        int oldCode;
        // Codes 1 and 5 stay as they are, but 6 becomes 7 and 7 becomes 8. Values outside 1 to 7
        // give 0.
        long hostCode;
    } cases[] = {{1, 1}, {5, 5}, {6, 7}, {7, 8}, {0, 0}, {8, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oldCode);
        EXPECT_EQ(zefHostCrossSectionCode(c.oldCode), c.hostCode);
    }
}

TEST(PartsTables, WirePotentialCodes)
{
    ASSERT_EQ(g_zefWirePotentialTableSize, 3u);
    const struct {
        int attributes;
        // The value is matched as a whole, not bit by bit: 1, 2 and 4 have codes, while sums such
        // as 3 = 1 + 2 give 0.
        int code;
    } cases[] = {{1, 3}, {2, 2}, {4, 7}, {0, 0}, {3, 0}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        EXPECT_EQ(zefWirePotentialCode(c.attributes), c.code);
    }
    EXPECT_EQ(kZefOuterShieldPotentialCode, 7);
}
