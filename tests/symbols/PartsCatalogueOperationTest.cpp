// The cable and plug operations of the import interface: what they answer and report when
// something they need is missing, an empty catalogue, a host failure while articles are
// written, and their progress.

#include "HostReset.h"
#include "PartsTestSupport.h"

#include "TestFolder.h"

#include <services/HostServices.h>
#include <sysio/EFile.h>
#include <taskmeter/EProgress.h>

#include <filesystem>

using namespace partstest;

namespace {

class CatalogueOperations : public PartsTest {
protected:
    bool runOperation(bool cable, const std::string& bytes) { return cable ? importCables(bytes) : importPlugs(bytes); }
};

std::string oneCable()
{
    CatalogueRecord r = cableRecord("NYM", 1, "3");
    r.byte(0);
    return buildCatalogue({r});
}

std::string onePlug() { return buildCatalogue({plugRecord("X1", "1", "1", {"1"})}); }

} // namespace

// A catalogue that is there but cannot be read is told with its reason: a folder in its place
// (before: "could not be read." without a reason), a read error in the middle (before: the same).
TEST_F(CatalogueOperations, MissingPartsManagementLanguageToolOrFileAnswersFalse)
{
    const std::string folder = (folderOfThisTest("catalogue_operations") / "CATALOG.KLB").string();
    std::filesystem::create_directories(folder);
    struct Case {
        const char* what;
        const wchar_t* unavailable; // interface switched off before the import interface is made
        std::string file;           // the catalogue file given; empty: a good catalogue written
        int readsBeforeFailure;     // -1: no read error
        std::string message;        // the start of the one message, then a part of it
        std::string part;
    };
    const std::vector<Case> cases = {
        {"no parts management", L"PartsManagement", "", -1, "The host's parts management is not available", ""},
        {"no language tool", L"V5LanguageTool", "", -1, "The host's language tool is not available", ""},
        {"no catalogue file", nullptr, "/no/such/folder/CATALOG.KLB", -1, "The file ", "does not exist"},
        {"a folder in the catalogue's place", nullptr, folder, -1, "The file " + folder,
         " cannot be read: it is a folder."},
        // The record's first text line, after the header, one index entry and the record length.
        {"a read error in the middle", nullptr, "", 0, "The file ", " cannot be read: read error at byte 88."},
    };
    for (bool cable : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (cable ? " (cables)" : " (plugs)"));
            AfInterfaceManager::getInstance()->makeAllAvailable();
            if (c.unavailable)
                AfInterfaceManager::getInstance()->setAvailable(c.unavailable, false);
            createImport();
            PartsDatabase::reset();
            forgetMessages();
            const long conversions = V5LanguageToolState::getConvertLineCount();
            bool answer = true;
            EFile::injectReadFailureAfter(c.readsBeforeFailure);
            if (!c.file.empty()) {
                zefimportplugdata plugs;
                zefimportcabledata cables;
                cables.catalogueFile = plugs.catalogueFile = EString::fromUtf8(c.file);
                answer = cable ? m_import->importCableDefinitions(cables) : m_import->importPlugDefinitions(plugs);
            } else {
                answer = runOperation(cable, cable ? oneCable() : onePlug());
            }
            EFile::injectReadFailureAfter(-1);
            EXPECT_FALSE(answer);
            EXPECT_EQ(m_import->getResultSeverity(), 4);
            ASSERT_EQ(messages().size(), 1u);
            const std::string message = messages()[0].toUtf8();
            EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
            EXPECT_NE(message.find(c.part), std::string::npos) << message;
            EXPECT_EQ(V5LanguageToolState::getConvertLineCount(), conversions) << "nothing is read";
            EXPECT_TRUE(PartsDatabase::articles().empty());
        }
    }
}

TEST_F(CatalogueOperations, EmptyCatalogueAnswersTrue)
{
    for (bool cable : {true, false}) {
        SCOPED_TRACE(cable ? "cables" : "plugs");
        EProgress progress;
        const std::string empty = buildCatalogue({}, -1);
        const bool answer = cable ? importCables(empty, ZefArticleCreateAndUpdate, typeCountSection(), &progress)
                                  : importPlugs(empty, ZefArticleCreateAndUpdate, &progress);
        EXPECT_TRUE(answer);
        EXPECT_EQ(m_import->getResultSeverity(), 99);
        ASSERT_EQ(progress.getParts().size(), 2u);
        EXPECT_EQ(progress.getParts()[1].neededSteps, 0);
        EXPECT_EQ(progress.getDepth(), 0) << "every part is ended";
    }
}

// A file that is no catalogue (any file reads as a catalogue of no definitions) is no import:
// the operation answers false and names the file, and no article is written. A catalogue whose
// entries are all free has no definitions, and that is an import.
TEST_F(CatalogueOperations, FileThatIsNoCatalogueAnswersFalse)
{
    CatalogueRecord freeCable = cableRecord("FREE", 1, "3");
    freeCable.byte(0);
    freeCable.inUse = false;
    CatalogueRecord freePlug = plugRecord("FREE", "1", "1", {"1"});
    freePlug.inUse = false;
    CatalogueRecord brokenCable = cableRecord("CUT", 3, "2"); // the wire strings are missing
    std::string longIndex = oneCable();
    longIndex[8] = 100; // 101 entries of 6 bytes: more than the file holds
    const struct {
        const char* what;
        std::string cables;
        std::string plugs;
        bool isCatalogue;
        bool namesCableEntry = false; // a cable entry whose wires the file cuts short is named first
    } cases[] = {
        {"a text", "A list of our cables\r\nNYM 3x1.5\r\n", "Plugs\r\n", false},
        {"shorter than the header", std::string(79, '\1'), std::string(79, '\1'), false},
        {"a count of entries below 0", buildCatalogue({}, -2000), buildCatalogue({}, -2000), false},
        {"an index longer than the file", longIndex, longIndex, false},
        {"entries in use that give no definition", buildCatalogue({brokenCable}),
         buildCatalogue({CatalogueRecord().line("X1")}), false, true},
        {"free entries only", buildCatalogue({freeCable}), buildCatalogue({freePlug}), true},
    };
    for (bool cable : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (cable ? " (cables)" : " (plugs)"));
            PartsDatabase::reset();
            forgetMessages();
            const bool answer = runOperation(cable, cable ? c.cables : c.plugs);
            EXPECT_EQ(answer, c.isCatalogue);
            EXPECT_TRUE(PartsDatabase::articles().empty());
            if (c.isCatalogue) {
                EXPECT_EQ(m_import->getResultSeverity(), 99);
                EXPECT_TRUE(messages().empty());
            } else {
                EXPECT_EQ(m_import->getResultSeverity(), 4);
                const bool namesEntry = cable && c.namesCableEntry;
                ASSERT_EQ(messages().size(), namesEntry ? 2u : 1u);
                if (namesEntry) {
                    EXPECT_NE(messages()[0].toUtf8().find("entry 1"), std::string::npos) << messages()[0].toUtf8();
                }
                EXPECT_EQ(messages().back().toUtf8(),
                          EFileName(EString::fromUtf8(m_path)).getFileName(true).toUtf8() +
                              " is no catalogue of the old generation (its header, index or records do not fit); "
                              "nothing was imported from it.");
            }
        }
    }
}

TEST_F(CatalogueOperations, ProgressPartsNameTheCatalogue)
{
    EProgress progress;
    CatalogueRecord a = cableRecord("A", 1, "2,3");
    a.byte(0);
    ASSERT_TRUE(importCables(buildCatalogue({a}), ZefArticleCreateAndUpdate, typeCountSection(), &progress));
    const std::string fileName = EFileName(EString::fromUtf8(m_path)).getFileName(true).toUtf8();
    ASSERT_EQ(progress.getParts().size(), 2u);
    EXPECT_EQ(progress.getParts()[0].title.toUtf8(), "Reading " + fileName);
    EXPECT_EQ(progress.getParts()[1].title.toUtf8(), "Importing " + fileName);
    EXPECT_EQ(progress.getParts()[1].neededSteps, 2) << "one step per definition";
    EXPECT_EQ(progress.getParts()[1].steps, 2);
    EXPECT_EQ(progress.getDepth(), 0);
}

TEST_F(CatalogueOperations, HostFailureWhileWritingEndsTheImport)
{
    CatalogueRecord first = cableRecord("FIRST", 1, "2");
    first.byte(0);
    CatalogueRecord second = cableRecord("SECOND", 1, "2");
    second.byte(0);
    // The second article cannot be made: the host throws.
    Q7Faults::arm("create:PartsArticle", Q7FaultAction::Throw, 1);
    EProgress progress;
    EXPECT_FALSE(
        importCables(buildCatalogue({first, second}), ZefArticleCreateAndUpdate, typeCountSection(), &progress));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"FIRST-2"})) << "what was written before stays";
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Shown).size(), 1u) << "the host's exception is shown";
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().toUtf8(),
              "The import of " + EFileName(EString::fromUtf8(m_path)).getFileName(true).toUtf8() + " failed.");
    EXPECT_EQ(progress.getDepth(), 0);

    // A failure after the article was made takes back that definition's article: its
    // transaction is not committed.
    PartsDatabase::reset();
    Q7Faults::reset();
    Q7Faults::arm("property:22030", Q7FaultAction::Throw, 1); // the type of the second article
    EXPECT_FALSE(importCables(buildCatalogue({first, second})));
    EXPECT_EQ(partNumbers(), (std::vector<std::wstring>{L"FIRST-2"}));
}
