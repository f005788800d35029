// Function templates of an imported project: project articles named by a contactor definition
// of the project take its templates (one per device its contacts form), the terminal templates
// of a terminal strip are numbered after the terminals of its name (pass [2]), and articles take
// the templates of the function recorded for them (pass [20]).
#include "FinishTestSupport.h"

#include "frame/ZefLanguageMap.h"
#include "project/ProjectImport.h"

#include <projmodel/ArticleHandle.h>

using namespace zeffinish;

namespace {

class FinishTemplatePasses : public FinishTestBase {
protected:
    void SetUp() override
    {
        FinishTestBase::SetUp();
        ZefLanguageMap::initFunctionDefMapping(L"COMMON");
    }
    void TearDown() override
    {
        ProjectImport::s_fctDefLibraryIndex = 0;
        FinishTestBase::TearDown();
    }

    void feedProject(const Records& records)
    {
        for (const auto& r : records) {
            ZefEntry e = record(r.first, r.second);
            ASSERT_TRUE(m_project->addEntry(e)) << r.first;
        }
    }

    // Tag and designations (property 21000 in index order, joined by "|") of each template.
    static std::vector<std::wstring> describe(const std::vector<DMFunctionTemplate>& templates)
    {
        std::vector<std::wstring> out;
        for (const DMFunctionTemplate& t : templates) {
            std::wstring text = t.getFctDefTag().getAsString();
            for (unsigned short i = 1; !t.getPropertyText(EPropDescr(21000, i)).isEmpty(); ++i)
                text += (i == 1 ? L" " : L"|") + std::wstring(t.getPropertyText(EPropDescr(21000, i)));
            out.push_back(text);
        }
        return out;
    }

    // Designations (property 20030) of a function's templates.
    static std::vector<std::wstring> numbers(const DMFunctionHandle& f)
    {
        std::vector<std::wstring> out;
        for (const DMFunctionTemplate& t : f.getTemplates())
            out.push_back(t.getPropertyText(EPropDescr(20030, 0)));
        return out;
    }

    // A terminal of the strip's name with a designation, its alternative text and its tag.
    DMFunctionHandle terminal(const EPropertyList& name, const wchar_t* designation, const wchar_t* alternative,
                              const DMFctDefTag& tag, int level = 0)
    {
        DMFunctionHandle t = function(name, false);
        t.setFctDefTag(tag);
        t.setProperty(EPropDescr(20030, 0), EString(designation));
        if (*alternative)
            t.setProperty(EPropDescr(20809, 0), EString(alternative));
        if (level)
            t.setProperty(EPropDescr(20034, 0), EPropertyValue(level));
        return t;
    }
};

} // namespace

// The project's contactor definition of a part number gives the project article of that part
// number its templates: a device of two or three contacts one template, any other contact one
// of its own; the project's function-definition library goes with each.
TEST_F(FinishTemplatePasses, ProjectArticlesOfContactorsTakeTheirTemplates)
{
    feedProject({{997036, {L"K-REL", L"Relay", L"1", L"", L"", L"<>"}},
                 {997037, {L"2", L"10", L"1", L"A1", L"A2"}},
                 {997037, {L"3", L"31", L"15", L"14"}},
                 {997037, {L"4", L"30", L"14", L"11", L"12"}},
                 {997037, {L"5", L"1", L"11", L"21"}},
                 {997037, {L"6", L"2", L"12", L"22"}},
                 {997037, {L"7", L"3", L"13", L"24"}},
                 {997036, {L"K-NONE", L"Special", L"1", L"", L"", L"<>"}},
                 {997037, {L"2", L"10", L"99", L"A1", L"A2"}}});
    importProjectHeader({});
    ProjectImport::s_fctDefLibraryIndex = 3;

    ArticleHandle relay;
    m_project->getArticle(L"K-REL", L"1", relay);
    ASSERT_TRUE(relay.isValid());
    EXPECT_EQ(describe(relay.getTemplates()),
              (std::vector<std::wstring>{L"100.1.2 A1|A2", L"203.1.1 11|12|14", L"203.1.1 21|22|24"}));
    for (const DMFunctionTemplate& t : relay.getTemplates())
        EXPECT_EQ(t.getLibraryIndex(), 3);
    EXPECT_EQ(relay.getPropertyText(EPropDescr(22001, 0)), L"K-REL");

    // The same pair again is the same article, not a second set of templates.
    ArticleHandle again;
    m_project->getArticle(L"K-REL", L"1", again);
    EXPECT_TRUE(again == relay);
    EXPECT_EQ(again.getTemplateCount(), 3);

    // A definition whose contacts give no template, and a part number without definition.
    for (const wchar_t* partNumber : {L"K-NONE", L"OTHER"}) {
        ArticleHandle article;
        m_project->getArticle(partNumber, L"1", article);
        ASSERT_TRUE(article.isValid());
        EXPECT_EQ(article.getTemplateCount(), 0) << EString(partNumber).toUtf8();
    }
    std::vector<DMFunctionTemplate> templates;
    EXPECT_FALSE(m_project->buildContactorTemplates(L"K-NONE", templates));
    EXPECT_TRUE(m_project->buildContactorTemplates(L"K-REL", templates));
    EXPECT_EQ(templates.size(), 3u);
}

// Pass [2]: the templates of a terminal strip take, position by position, the terminals of the
// strip's name in the order of their numbers; a number that no terminal has is written into
// its position; numbers beyond the last terminal follow it.
TEST_F(FinishTemplatePasses, StripTemplatesAreNumberedAfterTheTerminalsOfTheirName)
{
    const DMFctDefTag* stripTag = ZefLanguageMap::getMappedFunctionDef(-91);
    const DMFctDefTag* terminalTag = ZefLanguageMap::getMappedFunctionDef(100);
    ASSERT_NE(stripTag, nullptr);
    ASSERT_NE(terminalTag, nullptr);
    const DMFctDefTag a(102, 1, 25), b(102, 1, 26);
    struct Term {
        const wchar_t* designation;
        const wchar_t* alternative;
        int level;
    };
    struct Case {
        const char* what;
        int templates;
        std::vector<Term> terminals;
        std::vector<std::wstring> numbers;
        std::vector<std::wstring> tags; // of the templates, in order
    };
    const std::wstring t = terminalTag->getAsString();
    const std::wstring ta = a.getAsString(), tb = b.getAsString();
    const std::vector<Case> cases = {
        {"terminals 1 and 3 of four templates",
         4,
         {{L"1", L"", 0}, {L"3", L"", 0}},
         {L"1", L"2", L"3", L"4"},
         {ta, t, tb, t}},
        {"terminals 0 to 3: a fifth template numbered 4",
         4,
         {{L"0", L"", 0}, {L"1", L"", 0}, {L"2", L"", 0}, {L"3", L"", 0}},
         {L"0", L"1", L"2", L"3", L"4"},
         {ta, tb, ta, tb, t}},
        // The numbering after the last terminal runs on to the template count: one more.
        {"5a numbered 5 by its alternative text takes two positions",
         7,
         {{L"5a", L"5", 0}},
         {L"1", L"2", L"3", L"4", L"5a", L"5", L"6", L"7"},
         {t, t, t, t, ta, t, t, t}},
        {"5a on a positive level takes one position",
         7,
         {{L"5a", L"5", 1}},
         {L"1", L"2", L"3", L"4", L"5a", L"6", L"7"},
         {t, t, t, t, ta, t, t}},
        {"5a without alternative text has no number", 3, {{L"5a", L"", 0}}, {L"", L"", L""}, {t, t, t}},
    };
    // One strip per case, each with its own name and terminals; one finishing for all.
    std::vector<DMFunctionHandle> strips;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        const EPropertyList name = nameOf({{20012, L"X" + std::to_wstring(k + 1)}});
        DMFunctionHandle strip = function(name);
        strip.setFctDefTag(*stripTag);
        for (int i = 0; i < c.templates; ++i)
            strip.addTemplate(DMFunctionTemplate(*terminalTag, 0));
        for (std::size_t i = 0; i < c.terminals.size(); ++i)
            terminal(name, c.terminals[i].designation, c.terminals[i].alternative, i % 2 ? b : a, c.terminals[i].level);
        strips.push_back(strip);
    }
    finish();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numbers(strips[k]), c.numbers);
        std::vector<std::wstring> tags;
        for (const DMFunctionTemplate& tmpl : strips[k].getTemplates())
            tags.push_back(tmpl.getFctDefTag().getAsString());
        EXPECT_EQ(tags, c.tags);
    }
}

// Pass [20]: an article recorded for a function takes the function's templates when it has
// none of its own.
TEST_F(FinishTemplatePasses, ArticlesTakeTheTemplatesOfTheirFunction)
{
    importProjectHeader({});
    const auto recorded = [&](const wchar_t* partNumber, int templates) {
        ArticleHandle article;
        m_project->getArticle(partNumber, L"1", article);
        article.setProperty(EPropDescr(22041, 0), EPropertyValue(29));
        DMFunctionHandle f = function(nameOf({{20012, partNumber}}));
        f.setProperty(EPropDescr(20100, 1), EString(partNumber));
        for (int i = 0; i < templates; ++i) {
            DMFunctionTemplate tmpl(DMFctDefTag(100, 1, static_cast<std::int16_t>(i + 1)), 0);
            tmpl.setProperty(EPropDescr(20030, 0), EString::number(static_cast<long long>(i + 1)));
            f.addTemplate(tmpl);
        }
        m_project->storeFunctionArticle(f);
        return std::make_pair(article, f);
    };
    const auto plain = recorded(L"C-2", 2);
    auto own = recorded(L"C-3", 1);
    own.first.addTemplate(DMFunctionTemplate(DMFctDefTag(300, 1, 1), 0));
    // A second function of the same article is not recorded: the first wins.
    DMFunctionHandle second = function(nameOf({{20012, L"C-2b"}}));
    second.setProperty(EPropDescr(20100, 1), EString(L"C-2"));
    second.addTemplate(DMFunctionTemplate(DMFctDefTag(101, 1, 1), 0));
    m_project->storeFunctionArticle(second);

    finish();
    EXPECT_EQ(plain.first.getTemplates(), plain.second.getTemplates());
    EXPECT_EQ(own.first.getTemplateCount(), 1);
    EXPECT_EQ(own.first.getTemplates().front().getFctDefTag(), DMFctDefTag(300, 1, 1));
}
