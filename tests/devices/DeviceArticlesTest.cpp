// Articles of placed symbols: reading records 16 to 25, writing article positions of a host
// object and completing the project's articles, moving an article between objects.
#include "../project/PageTestSupport.h"

#include "symbols/V5Artikel.h"

#include <projmodel/ArticleHandle.h>
#include <projmodel/FunctionBaseHandle.h>

using zefpage::PageTestBase;

namespace {

// Field positions carry the meaning here: index 0 is the part number, 1 the count, 10 the kind
// code and 11 the variant. A list may stop early, and the article then keeps its defaults for what
// is absent.
V5Artikel readArticle(const std::vector<std::wstring>& fields)
{
    V5Artikel article;
    article.readEntry(record(17, fields));
    return article;
}

// A record of n fields: part number "P", count 2, texts "t<i>" elsewhere, kind code and
// variant where given.
std::vector<std::wstring> fields(int n, const std::wstring& kind, const std::wstring& variant)
{
    // The kind and variant arguments are dropped silently when n is too small to reach their
    // index: fields(11, L"11", L"") ends with the kind at index 10 and has no variant. Each filler
    // text carries its own index, so a value read from the wrong field shows in the comparison.
    std::vector<std::wstring> f;
    for (int i = 0; i < n; ++i)
        f.push_back(i == 0 ? L"P" : i == 1 ? L"2" : i == 10 ? kind : i == 11 ? variant : L"t" + std::to_wstring(i));
    return f;
}

} // namespace

TEST(DeviceArticles, VariantFollowsKindCodeAndFieldCount)
{
    struct Case {
        int iFields;
        std::wstring kind;
        std::wstring variant;
        const wchar_t* pszExpected;
    };
    // The variant sits at index 11, so 12 fields are the fewest that carry one. Rows 3 and 4 trace
    // the offset of 2: "3" gives 3 + 2 = 5, and "x" counts as 0 and gives 2.
    const Case cases[] = {
        {1, L"", L"", L"1"},     // only the part number
        {12, L"21", L"", L"1"},  // empty variant of kind 21 goes through "<>"
        {12, L"21", L"3", L"5"}, // kinds 11 and 21 count from 2 on
        {12, L"11", L"x", L"2"}, // not a number: 0 + 2
        {12, L"40", L"3", L"3"}, // other kinds keep the variant
        {11, L"11", L"", L"1"},  // no field 11: no normalisation
    };
    for (const Case& c : cases) {
        // Several rows share a field count, so the kind and variant are traced as well to identify
        // the failing row.
        SCOPED_TRACE(c.iFields);
        SCOPED_TRACE(c.kind + L"/" + c.variant);
        const V5Artikel article = readArticle(fields(c.iFields, c.kind, c.variant));
        EXPECT_EQ(article.getVariant(), EString(c.pszExpected));
    }
    // With the part number alone the count is 0, not 1, while the kind value is 1, the same as for
    // code 0.
    const V5Artikel onlyPart = readArticle({L"P"});
    EXPECT_EQ(onlyPart.getCount(), 0);
    EXPECT_EQ(onlyPart.getKindValue(), 1);
    const V5Artikel full = readArticle(fields(18, L"92", L"7"));
    EXPECT_EQ(full.getCount(), 2);
    EXPECT_EQ(full.getText(6), EString(L"t6"));
    EXPECT_EQ(full.getText(17), EString(L"t17"));
    EXPECT_EQ(full.getKindValue(), 18);
    EXPECT_EQ(full.getText(5), EString()); // fields 5, 7 and 8 are not read
}

TEST(DeviceArticles, KindTable)
{
    // 18 old kind codes have a host kind; every other code gives 0.
    int iWithKind = 0;
    // The total catches a code added to or dropped from the table within -5 to 199; the single
    // checks after it catch a code that maps to a wrong value.
    for (int code = -5; code < 200; ++code)
        if (V5Artikel::kindValueOf(code) != 0)
            ++iWithKind;
    EXPECT_EQ(iWithKind, 18);
    EXPECT_EQ(V5Artikel::kindValueOf(0), 1);
    EXPECT_EQ(V5Artikel::kindValueOf(42), 6);
    EXPECT_EQ(V5Artikel::kindValueOf(63), 11);
    EXPECT_EQ(V5Artikel::kindValueOf(92), 18);
    EXPECT_EQ(V5Artikel::kindValueOf(62), 0);
}

class DeviceArticlesHost : public PageTestBase {
protected:
    DMFunctionHandle newFunction() { return DMFunction::create(m_db, false, 2147483647L); }
    // These are the project's own articles, with properties keyed "id.index" such as "22001.0", as
    // opposed to the 20100 range a function holds per article position.
    std::vector<nlohmann::json> articles() const { return objects("DMArticle"); }
};

TEST_F(DeviceArticlesHost, StoreTakesTheNextFreePositionWhenTaken)
{
    DMFunctionHandle function = newFunction();
    const V5Artikel first = readArticle({L"A1"});
    // A null project is allowed: these calls write the positions of the function and no project
    // article is checked.
    first.storeArticleAt(function, 1, nullptr);
    first.storeArticleAt(function, 2, nullptr);
    readArticle({L"B2"}).storeArticleAt(function, 2, nullptr); // 1 and 2 in use: 3
    readArticle({L"C5"}).storeArticleAt(function, 5, nullptr); // free: 5
    readArticle({L""}).storeArticleAt(function, 6, nullptr);   // no part number: nothing
    EXPECT_EQ(function.getPropertyText(EPropDescr(20100, 3)), EString(L"B2"));
    EXPECT_EQ(function.getPropertyText(EPropDescr(20100, 5)), EString(L"C5"));
    EXPECT_FALSE(function.hasProperty(EPropDescr(20100, 6)));
    EXPECT_FALSE(function.hasProperty(EPropDescr(20100, 4)));

    DMFunctionHandle empty = newFunction();
    // Appending names no position. The entry without a part number must not use one up, so "E"
    // lands at 2 directly after "D".
    readArticle({L"D"}).appendArticle(empty, nullptr);
    readArticle({L""}).appendArticle(empty, nullptr);
    readArticle({L"E"}).appendArticle(empty, nullptr);
    EXPECT_EQ(empty.getPropertyText(EPropDescr(20100, 1)), EString(L"D"));
    EXPECT_EQ(empty.getPropertyText(EPropDescr(20100, 2)), EString(L"E"));
}

TEST_F(DeviceArticlesHost, ProjectArticleIsCompletedEvenBeyondTheLastPosition)
{
    DMFunctionHandle function = newFunction();
    // Position 3 now lies beyond the last valid one. Writing there must leave the function
    // untouched, yet still complete the project's article.
    DMArticleReference::setLastValidArticlePos(function, 2);
    const V5Artikel article = readArticle(fields(18, L"42", L"3"));
    article.writeArticleProperties(function, 3, m_project.get());
    EXPECT_FALSE(function.hasProperty(EPropDescr(20100, 3)));
    // The second write has the same part number "P" and variant "3", so it must find the article
    // of the first write instead of adding another. Kind 42 leaves the variant as it is.
    article.writeArticleProperties(function, 2, m_project.get());
    EXPECT_EQ(function.getPropertyText(EPropDescr(20101, 2)), EString(L"3"));
    EXPECT_EQ(function.getPropertyText(EPropDescr(20102, 2)), EString(L"2"));

    const auto list = articles();
    ASSERT_EQ(list.size(), 1u); // one article per part number and variant
    const nlohmann::json& p = list[0]["properties"];
    EXPECT_EQ(p["22001.0"], "P");
    EXPECT_EQ(p["22024.0"], "3");
    EXPECT_EQ(p["22002.0"], "t6");
    EXPECT_EQ(p["22028.0"], 6);
    EXPECT_EQ(p["22139.0"], "t12");
    EXPECT_EQ(p["22144.0"], "t17");
}

TEST_F(DeviceArticlesHost, ExistingDescriptionIsKeptAndKindOverwritten)
{
    ArticleHandle existing;
    // The article is made beforehand under variant "1" because the 11-field record below has no
    // variant and falls back to "1". With another variant the store would address a different
    // article and the final count would be 2.
    m_project->getArticle(L"P", L"1", existing);
    existing.setProperty(EPropDescr(22002, 0), EString(L"kept"));
    existing.setProperty(EPropDescr(22028, 0), 99);
    DMFunctionHandle function = newFunction();
    readArticle(fields(11, L"0", L"")).storeArticleAt(function, 1, m_project.get());
    EXPECT_EQ(existing.getPropertyText(EPropDescr(22002, 0)), EString(L"kept"));
    int iKind = 0;
    ASSERT_TRUE(existing.getProperty(EPropDescr(22028, 0), iKind));
    // Kind code 0 maps to 1, which replaces the 99 set above, whereas the record's description
    // "t6" does not replace "kept".
    EXPECT_EQ(iKind, 1);
    EXPECT_EQ(articles().size(), 1u);
}

TEST_F(DeviceArticlesHost, MoveTakesThePartAssignmentAlong)
{
    // Before, the part assignment stayed behind on the source and was missing on the target.
    DMFunctionHandle source = newFunction();
    DMFunctionHandle target = newFunction();
    V5Artikel article = readArticle(fields(12, L"40", L"4"));
    short sAssignment = 3;
    article.setPartAssignment(sAssignment);
    article.writeArticleProperties(source, 1, nullptr);
    ASSERT_TRUE(V5Artikel::moveArticleProperties(source, 1, target, 2));
    // Each property must leave index 1 of the source and arrive at index 2 of the target, so a
    // property that is copied or left behind fails here.
    for (unsigned short id : {20100, 20101, 20102, 20902, 20903, 20103, 20905, 20904}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(source.hasProperty(EPropDescr(id, 1)));
        EXPECT_TRUE(target.hasProperty(EPropDescr(id, 2)));
    }
    EXPECT_EQ(target.getPropertyText(EPropDescr(20904, 2)), EString(L"3"));
    // With 2 as the last valid position, a move to 3 has no place to go and must report false.
    DMArticleReference::setLastValidArticlePos(target, 2);
    EXPECT_FALSE(V5Artikel::moveArticleProperties(target, 2, target, 3));
}
