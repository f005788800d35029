// The symbol-file reader and its target library: the header check, both passes over files
// that are unusual or damaged, the target library (created, replaced, refused), the
// finishing sequence, and the symbol test of the import interface.

#include "HostReset.h"
#include "SymbolFileSupport.h"

#include "symbols/ZefSymbolImport.h"

#include <appshell/AfActionCallingContext.h>
#include <corekit/EHostLog.h>
#include <projmodel/DMSymbolQuery.h>

using namespace symfile;

namespace {

using SymbolFileReader = SymbolFileTest;

const std::string s_coil = variant(0, line(0, 0, 100, 0) + terminal(0, 0, 0, 1, 0, 0));

TEST_F(SymbolFileReader, HeaderVersionsAndLinesBeforeTheHeader)
{
    struct Case {
        std::string name;
        std::string file;
        bool headerMessage;
        std::string fluidTag; // the tag of the fluid symbol: 6001.99.1 only when the analyse pass ran
    } cases[] = {
        {"4000", header(4000) + symbol(1, "F", 180, s_coil), false, "6001.99.1"},
        {"4001", header(4001) + symbol(1, "F", 180, s_coil), true, "6001.1.1"},
        {"comment first", rec("; made by hand") + rec("7 x") + header(3000) + symbol(1, "F", 180, s_coil), false,
         "6001.99.1"},
        // a separator record before the header governs both passes
        {"separator",
         rec("940 ;") + header(4000) + rec("1100 1") + rec("1101 F") + rec("1103 180") + rec("1105 0") +
             rec("1110 1;0;0;100;0") + rec("1150") + rec("1151"),
         false, "6001.99.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetMessages();
        zefimportsymboldata r = request("OLD.ASC");
        write("OLD.ASC", c.file);
        EXPECT_TRUE(m_import->importSymbolFile(r));
        const Library lib = library();
        ASSERT_TRUE(lib.isValid());
        ASSERT_FALSE(lib.symbol(1).is_null());
        EXPECT_EQ(lib.symbol(1)["fctDefTag"], c.fluidTag);
        bool headerMessage = false;
        for (const std::string& m : messages())
            headerMessage = headerMessage || m.find("OLD.ASC") != std::string::npos;
        EXPECT_EQ(headerMessage, c.headerMessage);
    }
}

// Symbols without the header record have no list to go to: the file gives no symbol, and an
// empty library is no import (before, it answered true).
TEST_F(SymbolFileReader, AFileWithoutHeaderGivesNoSymbolAndFails)
{
    EXPECT_FALSE(
        importText(rec("1100 1") + rec("1101 A") + rec("1105 0") + line(0, 0, 100, 0) + rec("1150") + rec("1151")));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    const Library lib = library();
    ASSERT_TRUE(lib.isValid());
    EXPECT_TRUE(lib.ofClass("DMSymbol").empty());
    bool named = false;
    for (const std::string& m : messages())
        named = named || m.find("OLD.ASC gives no symbol") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(SymbolFileReader, UnusualSymbolsOfTheProcessPass)
{
    const std::string file = header() +
                             // a negative number makes no symbol; its records go to the header list and are lost
                             symbol(-5, "NEG", 1, s_coil) +
                             // a dummy name and nothing but an empty variant: not written
                             symbol(17, "_17", 1, variant(0, "")) +
                             // an ordinary name: written with its empty variant 0
                             symbol(18, "E18", 20, variant(0, "")) +
                             // a symbol begin inside an open symbol: the open one is dropped, the new one read
                             rec("1100 30") + rec("1101 OPEN") + rec("1103 1") + symbol(31, "NEXT", 1, s_coil) +
                             // the file ends inside a symbol whose first variant has closed
                             rec("1100 40") + rec("1101 CUT") + rec("1103 1") + s_coil + rec("1105 1") +
                             line(0, 0, 0, 100);
    EHostLog::clear();
    EXPECT_TRUE(importText(file));
    const Library lib = library();
    EXPECT_TRUE(lib.symbol(-5).is_null());
    EXPECT_TRUE(lib.symbol(17).is_null());
    ASSERT_FALSE(lib.symbol(18).is_null());
    EXPECT_EQ(lib.variantIndexes(18), std::vector<int>{0});
    EXPECT_TRUE(lib.symbol(30).is_null());
    EXPECT_FALSE(lib.symbol(31).is_null());
    // The cut symbol keeps what it wrote: the symbol, its variant 0 and its contact image.
    EXPECT_EQ(lib.variantIndexes(40), (std::vector<int>{0, 16}));
    const auto traces = EHostLog::entriesOf(EHostLogEntry::Kind::Assert);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(text(traces[0].text), "VEMASSERT (m_V5Symbol==NULL) failed");
    EXPECT_EQ(text(traces[0].source), "ZefSymbolImport");
    EXPECT_EQ(traces[0].line, 273);
}

TEST_F(SymbolFileReader, FluidSymbolsOfAFileChangeThePlacementTypes)
{
    struct Case {
        std::string name;
        std::string fluidVariant;
        int ordinaryPlacement;
        int graphicPlacement;
    } cases[] = {
        // a fluid symbol with terminals only is no fluid content
        {"terminals only", variant(0, terminal(0, 0, 0, 1, 0, 0)), 1, 1},
        {"with a drawing", s_coil, 254, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zefimportsymboldata r = request("OLD.ASC");
        write("OLD.ASC",
              header() + symbol(1, "F", 180, c.fluidVariant) + symbol(2, "E", 1, s_coil) + symbol(3, "G", 254, s_coil));
        ASSERT_TRUE(m_import->importSymbolFile(r));
        const Library lib = library();
        EXPECT_EQ(lib.symbol(1)["placementType"], 1);
        EXPECT_EQ(lib.symbol(2)["placementType"], c.ordinaryPlacement);
        EXPECT_EQ(lib.symbol(3)["placementType"], c.graphicPlacement);
    }
    // The request's placement type two is the ordinary placement type.
    fs::remove(m_dir / "LIB.q7s");
    zefimportsymboldata r = request("OLD.ASC");
    r.symbolOption = true;
    write("OLD.ASC", header() + symbol(2, "E", 1, s_coil));
    ASSERT_TRUE(m_import->importSymbolFile(r));
    EXPECT_EQ(library().symbol(2)["placementType"], 2);
}

TEST_F(SymbolFileReader, TargetLibraryReplacedOrRefused)
{
    write("OLD.ASC", header() + symbol(1, "A", 1, s_coil));
    ASSERT_TRUE(m_import->importSymbolFile(request("OLD.ASC")));
    const std::string first = readWholeFile(m_dir / "LIB.q7s");

    // Without replace an existing library is left alone and the import fails.
    write("OLD.ASC", header() + symbol(2, "B", 1, s_coil));
    forgetMessages();
    zefimportsymboldata keep = request("OLD.ASC");
    keep.replaceLibrary = false;
    EXPECT_FALSE(m_import->importSymbolFile(keep));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    EXPECT_EQ(readWholeFile(m_dir / "LIB.q7s"), first);
    EXPECT_EQ(EHostLog::entriesOf(EHostLogEntry::Kind::Shown).size(), 1u);

    // With replace it is closed when open (the first import left it open), removed and made anew.
    ASSERT_TRUE(EsSymbolLibrary::isOpen(request("OLD.ASC").targetLibrary.getFullName()));
    zefimportsymboldata r = request("OLD.ASC");
    ZefErrorManager::getInstance()->clear();
    EXPECT_TRUE(m_import->importSymbolFile(r));
    EXPECT_TRUE(library().symbol(1).is_null());
    EXPECT_FALSE(library().symbol(2).is_null());

    // A library the host cannot make fails the import.
    Q7Faults::arm("EsSymbolLibrary::create", Q7FaultAction::Invalid);
    ZefErrorManager::getInstance()->clear();
    EXPECT_FALSE(m_import->importSymbolFile(r));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
}

TEST_F(SymbolFileReader, ACancelledReadFailsAndStillSavesTheLibrary)
{
    std::string file = header();
    for (int i = 1; i <= 20; ++i)
        file += symbol(i, "S" + std::to_string(i), 1, s_coil);
    write("OLD.ASC", file);
    // Every record is polled once by each pass: the cancel comes at the 41st record of the
    // process pass, in the middle of symbol 6.
    const int records = static_cast<int>(std::count(file.begin(), file.end(), '\n'));
    EProgress progress(L"test");
    progress.setCancelAtPoll(records + 41);
    zefimportsymboldata r = request("OLD.ASC");
    r.progress = &progress;
    EXPECT_FALSE(m_import->importSymbolFile(r));
    EXPECT_EQ(m_import->getResultSeverity(), 4);
    const Library lib = library();
    ASSERT_TRUE(lib.isValid());
    EXPECT_FALSE(lib.symbol(5).is_null());
    EXPECT_TRUE(lib.symbol(7).is_null());
    for (const EProgress::Part& part : progress.getParts())
        EXPECT_TRUE(part.ended) << text(part.title);
}

TEST_F(SymbolFileReader, TheFunctionDefinitionDialogOnlyWhenAsked)
{
    for (bool dialog : {false, true}) {
        SCOPED_TRACE(dialog);
        EHostLog::clear();
        zefimportsymboldata r = request("OLD.ASC");
        r.showFctDefDialog = dialog;
        write("OLD.ASC", header() + symbol(1, "A", 1, s_coil));
        ASSERT_TRUE(m_import->importSymbolFile(r));
        const std::vector<EString> commands = EHostLog::textsOf(EHostLogEntry::Kind::Command);
        EXPECT_EQ(commands.size(), dialog ? 1u : 0u);
        if (dialog) {
            EXPECT_EQ(text(commands[0]), "XV5ZefEditSymbFctDefDlgShow");
        }
    }
}

TEST_F(SymbolFileReader, TheLibraryIsOpenedAgainUnderANewId)
{
    write("OLD.ASC", header() + symbol(1, "A", 1, s_coil) + symbol(2, "NOTERM", 1, variant(0, line(0, 0, 10, 0))) +
                         symbol(3, "NOZERO", 100, variant(1, terminal(0, 0, 0, 1, 0, 0))));
    ZefSymbolImport importer(request("OLD.ASC"), EString(), false);
    EXPECT_EQ(importer.getDatabaseId(), static_cast<unsigned long>(DB_ID_NONE));
    importer.analyseFile();
    ASSERT_TRUE(importer.createSymbolLibrary(request("OLD.ASC").symbolFile));
    const unsigned long created = importer.getDatabaseId();
    AfActionCallingContext context;
    ASSERT_TRUE(importer.finish(false, &context));
    const DbDatabaseId reopened = static_cast<DbDatabaseId>(importer.getDatabaseId());
    EXPECT_NE(reopened, created);
    EXPECT_TRUE(EsSymbolLibrary::isOpen(request("OLD.ASC").targetLibrary.getFullName()));

    // The symbol test of the import interface on the library opened again.
    DMSymbolQuery query(reopened, 0);
    auto symbolOf = [&](std::int16_t number) {
        query.getSymbol(number);
        return query.first();
    };
    EXPECT_FALSE(m_import->hasNoGraphTermDefs(symbolOf(1)));
    EXPECT_TRUE(m_import->hasNoGraphTermDefs(symbolOf(2)));
    EXPECT_TRUE(m_import->hasNoGraphTermDefs(symbolOf(3))); // no variant 0
    EXPECT_TRUE(m_import->hasNoGraphTermDefs(SymbolHandle()));
}

} // namespace
