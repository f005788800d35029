// One project import through the import interface whose symbol-file table names ELEKTRO
// twice (the second slot is emptied and redirected) and DIN_SYM. The user's conversion
// assignment names master libraries for both and exchanges ELEKTRO's symbols for LIB0 by the
// company's table. Checked in the project database: the embedded libraries, and the symbol
// data of symbols placed afterwards on the imported page from each slot.

#include "ImportInterface.h"
#include "SymbolsTestSupport.h"
#include "TestDocument.h"
#include "TestFolder.h"
#include "ZefRecord.h"

#include "document/ZefBaseComponent.h"
#include "frame/ZefEntry.h"
#include "symbols/ZefContactorDefinition.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <corekit/EHostLog.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace symtest;
namespace fs = std::filesystem;

namespace {

// A placed old symbol: its component record, then one symbol reference placed for it.
class PlacedSymbol : public ZefBaseComponent {
public:
    explicit PlacedSymbol(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
    EString getClassName() const override { return L"PlacedSymbol"; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override
    {
        SymbolReferenceHandle hReference = DMSymbolReference::create(ulDatabaseId, false, 2147483647L);
        return createPlacement(hDocument, hReference, 0);
    }
};

class SymbolProjectImport : public SymbolSettingsTest {
protected:
    void SetUp() override
    {
        SymbolSettingsTest::SetUp();
        m_import = importInterfaceByName();
        ASSERT_NE(m_import, nullptr);
        const EString libraries = ELocalPath::toModulePath(fixture("libraries"));
        ESettings::defineSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols", ESettings::TypeString, {},
                                 {libraries});
        ESettings::defineSetting(
            L"USER.V5ZefImport.SymbolConversionAssignment.Entries", ESettings::TypeString, {},
            {L"ELEKTRO;" + libraries + L"\\ELEKTRO_M.q7s;0;BASE0;1", L"DIN_SYM;" + libraries + L"\\DINLIB.q7s;0;;0"});
    }
    void TearDown() override
    {
        if (m_import)
            m_import->release();
        SymbolSettingsTest::TearDown();
    }

    // An old project folder with the demo's catalogues and parameters and the exchange file.
    fs::path makeProject(const std::string& name, const fs::path& exchangeFile)
    {
        const fs::path demo = fs::path(ZEF_SOURCE_DIR) / "examples" / "demo";
        const fs::path dir = fs::path(::testing::TempDir()) / ("symbols_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "old");
        removeAfterThisTest(dir);
        for (const char* file : {"KABEL.KLB", "STECKER.KLS", "projekt.v5s"})
            fs::copy_file(demo / file, dir / "old" / file);
        fs::copy_file(exchangeFile, dir / "old" / "P.ZEF");
        return dir;
    }

    DbDatabaseId importProject(const fs::path& dir)
    {
        zefimportprojectdata request;
        request.sourceFile = ELocalPath::toModulePath((dir / "old" / "P.ZEF").string());
        request.displayName = request.sourceFile;
        request.targetFile = ELocalPath::toModulePath((dir / "new.q7p").string());
        EXPECT_TRUE(m_import->importProject(request));
        return EsDatabaseInterface::getId(request.targetFile);
    }

    IV5ZefImport* m_import = nullptr;
};

TEST_F(SymbolProjectImport, DuplicateSlotAndExchangedSymbolsReachThePlacement)
{
    const fs::path dir = makeProject("dup", fixture("project/P.ZEF"));
    const DbDatabaseId db = importProject(dir);
    ASSERT_NE(db, DB_ID_NONE);

    // ELEKTRO's master library, its exchange library and DIN_SYM's master library, once each.
    nlohmann::json doc = Q7DatabaseFile::toJson(db);
    std::vector<std::string> embedded;
    for (const auto& library : doc["embeddedLibraries"])
        embedded.push_back(library["name"].get<std::string>());
    EXPECT_EQ(embedded, (std::vector<std::string>{"ELEKTRO_M", "LIB0", "DINLIB"}));

    // Place symbols on the imported page as the page import places them.
    PageHandle hPage;
    for (std::uint32_t id : Q7Store::instance().objectIds(db)) {
        hPage = handle_cast<PageHandle>(DMHandleBase(DbObjectId(db, id), 0));
        if (hPage.isValid())
            break;
    }
    ASSERT_TRUE(hPage.isValid());
    // A page document over the host page, as the page import makes one.
    TestDocument page(hPage, L"1", true);
    struct Case {
        const wchar_t* symbolFile;
        const wchar_t* number;
        const wchar_t* angle;
        int library, symbol, variant;
    } cases[] = {
        // Symbol file 1 repeats symbol file 0: ELEKTRO's symbol 10 "PE", variant 1 mapped to 3
        // by the library, exchanged for LIB0's "PE2".
        {L"1", L"10", L"1", 2, 20, 3},
        {L"0", L"10", L"1", 2, 20, 3},
        // LIB0 has symbol 12 under another name than the table gives: not exchanged.
        {L"1", L"11", L"2", 1, 11, 2},
        // From 512 on the redirect of the emptied slot is followed too.
        {L"1", L"600", L"0", 1, 600, 0},
        {L"2", L"5", L"0", 3, 5, 0},
    };
    std::vector<std::uint32_t> before = Q7Store::instance().objectIds(db);
    for (const Case& c : cases) {
        PlacedSymbol symbol(&page);
        ZefEntry entry = record(850, {L"800", L"400", c.symbolFile, L"0", c.number, c.angle});
        ASSERT_TRUE(symbol.addEntry(entry));
        EXPECT_TRUE(symbol.importComponentWithTXN(page.getDmgDocumentHandle(), db));
    }
    doc = Q7DatabaseFile::toJson(db);
    std::vector<nlohmann::json> placed;
    for (const auto& o : doc["objects"])
        if (o["class"] == "DMSymbolReference" && o["id"].get<std::uint32_t>() > before.back())
            placed.push_back(o);
    ASSERT_EQ(placed.size(), std::size(cases));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(placed[i]["library"], cases[i].library);
        EXPECT_EQ(placed[i]["symbol"], cases[i].symbol);
        EXPECT_EQ(placed[i]["variant"], cases[i].variant);
    }
    EXPECT_TRUE(assertTraces().empty());
}

TEST_F(SymbolProjectImport, EveryImportStartsWithAnEmptyMapping)
{
    ASSERT_NE(importProject(makeProject("first", fixture("project/P.ZEF"))), DB_ID_NONE);
    EXPECT_EQ(ZefSymbolMappingManager::getInstance()->getMappedSymbolFileId({1, 0}), 1);

    // A project without symbol files: nothing of the first import's mapping is left.
    const fs::path plain = fs::path(::testing::TempDir()) / ("symbols_plain_" + std::to_string(::getpid()) + ".zef");
    removeAfterThisTest(plain);
    std::ofstream(plain, std::ios::binary) << "4001 plain\r\n901 1\r\n902 1\r\n850 400,400,0,0,-76,0\r\n"
                                              "102 400,0,1,1,0,0\r\n";
    const DbDatabaseId db = importProject(makeProject("second", plain));
    ASSERT_NE(db, DB_ID_NONE);
    EXPECT_EQ(ZefSymbolMappingManager::getInstance()->getMappedSymbolFileId({1, 0}), -1);
    EXPECT_FALSE(
        ZefSymbolMappingManager::getInstance()->getMappedSymbolData({0, 0}, 10, 0, false).m_symbolData.isValid());
    EXPECT_TRUE(Q7DatabaseFile::toJson(db)["embeddedLibraries"].empty());
}

TEST_F(SymbolProjectImport, ContactsOfTheProjectTakeTheStandardContactorSymbolFile)
{
    // Without parameter 1353 it is the first symbol file of the project's table.
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"LEFT OVER");
    const fs::path first = makeProject("contactor_first", fixture("project/P.ZEF"));
    ASSERT_NE(importProject(first), DB_ID_NONE);
    EXPECT_EQ(ZefContactorDefinition::getStdSchuetzSymboldatei(), L"ELEKTRO");

    // Parameter 1353 names it. One that names no symbol file of the project's first set (950) is
    // named with its line: no contact finds its symbol there (before, without a word).
    const struct {
        const char* value;
        bool named;
    } cases[] = {{"DIN_SYM", false}, {"SCHUETZ", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const fs::path named = makeProject(std::string("contactor_") + c.value, fixture("project/P.ZEF"));
        std::ofstream(named / "old" / "projekt.v5s", std::ios::binary | std::ios::app) << "1353 " << c.value << "\r\n";
        EHostLog::clear();
        ASSERT_NE(importProject(named), DB_ID_NONE);
        EXPECT_EQ(ZefContactorDefinition::getStdSchuetzSymboldatei(), EString::fromUtf8(c.value));
        int found = 0;
        for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message)) {
            const std::string text = e.text.toUtf8();
            found += text.find("Record 1353 holds the parameter value '" + std::string(c.value) + "'") !=
                         std::string::npos &&
                     text.find("holds no file of that name") != std::string::npos &&
                     text.find("projekt line") != std::string::npos;
        }
        EXPECT_EQ(found, c.named ? 1 : 0) << ::testing::PrintToString([] {
            std::vector<std::string> all;
            for (const EHostLogEntry& e : EHostLog::entriesOf(EHostLogEntry::Kind::Message))
                all.push_back(e.text.toUtf8());
            return all;
        }());
    }
    ZefContactorDefinition::setStdSchuetzSymboldatei(L"");
}

} // namespace
