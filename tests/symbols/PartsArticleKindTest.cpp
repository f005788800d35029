// The parts database keys its articles by part number and variant only: a cable catalogue, plug
// catalogue or contactor file never changes an article of another kind. Each row imports a file
// whose last article is numbered like an article of another kind, in every import mode: the
// operation answers false with one error naming that article, and the parts database the host
// holds stays as it was, also for the file's articles before the clash. An article without a
// kind is written as before.

#include "HostReset.h"
#include "PartsTestSupport.h"

#include <appshell/AfInterfaceManager.h>
#include <services/IPartsManagement.h>

#include <sstream>

using namespace partstest;

namespace {

// What the parts database holds: every article with its properties and templates.
std::string partsDatabaseText()
{
    std::ostringstream out;
    for (const PartsArticle& a : PartsDatabase::articles()) {
        out << EString(a.partNumber).toUtf8() << "/" << EString(a.variant).toUtf8();
        for (const auto& [key, text] : texts(a.properties))
            out << " " << key << "=" << EString(text).toUtf8();
        for (const PartsTemplate& t : a.templates)
            out << " [" << t.tag.getAsString().toUtf8() << "]";
        out << "\n";
    }
    return out.str();
}

std::string contactorFile(const std::vector<std::string>& records)
{
    std::string text = "4001 Contactor definitions\r\n";
    for (const std::string& r : records)
        text += r + "\r\n";
    return text;
}

enum class Import { Cables, Plugs, Contactors };

struct KindCase {
    const char* what;
    Import import;
    std::string file;    // the file's bytes
    std::string message; // the one message
};

class ArticleKinds : public PartsTest {
protected:
    bool run(Import import, const std::string& bytes, ZefArticleImportMode mode)
    {
        switch (import) {
        case Import::Cables:
            return importCables(bytes, mode);
        case Import::Plugs:
            return importPlugs(bytes, mode);
        default: {
            zefimportcontactordata request;
            request.contactorFile = writeCatalogue(bytes);
            request.displayName = request.contactorFile;
            request.databaseId = static_cast<uint32_t>(-2);
            request.symbolLibraryId = -1;
            request.importMode = mode;
            return m_import->importContactorDefinitions(request);
        }
        }
    }

    // A cable NYM-3, the plugs X1 and PL-2 and the contactor K-1 (variant 1), as the imports make them.
    void makeArticlesOfEachKind()
    {
        CatalogueRecord nym = cableRecord("NYM", 1, "3");
        nym.byte(0);
        ASSERT_TRUE(run(Import::Cables, buildCatalogue({nym}), ZefArticleCreateAndUpdate));
        ASSERT_TRUE(run(Import::Plugs,
                        buildCatalogue({plugRecord("X1", "1", "1", {"1"}), plugRecord("PL-2", "2", "1", {"1", "2"})}),
                        ZefArticleCreateAndUpdate));
        ASSERT_TRUE(run(Import::Contactors, contactorFile({"997036 K-1,Contactor,1,B,,<>", "997037 2,10,1,A1,A2"}),
                        ZefArticleCreateAndUpdate));
    }
};

} // namespace

TEST_F(ArticleKinds, NothingOfAFileIsWrittenOverAnArticleOfAnotherKind)
{
    CatalogueRecord fresh = cableRecord("AAA", 1, "1");
    fresh.byte(0);
    CatalogueRecord overPlug = cableRecord("PL", 1, "2");
    overPlug.byte(0);
    CatalogueRecord overContactor = cableRecord("K", 1, "1");
    overContactor.byte(0);
    const std::string file = "the catalogue file";
    const std::vector<KindCase> cases = {
        {"a cable over a plug", Import::Cables, buildCatalogue({fresh, overPlug}),
         "was not imported: the parts database holds the article PL-2 (variant 1) as a plug article, and a cable "
         "catalogue never changes an article of another kind."},
        {"a cable over a contactor", Import::Cables, buildCatalogue({fresh, overContactor}),
         "the article K-1 (variant 1) as a contactor article, and a cable catalogue"},
        {"a plug over a cable", Import::Plugs,
         buildCatalogue({plugRecord("NEWPLUG", "1", "1", {"1"}), plugRecord("NYM-3", "1", "1", {"1"})}),
         "the article NYM-3 (variant 1) as a cable article, and a plug catalogue"},
        {"a plug over a contactor", Import::Plugs, buildCatalogue({plugRecord("K-1", "1", "1", {"1"})}),
         "the article K-1 (variant 1) as a contactor article, and a plug catalogue"},
        {"a contactor over a cable (after a contactor the file changes)", Import::Contactors,
         contactorFile({"997036 K-1,Changed,2,E,,<>", "997037 2,10,1,B1,B2", "997036 NYM-3,Contactor,1,B,,<>",
                        "997037 2,10,1,A1,A2"}),
         "the article NYM-3 (variant 1) as a cable article, and a contactor definition file"},
        {"a contactor over a plug", Import::Contactors,
         contactorFile({"997036 X1,Contactor,1,B,,<>", "997037 2,10,1,A1,A2"}),
         "the article X1 (variant 1) as a plug article, and a contactor definition file"},
    };
    for (const KindCase& c : cases) {
        for (ZefArticleImportMode mode : {ZefArticleCreateOnly, ZefArticleUpdateOnly, ZefArticleCreateAndUpdate}) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
            PartsDatabase::reset();
            makeArticlesOfEachKind();
            const std::string before = partsDatabaseText();
            forgetMessages();
            EXPECT_FALSE(run(c.import, c.file, mode));
            EXPECT_EQ(m_import->getResultSeverity(), 4);
            ASSERT_EQ(messages().size(), 1u);
            EXPECT_NE(messages()[0].toUtf8().find(c.message), std::string::npos) << messages()[0].toUtf8();
            EXPECT_EQ(partsDatabaseText(), before);
        }
    }

    // An article the host holds without a kind (not made by an import) is written as before: a
    // contactor updates it.
    PartsDatabase::reset();
    IPartsManagement* parts =
        dynamic_cast<IPartsManagement*>(AfInterfaceManager::getInstance()->createInstance(L"PartsManagement"));
    ASSERT_NE(parts, nullptr);
    EPropertyList properties;
    properties.setStringProperty(EPropDescr(22025, 0), L"kept by hand");
    ASSERT_TRUE(parts->createArticle(L"K7", L"1", properties));
    parts->release();
    ASSERT_TRUE(run(Import::Contactors, contactorFile({"997036 K7,Contactor,1,B,,<>", "997037 2,10,1,A1,A2"}),
                    ZefArticleCreateAndUpdate));
    PartsArticle a;
    ASSERT_TRUE(PartsDatabase::findArticle(L"K7", L"1", a));
    EXPECT_EQ(texts(a.properties)["22041.0"], L"2");
    EXPECT_EQ(texts(a.properties)["22025.0"], L"kept by hand");
    EXPECT_EQ(texts(a.properties)["22002.0"], L"Contactor");
}
