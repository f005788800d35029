// Cable definitions become articles of the parts management: article numbers by format and
// cross-section, the article properties of a creation and of an update, the function
// templates of wires, bundles and shields, the import modes, and re-imports.

#include "PartsTestSupport.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "symbols/ZefArticlesWritten.h"
#include "symbols/ZefCableDefinition.h"

#include <services/IPartsManagement.h>

#include <algorithm>

using namespace partstest;

namespace {

// A numbered cable "T" of three wires, the first a protective earth, from project records:
// 997008 gives its counts, 997040 its cross-sections 1.5 and 2.5 and code, 997009 its wires;
// with wireSections every wire also gets a cross-section of its own (997025).
ZefCableDefinition numberedCableWithPE(bool wireSections)
{
    ZefCableDefinition def;
    ZefEntry head = record(997008, {L"T", L"1", L"", L"3", L"0"});
    def.addEntry(head);
    ZefEntry sections = record(997040, {L"T", L"1", L"1.5", L"2.5", L"0", L"0", L"0", L"6", L""});
    def.addEntry(sections);
    const std::vector<std::pair<std::wstring, std::wstring>> wires = {{L"PE", L"1"}, {L"1", L"0"}, {L"2", L"0"}};
    for (const auto& [name, attributes] : wires) {
        ZefEntry wire = record(997009, {name, attributes});
        def.addEntry(wire);
        if (wireSections) {
            ZefEntry section = record(997025, {L"0.75", L"", L"0"});
            def.addEntry(section);
        }
    }
    return def;
}

AfInterfaceSmartPtr<IPartsManagement> partsManagement()
{
    return AfInterfaceSmartPtr<IPartsManagement>(L"PartsManagement", L"test", 1);
}

zefcableartnumformat format(int first, wchar_t sep2, int second, wchar_t sep3, int third)
{
    zefcableartnumformat f;
    f.firstPart = first;
    f.secondSeparator = sep2;
    f.secondPart = second;
    f.thirdSeparator = sep3;
    f.thirdPart = third;
    return f;
}

// A named cable (kind 3) with an outer shield: a shield wire S1 and a protective earth in
// bundle 1, a wire of the second potential kind L1 in no bundle; cross-sections 1.5 and 2.5
// (code 2); S1 has 2.5 and L1 1.5 of its own.
CatalogueRecord namedShieldedCable()
{
    CatalogueRecord r = cableRecord("NAMED", 3 | 4, "3");
    r.line("4S1").line("1PE").line("2L1");
    r.line("150;250:2");
    r.byte(0x21).byte(0x01).byte(0x10).byte(0);
    return r;
}

class CableArticles : public PartsTest {
protected:
    // The articles one catalogue import wrote.
    ZefArticlesWritten written;
};

} // namespace

TEST_F(CableArticles, ArticleNumbersByFormatAndCrossSection)
{
    struct Case {
        const char* what;
        bool wireSections;
        zefcableartnumformat format;
        std::vector<std::wstring> numbers;
        std::vector<std::wstring> traces;
    };
    const std::vector<Case> cases = {
        {"one article per cross-section; P for the protective earth",
         false,
         format(1, L'-', 2, L'-', 3),
         {L"T-3P-1.5", L"T-3P-2.5"},
         {}},
        {"every wire with its own cross-section: one article without the section",
         true,
         format(1, L'-', 2, L'-', 3),
         {L"T-3P"},
         {}},
        {"the parts in another order", false, format(3, L'/', 1, L'_', 2), {L"1.5/T_3P", L"2.5/T_3P"}, {}},
        {"an unknown part kind is left out with a trace",
         false,
         format(1, L'-', 0, L'-', 3),
         {L"T-1.5", L"T-2.5"},
         {L"VEMASSERT (0) failed", L"VEMASSERT (0) failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartsDatabase::reset();
        EHostLog::clear();
        ZefCableDefinition def = numberedCableWithPE(c.wireSections);
        EXPECT_TRUE(def.import(partsManagement(), ZefArticleCreateAndUpdate, c.format, EString(), written));
        std::vector<std::wstring> expected = c.numbers;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(partNumbers(), expected);
        std::vector<std::wstring> traces;
        for (const EString& t : EHostLog::textsOf(EHostLogEntry::Kind::Assert))
            traces.push_back(t);
        EXPECT_EQ(traces, c.traces);
    }
}

TEST_F(CableArticles, WiresWithOwnCrossSectionsKeepThem)
{
    ZefCableDefinition def = numberedCableWithPE(true);
    ASSERT_TRUE(def.import(partsManagement(), ZefArticleCreateAndUpdate, typeCountSection(), EString(), written));
    const PartsArticle a = article(L"T-3P");
    ASSERT_EQ(tags(a), (std::vector<std::wstring>{L"400.1.1", L"4.1.4", L"4.1.4", L"4.1.4"}));
    for (std::size_t i = 1; i < a.templates.size(); ++i)
        EXPECT_EQ(texts(a.templates[i].properties)["20030.0"], L"0.75");
    EXPECT_EQ(texts(a.properties)["22032.0"], L"0");
    EXPECT_EQ(texts(a.properties)["22068.0"], L"7") << "code 6 becomes 7";
}

TEST_F(CableArticles, CatalogueCableBecomesArticlesWithTemplates)
{
    CatalogueRecord three = cableRecord("THREE", 3, "1");
    three.line("3X"); // both low attribute bits: potential code 0; no cross-sections at all
    CatalogueRecord numbered = cableRecord("NYM", 1, "2051");
    numbered.line("GNYE").byte(0);
    ASSERT_TRUE(importCables(buildCatalogue({namedShieldedCable(), three, numbered})));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"NAMED-2-1.5", L"NAMED-2-2.5", L"NYM-3P", L"THREE-1"}));

    const PartsArticle a = article(L"NAMED-2-1.5");
    EXPECT_EQ(texts(a.properties), (std::map<std::string, std::wstring>{{"22138.0", L"1"},
                                                                        {"22041.0", L"29"},
                                                                        {"22028.0", L"1"},
                                                                        {"22023.0", L"1"},
                                                                        {"22004.0", L"Description of NAMED"},
                                                                        {"22030.0", L"NAMED"},
                                                                        {"22031.0", L"2"},
                                                                        {"22032.0", L"1.5"},
                                                                        {"22068.0", L"2"}}));
    ASSERT_EQ(tags(a), (std::vector<std::wstring>{L"400.1.1", L"4.1.4", L"4.1.4", L"4.1.4", L"4.1.4"}));
    typedef std::map<std::string, std::wstring> Props;
    EXPECT_TRUE(a.templates[0].properties.isEmpty());
    // The shield of bundle 1 points to the outer shield; the article's cross-section replaces
    // the wire's own.
    EXPECT_EQ(
        texts(a.templates[1].properties),
        (Props{{"21000.1", L"S1"}, {"21002.1", L"SH"}, {"21002.2", L"1"}, {"20030.0", L"1.5"}, {"20027.0", L"7"}}));
    // The protective earth of bundle 1 points to the bundle's shield and gets the article's
    // cross-section.
    EXPECT_EQ(
        texts(a.templates[2].properties),
        (Props{{"21000.1", L"PE"}, {"21002.1", L"S1"}, {"21002.2", L"1"}, {"20030.0", L"1.5"}, {"20027.0", L"3"}}));
    // A wire in no bundle points to the outer shield.
    EXPECT_EQ(texts(a.templates[3].properties),
              (Props{{"21000.1", L"L1"}, {"21002.1", L"SH"}, {"20030.0", L"1.5"}, {"20027.0", L"2"}}));
    EXPECT_EQ(texts(a.templates[4].properties), (Props{{"21000.1", L"SH"}, {"20027.0", L"7"}}));
    EXPECT_EQ(texts(article(L"NAMED-2-2.5").templates[2].properties)["20030.0"], L"2.5");

    const PartsArticle t = article(L"THREE-1");
    EXPECT_EQ(texts(t.properties)["22032.0"], L"0") << "the cross-section 0.0 is written too";
    ASSERT_EQ(t.templates.size(), 2u);
    EXPECT_EQ(texts(t.templates[1].properties), (Props{{"21000.1", L"X"}, {"20027.0", L"0"}}));

    const PartsArticle n = article(L"NYM-3P");
    EXPECT_EQ(texts(n.templates[1].properties), (Props{{"21000.1", L"GNYE"}, {"20027.0", L"3"}}));
    EXPECT_EQ(texts(n.templates[2].properties), (Props{{"21000.1", L"1"}, {"20027.0", L"0"}}));
}

TEST_F(CableArticles, OuterShieldedCableWithoutWires)
{
    CatalogueRecord bare = cableRecord("BARE", 4, "5"); // no wire kind: no wires
    bare.byte(0);
    ASSERT_TRUE(importCables(buildCatalogue({bare})));
    const PartsArticle a = article(L"BARE-5");
    ASSERT_EQ(tags(a), (std::vector<std::wstring>{L"400.1.1", L"4.1.4"}));
    EXPECT_EQ(texts(a.templates[1].properties),
              (std::map<std::string, std::wstring>{{"21000.1", L"SH"}, {"20027.0", L"7"}}));
}

TEST_F(CableArticles, ACableOfTheLargestWireCountKeepsEveryWire)
{
    // A wire count holds eleven bits: 2047 numbered wires, and a second size of the type with
    // a protective earth and three wires.
    CatalogueRecord numbered = cableRecord("N", 1, "2047,2051");
    numbered.line("GNYE").byte(0);
    ASSERT_TRUE(importCables(buildCatalogue({numbered})));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"N-2047", L"N-3P"}));
    const PartsArticle a = article(L"N-2047");
    ASSERT_EQ(a.templates.size(), 2048u) << "the cable and each wire";
    EXPECT_EQ(a.templates[1].properties.getStringProperty(EPropDescr(21000, 1)), L"1");
    EXPECT_EQ(a.templates[2047].properties.getStringProperty(EPropDescr(21000, 1)), L"2047");
    EXPECT_EQ(article(L"N-3P").templates.size(), 4u) << "the cable, the protective earth and two wires";
}

TEST_F(CableArticles, ModesOnMissingAndExistingArticles)
{
    CatalogueRecord numbered = cableRecord("NYM", 1, "2051");
    numbered.line("GNYE").byte(0);
    const std::string catalogue = buildCatalogue({numbered});
    const std::vector<std::string> created = {"createArticle", "addTemplate", "addTemplate", "addTemplate",
                                              "addTemplate"};
    const std::vector<std::string> updated = {"updateArticle", "addTemplate", "addTemplate", "addTemplate",
                                              "addTemplate"};
    const std::vector<ModeCase> cases = {
        {"create: a missing article is made", ZefArticleCreateOnly, false, created, 4},
        {"create: an existing article is left alone", ZefArticleCreateOnly, true, {}, 4},
        {"update: a missing article is not made", ZefArticleUpdateOnly, false, {}, -1},
        {"update: an existing article is updated, its templates written anew", ZefArticleUpdateOnly, true, updated, 4},
        {"create-update: a missing article is made", ZefArticleCreateAndUpdate, false, created, 4},
        {"create-update: an existing article is updated", ZefArticleCreateAndUpdate, true, updated, 4},
        {"any other mode is create-update", static_cast<ZefArticleImportMode>(7), true, updated, 4},
    };
    for (const ModeCase& c : cases)
        checkModeCase(c, L"NYM-3P", [&](ZefArticleImportMode mode) { return importCables(catalogue, mode); });
}

TEST_F(CableArticles, UpdateWritesTypeCountSectionAndCodeOnly)
{
    // An article without a kind (an article of another kind is never updated): the update
    // writes no kind either.
    AfInterfaceSmartPtr<IPartsManagement> parts = partsManagement();
    EPropertyList before;
    before.setProperty(EPropDescr(22004, 0), EPropertyValue(EMultiLangString(L"kept description")));
    before.setStringProperty(EPropDescr(22030, 0), L"old type");
    ASSERT_TRUE(parts->createArticle(L"NYM-3P", L"1", before));
    CatalogueRecord numbered = cableRecord("NYM", 1, "2051");
    numbered.line("GNYE").byte(0);
    ASSERT_TRUE(importCables(buildCatalogue({numbered}), ZefArticleUpdateOnly));
    EXPECT_EQ(texts(article(L"NYM-3P").properties),
              (std::map<std::string, std::wstring>{{"22004.0", L"kept description"},
                                                   {"22030.0", L"NYM"},
                                                   {"22031.0", L"3"},
                                                   {"22032.0", L"0"},
                                                   {"22068.0", L"0"}}));
}

TEST_F(CableArticles, ReimportsAddNoDuplicateTemplates)
{
    const std::string catalogue = buildCatalogue({namedShieldedCable()});
    ASSERT_TRUE(importCables(catalogue));
    const PartsArticle first = article(L"NAMED-2-1.5");
    // A second import (new definitions) in update mode replaces the templates.
    ASSERT_TRUE(importCables(catalogue, ZefArticleUpdateOnly));
    const PartsArticle second = article(L"NAMED-2-1.5");
    EXPECT_EQ(second.templates.size(), first.templates.size());
    EXPECT_EQ(tags(second), tags(first));
    // The same definition object imported twice writes nothing the second time.
    ZefCableDefinition def = numberedCableWithPE(false);
    ASSERT_TRUE(def.import(partsManagement(), ZefArticleCreateAndUpdate, typeCountSection(), EString(), written));
    PartsDatabase::resetCounts();
    EXPECT_TRUE(def.import(partsManagement(), ZefArticleCreateAndUpdate, typeCountSection(), EString(), written));
    EXPECT_TRUE(PartsDatabase::calls().empty());
    // Without a parts management a definition writes nothing and says so.
    ZefCableDefinition other = numberedCableWithPE(false);
    EXPECT_FALSE(other.import(AfInterfaceSmartPtr<IPartsManagement>(), ZefArticleCreateAndUpdate, typeCountSection(),
                              EString(), written));
    EXPECT_FALSE(other.isImported());
}
