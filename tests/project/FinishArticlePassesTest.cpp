// The finishing passes of articles and function definitions: article function definitions
// from the main function a device tag names, the merge of main functions of one name, pair
// cross-references of electrical and fluid-power functions, and the articles of functions that
// cannot carry them.
#include "FinishTestSupport.h"

#include "project/ProjectImport.h"
#include "symbols/V5Artikel.h"

#include <objhandles/Q7HandleFields.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/DMFunctionQuery.h>
#include <services/IPartsManagement.h>
#include <services/PartsDatabase.h>

using namespace zeffinish;

namespace {

class FinishArticlePasses : public FinishTestBase {
protected:
    void SetUp() override
    {
        FinishTestBase::SetUp();
        PartsDatabase::reset();
    }
    void TearDown() override
    {
        PartsDatabase::reset();
        DMDocumentTypeManager::setFctDocTypesToMerge({});
        FinishTestBase::TearDown();
    }

    // An article of the host's parts management with function templates of these definitions,
    // as the contactor operation writes one.
    static void partsArticle(const wchar_t* partNumber, const std::vector<DMFctDefTag>& templates)
    {
        IPartsManagement* parts =
            dynamic_cast<IPartsManagement*>(AfInterfaceManager::getInstance()->createInstance(L"PartsManagement"));
        ASSERT_NE(parts, nullptr);
        ASSERT_TRUE(parts->createArticle(partNumber, L"1", EPropertyList()));
        for (size_t i = 0; i < templates.size(); ++i)
            ASSERT_TRUE(parts->addTemplate(partNumber, L"1", templates[i], EPropertyList(), i == 0));
        parts->release();
    }

    static V5Artikel article(const wchar_t* partNumber, const wchar_t* count = L"1")
    {
        V5Artikel a;
        a.readEntry(record(16, {partNumber, count}));
        return a;
    }
    static EString partAt(const DMFunctionHandle& f, short position)
    {
        return f.getPropertyText(EPropDescr(20100, position));
    }
    static DMFunctionHandle withTag(DMFunctionHandle f, const DMFctDefTag& tag)
    {
        f.setFctDefTag(tag);
        return f;
    }
};

} // namespace

// A function named by a device tag takes the article function definition of its main
// function: the parts management's first article (by part number) holding a template of the
// main function's definition gives a function without a definition its first template, and a
// function with one the article's first template of its own category. Without a main function,
// an article or such a template the function keeps its definition. Either way it is written
// with the project's function-definition library.
TEST_F(FinishArticlePasses, ArticleFunctionDefinitionsComeFromTheMainFunction)
{
    ZefPage& page = schematicPage();
    withTag(function(nameOf({{20012, L"K5"}}), true, &page), DMFctDefTag(101, 1, 1));
    withTag(function(nameOf({{20012, L"K7"}}), true, &page), DMFctDefTag(100, 1, 9));
    // The device's article: a coil and two contacts; an article of a later part number that
    // also holds the contact must not be taken.
    partsArticle(L"A-1", {DMFctDefTag(100, 1, 2), DMFctDefTag(101, 1, 1), DMFctDefTag(101, 2, 3)});
    partsArticle(L"B-1", {DMFctDefTag(300, 1, 1), DMFctDefTag(101, 1, 1)});
    struct Case {
        const char* name;
        const wchar_t* deviceTag;
        DMFctDefTag own;
        DMFctDefTag expected;
    };
    const Case cases[] = {
        {"without a definition: the article's first template", L"-K5", DMFctDefTag(), DMFctDefTag(100, 1, 2)},
        {"of a category the article has", L"-K5", DMFctDefTag(101, 7, 7), DMFctDefTag(101, 1, 1)},
        {"of a category the article lacks", L"-K5", DMFctDefTag(103, 1, 1), DMFctDefTag(103, 1, 1)},
        {"main function of no article", L"-K7", DMFctDefTag(), DMFctDefTag()},
        {"no main function", L"-K6", DMFctDefTag(101, 7, 7), DMFctDefTag(101, 7, 7)},
    };
    std::vector<DMFunctionHandle> named;
    for (const Case& c : cases) {
        named.push_back(withTag(function(nameOf({{20012, L"X"}}), false, &page), c.own));
        m_project->setFunctionDeviceTag(named.back(), c.deviceTag);
    }
    ProjectImport::s_fctDefLibraryIndex = 4;
    finish();
    ProjectImport::s_fctDefLibraryIndex = 0;
    for (size_t i = 0; i < named.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(named[i].getFctDefTag(), cases[i].expected);
        if (cases[i].expected.isValidTag()) {
            EXPECT_EQ(Q7HandleFields(named[i]).getFieldInt("fctDefLibrary"), 4);
        }
    }
    EXPECT_TRUE(m_project->getFunctionDeviceTags().empty());
}

// Without a parts database the function keeps its definition, and asking opens none.
TEST_F(FinishArticlePasses, WithoutAPartsDatabaseArticleFunctionDefinitionsStay)
{
    ZefPage& page = schematicPage();
    withTag(function(nameOf({{20012, L"K5"}}), true, &page), DMFctDefTag(101, 1, 1));
    const DMFunctionHandle named = withTag(function(nameOf({{20012, L"X"}}), false, &page), DMFctDefTag(101, 7, 7));
    m_project->setFunctionDeviceTag(named, L"-K5");
    finish();
    EXPECT_EQ(named.getFctDefTag(), DMFctDefTag(101, 7, 7));
    EXPECT_FALSE(PartsDatabase::isAvailable());
}

// Of the main functions of one name the first that carries articles stays main; the others
// hand it their articles behind its own and stop being main. A name recorded once is left.
TEST_F(FinishArticlePasses, MainFunctionsOfOneNameAreMerged)
{
    ZefPage& page = schematicPage();
    const EPropertyList name = nameOf({{20012, L"K3"}});
    DMFunctionHandle plain = function(name, true, &page);
    DMFunctionHandle withArticles = function(name, true, &page);
    DMFunctionHandle withOne = function(name, true, &page);
    DMFunctionHandle single = function(nameOf({{20012, L"K4"}}), true, &page);
    article(L"P1").storeArticleAt(withArticles, 1, m_project.get());
    article(L"P2").storeArticleAt(withArticles, 2, m_project.get());
    article(L"P3").storeArticleAt(withOne, 1, m_project.get());
    for (DMFunctionHandle* f : {&plain, &withArticles, &withOne, &single}) {
        f->setFctDefTag(DMFctDefTag(101, 1, 1));
        m_project->addMergeCandidate(*f);
    }
    finish();
    EXPECT_TRUE(withArticles.isMainFunction());
    EXPECT_FALSE(plain.isMainFunction());
    EXPECT_FALSE(withOne.isMainFunction());
    EXPECT_TRUE(single.isMainFunction());
    EXPECT_EQ(partAt(withArticles, 1), EString(L"P1"));
    EXPECT_EQ(partAt(withArticles, 2), EString(L"P2"));
    EXPECT_EQ(partAt(withArticles, 3), EString(L"P3"));
    EXPECT_EQ(partAt(withOne, 1), EString());
    EXPECT_TRUE(m_project->getMergeCandidates().empty());
}

// Without articles the first function the host does not call secondary becomes the main one.
TEST_F(FinishArticlePasses, WithoutArticlesTheFirstPrimaryFunctionStaysMain)
{
    ZefPage& page = schematicPage();
    const EPropertyList name = nameOf({{20012, L"K8"}});
    DMFunctionHandle secondary = function(name, true, &page);
    secondary.setSecondaryFunction(true);
    DMFunctionHandle primary = function(name, true, &page);
    for (DMFunctionHandle* f : {&secondary, &primary}) {
        f->setFctDefTag(DMFctDefTag(101, 1, 1));
        m_project->addMergeCandidate(*f);
    }
    finish();
    EXPECT_TRUE(primary.isMainFunction());
    EXPECT_FALSE(secondary.isMainFunction());
}

// The second function of a pair cross-reference with the first one's connection points takes
// the first one's function definition, and project message 5 names the pair; equal
// definitions and other connection points change nothing.
TEST_F(FinishArticlePasses, PairCrossReferencesTakeTheFirstDefinition)
{
    ZefPage& page = schematicPage();
    struct Case {
        const char* name;
        std::vector<std::wstring> secondPoints;
        DMFctDefTag secondTag;
        DMFctDefTag expected;
        int messages;
    };
    const Case cases[] = {
        {"different definition", {L"13", L"14"}, DMFctDefTag(101, 2, 1), DMFctDefTag(101, 1, 1), 1},
        {"same definition", {L"13", L"14"}, DMFctDefTag(101, 1, 1), DMFctDefTag(101, 1, 1), 0},
        {"other connection points", {L"21", L"22"}, DMFctDefTag(101, 2, 1), DMFctDefTag(101, 2, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsgManagementState::clear();
        const EPropertyList name = nameOf({{20012, L"K1"}});
        DMFunctionHandle first = withTag(function(name, true, &page), DMFctDefTag(101, 1, 1));
        first.setConnPointDesignation(0, L"13");
        first.setConnPointDesignation(1, L"14");
        first.setProperty(EPropDescr(20038, 0), EString(L"A"));
        DMFunctionHandle second = withTag(function(name, false, &page), c.secondTag);
        second.setConnPointDesignation(0, EString(c.secondPoints[0]));
        second.setConnPointDesignation(1, EString(c.secondPoints[1]));
        second.setProperty(EPropDescr(20038, 0), EString(L"A"));
        m_project->addPairCrossReferenceFunction(first, 151);
        m_project->addPairCrossReferenceFunction(second, 152);
        finish();
        EXPECT_EQ(second.getFctDefTag(), c.expected);
        const auto messages = projectMessages();
        ASSERT_EQ(messages.size(), static_cast<size_t>(c.messages));
        if (c.messages) {
            EXPECT_EQ(messages[0].first, 5);
            EXPECT_EQ(messages[0].second, L"-K1:13;14");
        }
    }
}

// Fluid-power pairs: every second function whose definition differs takes the first one's,
// its data is initialised from that definition with the value the first one reports, and
// message 5 names the pair by its name.
TEST_F(FinishArticlePasses, FluidPairCrossReferencesTakeTheFirstDefinition)
{
    ZefPage& page = schematicPage();
    const EPropertyList name = nameOf({{20012, L"V1"}});
    DMFunctionHandle first = withTag(function(name, true, &page), DMFctDefTag(6001, 1, 1));
    first.setFctDefValue(7);
    DMFunctionHandle other = withTag(function(name, false, &page), DMFctDefTag(6001, 2, 1));
    DMFunctionHandle same = withTag(function(name, false, &page), DMFctDefTag(6001, 1, 1));
    m_project->addFluidPairCrossReferenceFunction(first, 150);
    m_project->addFluidPairCrossReferenceFunction(other, 153);
    m_project->addFluidPairCrossReferenceFunction(same, 153);
    finish();
    EXPECT_EQ(other.getFctDefTag(), DMFctDefTag(6001, 1, 1));
    EXPECT_EQ(Q7HandleFields(other).getFieldInt("fctDefDataInitialised", -1), 7);
    EXPECT_EQ(Q7HandleFields(same).getFieldInt("fctDefDataInitialised", -1), -1);
    const auto messages = projectMessages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], std::make_pair(5, std::wstring(L"-V1")));
}

// Articles of a function that cannot carry them go to the main function of its name, else to
// a function of a document type the host merges (which becomes main), else they must be found
// on the category-8 functions of the name; otherwise project message 6 names the function, and for
// a function without a name the component that handed the articles over and the articles.
TEST_F(FinishArticlePasses, ArticlesMoveToAFunctionOfTheSameName)
{
    ZefPage& schematic = schematicPage(L"1");
    ZefPage& terminalDiagram = schematicPage(L"2", L"3"); // host page type 9
    DMDocumentTypeManager::setFctDocTypesToMerge({9});
    const DMFunctionHandle main = function(nameOf({{20012, L"A1"}}), true, &schematic);
    const DMFunctionHandle merged = function(nameOf({{20012, L"A2"}}), false, &terminalDiagram);
    for (int i = 0; i < 2; ++i) {
        DMFunctionHandle terminal =
            withTag(function(nameOf({{20012, L"X1"}}), false, &schematic), DMFctDefTag(8, 1, 1));
        terminal.setProperty(EPropDescr(20100, 1), EString(L"T"));
    }
    struct Case {
        const wchar_t* name;
        std::map<int, V5Artikel> articles;
    };
    const Case cases[] = {
        {L"A1", {{0, article(L"P1")}, {1, article(L"P2")}}},
        {L"A2", {{0, article(L"P3")}}},
        {L"X1", {{0, article(L"T", L"2")}}}, // two terminals carry T
        {L"X1", {{0, article(L"T", L"3")}}}, // only two of three are there
        {L"Z9", {{0, article(L"P4")}}},      // no function of that name
        {L"", {{0, article(L"P5")}}},        // no name at all
    };
    std::vector<DMFunctionHandle> holders;
    for (const Case& c : cases) {
        holders.push_back(function(EString(c.name).isEmpty() ? EPropertyList() : nameOf({{20012, c.name}}), false));
        m_project->storeArticles(holders.back(), c.articles, L"the component at P line 7");
    }
    // A cable without a name takes the articles of its cable-layout page in place of its own: no
    // component handed them over.
    const DMFunctionHandle cable = function(EPropertyList(), false);
    m_project->storeArticles(cable, {{0, article(L"P6")}}, L"the component at P line 9");
    m_project->setCableFunctionName(cable, L"W5");
    ZefPageCableData layout;
    layout.m_articles = {{0, article(L"P7")}};
    m_project->setPageCableData(L"W5", layout);
    finish();
    EXPECT_EQ(partAt(main, 1), EString(L"P1"));
    EXPECT_EQ(partAt(main, 2), EString(L"P2"));
    EXPECT_EQ(partAt(merged, 1), EString(L"P3"));
    EXPECT_TRUE(merged.isMainFunction());
    // A function without a name is named by the component that handed its articles over, and
    // the articles; one whose articles no component handed over, by the articles alone (before,
    // an empty slot: "to which  handed the articles").
    std::vector<std::pair<int, std::wstring>> expected = {
        {6, L"-X1"},
        {6, L"-Z9"},
        {6, L"a function without a name, to which the component at P line 7 handed the articles 'P5'"},
        {6, L"a function without a name, which was handed the articles 'P7'"}};
    auto messages = projectMessages();
    std::sort(messages.begin(), messages.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(messages, expected);
    EXPECT_TRUE(m_project->getFunctionArticles().empty());
}
