// Plug definitions become articles of the parts management with one template for the plug and
// one per pin; a plug function gets the same templates.

#include "PartsTestSupport.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "symbols/ZefArticlesWritten.h"
#include "symbols/ZefPlugDefinition.h"

#include <objhandles/Q7Store.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/IPartsManagement.h>

using namespace partstest;

namespace {

// These tests turn plug definitions into articles and function templates and compare what was
// stored. Some write catalogue bytes to a file, run them through the import interface and read the
// parts database. The last two drive a plug definition directly, adding one 997015 record and then
// a 997016 record per pin. Every test starts from an empty parts database, so part numbers can
// recur between tests.
typedef std::map<std::string, std::wstring> Props;

// The member is for tests that call import on a definition themselves; importPlugs does not use
// it.
class PlugArticles : public PartsTest {
protected:
    // The articles one catalogue import wrote.
    ZefArticlesWritten written;
};

std::vector<std::wstring> pinNames(const PartsArticle& a)
{
    std::vector<std::wstring> out;
    // Template 0 belongs to the plug itself and carries no pin name, so reading starts at 1. An
    // article without templates gives an empty list.
    for (std::size_t i = 1; i < a.templates.size(); ++i)
        out.push_back(texts(a.templates[i].properties)["20030.0"]);
    return out;
}

} // namespace

TEST_F(PlugArticles, PlugBecomesArticleWithPinTemplates)
{
    // Pins written 3, PE1, 1 and to be sorted; a pin holding U+00CF twice; "Pe" is an ordinary pin.
    const std::string cf = "\xCF";
    ASSERT_TRUE(importPlugs(buildCatalogue(
        {plugRecord("X1", "3", "0", {"3", "PE1", "1"}), plugRecord("X2", "2", "1", {cf + "A" + cf, "Pe"})})));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"X1", L"X2"}));

    const PartsArticle x1 = article(L"X1");
    EXPECT_EQ(x1.variant, L"1");
    // The whole map is compared, so an additional property fails the test as surely as a missing
    // one.
    EXPECT_EQ(texts(x1.properties), (Props{{"22023.0", L"1"},
                                           {"22138.0", L"1"},
                                           {"22041.0", L"4"},
                                           {"22028.0", L"1"},
                                           {"22004.0", L"Plug X1"},
                                           {"22035.0", L"3"}}));
    // Pins 1 and 3 get the ordinary tag and PE1 the protective one, in the sorted order of the
    // names.
    EXPECT_EQ(tags(x1), (std::vector<std::wstring>{L"103.1.1", L"101.2.1", L"101.2.1", L"101.2.2"}));
    EXPECT_EQ(pinNames(x1), (std::vector<std::wstring>{L"1", L"3", L"PE1"}));
    EXPECT_TRUE(x1.templates[0].properties.isEmpty());

    const PartsArticle x2 = article(L"X2");
    // Each U+00CF is read as PE, so CF A CF becomes PEAPE and gets the protective tag. The match
    // is case-sensitive: "Pe" stays ordinary.
    EXPECT_EQ(tags(x2), (std::vector<std::wstring>{L"103.1.1", L"101.2.2", L"101.2.1"}));
    EXPECT_EQ(pinNames(x2), (std::vector<std::wstring>{L"PEAPE", L"Pe"}));
}

TEST_F(PlugArticles, APinCountBeyondTheFileReadsWhatIsThere)
{
    // The last record says 30000 pins and holds two: the pins end at the end of the file.
    ASSERT_TRUE(importPlugs(buildCatalogue({plugRecord("BIG", "30000", "1", {"1", "2"})})));
    const PartsArticle big = article(L"BIG");
    // The property keeps the count as the record states it, 30000, while the templates follow the
    // two pins actually read.
    EXPECT_EQ(texts(big.properties)["22035.0"], L"30000");
    EXPECT_EQ(pinNames(big), (std::vector<std::wstring>{L"1", L"2"}));
}

TEST_F(PlugArticles, ModesOnMissingAndExistingArticles)
{
    const std::string catalogue = buildCatalogue({plugRecord("X1", "2", "1", {"1", "2"})});
    // One call for the plug and one for each of its two pins. The article test that precedes them
    // is checked by checkModeCase and so is not listed here.
    const std::vector<std::string> templates = {"addTemplate", "addTemplate", "addTemplate"};
    std::vector<std::string> created = templates;
    created.insert(created.begin(), "createArticle");
    // A plug article has no update: an existing one gets its templates again.
    const std::vector<ModeCase> cases = {
        {"create: a missing article is made", ZefArticleCreateOnly, false, created, 3},
        {"create: an existing article is left alone", ZefArticleCreateOnly, true, {}, 3},
        {"update: a missing article is not made", ZefArticleUpdateOnly, false, {}, -1},
        {"update: an existing article gets its templates anew", ZefArticleUpdateOnly, true, templates, 3},
        {"create-update: an existing article gets its templates anew", ZefArticleCreateAndUpdate, true, templates, 3},
        {"any other mode is create-update", static_cast<ZefArticleImportMode>(-1), false, created, 3},
    };
    // Each case empties the database first, so their order does not matter. Where the article is
    // to exist, the same catalogue is imported once beforehand, and the count of 3 afterwards
    // shows that templates were replaced, not appended.
    for (const ModeCase& c : cases)
        checkModeCase(c, L"X1", [&](ZefArticleImportMode mode) { return importPlugs(catalogue, mode); });
}

TEST_F(PlugArticles, PlugWithoutPinsGetsAnArticleWithoutTemplates)
{
    ASSERT_TRUE(importPlugs(buildCatalogue({plugRecord("EMPTY", "0", "1", {})})));
    // Without pins even the plug's own template is left out, though the article itself is created.
    EXPECT_TRUE(article(L"EMPTY").templates.empty());
    EXPECT_EQ(countCalls("addTemplate"), 0);
}

TEST_F(PlugArticles, SameDefinitionTwiceAndWithoutPartsManagement)
{
    ZefPlugDefinition def;
    ZefEntry head = record(997015, {L"X5", L"", L"1"});
    ASSERT_TRUE(def.addEntry(head));
    ZefEntry pin = record(997016, {L"PE"});
    ASSERT_TRUE(def.addEntry(pin));

    // A null interface makes the import fail without marking the definition as imported; otherwise
    // the import below would write nothing.
    EXPECT_FALSE(def.import(AfInterfaceSmartPtr<IPartsManagement>(), ZefArticleCreateAndUpdate, EString(), written));
    EXPECT_TRUE(PartsDatabase::articles().empty());

    AfInterfaceSmartPtr<IPartsManagement> parts(L"PartsManagement", L"test", 1);
    EXPECT_TRUE(def.import(parts, ZefArticleCreateAndUpdate, EString(), written));
    EXPECT_EQ(tags(article(L"X5")), (std::vector<std::wstring>{L"103.1.1", L"101.2.2"}));
    // Drops the calls of the first import, so that the list checked below holds only those of the
    // second.
    PartsDatabase::resetCounts();
    // The repeat still reports success, and with no calls recorded it does not even ask whether
    // the article exists.
    EXPECT_TRUE(def.import(parts, ZefArticleCreateAndUpdate, EString(), written));
    EXPECT_TRUE(PartsDatabase::calls().empty()) << "an imported definition writes nothing again";
}

TEST_F(PlugArticles, PlugFunctionGetsTheTemplates)
{
    const DbDatabaseId db = Q7Store::instance().createDatabase("project", L"P", L"p.q7p");
    // Set before the templates are made, because each of them must carry this index. TearDown puts
    // it back to 0 for the next test.
    ProjectImport::s_fctDefLibraryIndex = 2;
    ZefPlugDefinition def;
    ZefEntry head = record(997015, {L"X1", L"", L"2"});
    def.addEntry(head);
    for (const wchar_t* name : {L"1", L"PE"}) {
        ZefEntry pin = record(997016, {name});
        def.addEntry(pin);
    }
    DMFunctionHandle plug = DMFunction::create(db, false, 2147483647);
    def.addTemplatesToFunction(plug);
    const std::vector<DMFunctionTemplate> templates = plug.getTemplates();
    // An ASSERT, since the lines below index up to 2: the plug's template, then one for each pin.
    ASSERT_EQ(templates.size(), 3u);
    EXPECT_EQ(templates[0].getFctDefTag().getAsString(), L"103.1.1");
    EXPECT_TRUE(templates[0].getProperties().isEmpty());
    EXPECT_EQ(templates[1].getFctDefTag().getAsString(), L"101.2.1");
    EXPECT_EQ(templates[1].getPropertyText(EPropDescr(20030, 0)), L"1");
    EXPECT_EQ(templates[2].getFctDefTag().getAsString(), L"101.2.2");
    EXPECT_EQ(templates[2].getPropertyText(EPropDescr(20030, 0)), L"PE");
    for (const DMFunctionTemplate& t : templates)
        EXPECT_EQ(t.getLibraryIndex(), 2);

    // A plug without pins gives its function no templates.
    ZefPlugDefinition empty;
    DMFunctionHandle other = DMFunction::create(db, false, 2147483647);
    // This definition never received a record, and the function gets no template for the plug
    // either.
    empty.addTemplatesToFunction(other);
    EXPECT_EQ(other.getTemplateCount(), 0);
}
