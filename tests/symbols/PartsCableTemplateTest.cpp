// The function templates of a cable for a cable function or a project article
// (convertIntoTemplates, addTemplatesToFunction).

#include "PartsTestSupport.h"

#include "symbols/ZefCableDefinition.h"

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/IV5LanguageTool.h>

using namespace partstest;

namespace {

typedef std::map<std::string, std::wstring> Props;

class CableTemplates : public PartsTest {
protected:
    // The definitions of a catalogue, read as the project import reads them.
    std::vector<ZefCableDefinition> read(const std::string& bytes)
    {
        IV5LanguageTool* tool =
            dynamic_cast<IV5LanguageTool*>(AfInterfaceManager::getInstance()->createInstance(L"V5LanguageTool"));
        std::list<ZefCableDefinition> list;
        EXPECT_TRUE(ZefCableDefinition::readCableDefinitionFileDirectly(writeCatalogue(bytes), tool, list, L"SCHIRM"));
        tool->release();
        return std::vector<ZefCableDefinition>(list.begin(), list.end());
    }
};

// A coloured cable with shielded bundles and an outer shield: black, shield, brown, shield.
CatalogueRecord colouredBundles()
{
    CatalogueRecord r = cableRecord("LIYCY", 2 | 4 | 8, "4/2");
    r.line("BK").line("Sh1").line("BN").line("Sh2").byte(0);
    return r;
}

} // namespace

TEST_F(CableTemplates, ColouredBundlesPointToTheirShields)
{
    ProjectImport::s_fctDefLibraryIndex = 3;
    const std::vector<ZefCableDefinition> defs = read(buildCatalogue({colouredBundles()}));
    ASSERT_EQ(defs.size(), 1u);
    std::vector<DMFunctionTemplate> templates(2); // what the vector held before is replaced
    defs[0].convertIntoTemplates(templates);
    ASSERT_EQ(templates.size(), 6u);
    std::vector<std::wstring> tagTexts;
    for (const DMFunctionTemplate& t : templates) {
        tagTexts.push_back(t.getFctDefTag().getAsString());
        EXPECT_EQ(t.getLibraryIndex(), 3);
    }
    EXPECT_EQ(tagTexts, (std::vector<std::wstring>{L"400.1.1", L"4.1.4", L"4.1.4", L"4.1.4", L"4.1.4", L"4.1.4"}));
    EXPECT_TRUE(templates[0].getProperties().isEmpty());
    // Each signal wire points to the next shield wire at or after it, each shield wire to the
    // outer shield.
    EXPECT_EQ(texts(templates[1].getProperties()), (Props{{"21000.1", L"BK"}, {"21002.1", L"Sh1"}, {"20027.0", L"0"}}));
    EXPECT_EQ(texts(templates[2].getProperties()),
              (Props{{"21000.1", L"Sh1"}, {"21002.1", L"SCHIRM"}, {"20027.0", L"7"}}));
    EXPECT_EQ(texts(templates[3].getProperties()), (Props{{"21000.1", L"BN"}, {"21002.1", L"Sh2"}, {"20027.0", L"0"}}));
    EXPECT_EQ(texts(templates[4].getProperties()),
              (Props{{"21000.1", L"Sh2"}, {"21002.1", L"SCHIRM"}, {"20027.0", L"7"}}));
    EXPECT_EQ(texts(templates[5].getProperties()), (Props{{"21000.1", L"SCHIRM"}, {"20027.0", L"7"}}));
}

TEST_F(CableTemplates, AddedToAFunctionOrAProjectArticleOnly)
{
    const std::vector<ZefCableDefinition> defs = read(buildCatalogue({colouredBundles()}));
    ASSERT_EQ(defs.size(), 1u);
    std::vector<DMFunctionTemplate> expected;
    defs[0].convertIntoTemplates(expected);

    const DbDatabaseId db = Q7Store::instance().createDatabase("project", L"P", L"p.q7p");
    DMFunctionHandle cable = DMFunction::create(db, false, 2147483647);
    BaseHandle asFunction(cable);
    defs[0].addTemplatesToFunction(asFunction);
    EXPECT_EQ(cable.getTemplates(), expected);

    ArticleHandle projectArticle = DMArticle::create(db, false, 2147483647);
    BaseHandle asArticle(projectArticle);
    defs[0].addTemplatesToFunction(asArticle);
    EXPECT_EQ(projectArticle.getTemplates(), expected);

    BaseHandle other = BaseHandle::create(db, "DMPage");
    defs[0].addTemplatesToFunction(other);
    EXPECT_FALSE(Q7HandleFields(other).hasField("templates"));
    BaseHandle none;
    defs[0].addTemplatesToFunction(none); // an empty handle: nothing happens
}
