// The symbol mapping manager on a project with three embedded libraries of the fixture:
// library ids of slots with duplicates and gaps, mapped symbol data with the variant
// property and with an exchange table, the questions about old symbol files, the import
// utilities that ask them, and deinit.

#include "SymbolsTestSupport.h"

#include "frame/ZefImportHelper.h"

#include <projmodel/DMProject.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsProject.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/ELocalPath.h>

#include <unistd.h>

using namespace symtest;

namespace {

const wchar_t* const kAssignment = L"USER.V5ZefImport.SymbolConversionAssignment.Entries";
const wchar_t* const kSymbolsDirectory = L"USER.TrDMProject.Masterdata.Pathnames.Symbols";
const wchar_t* const kMissingId = L"Mapping auf die neue Symboldateinummer fehlt!";

struct Data {
    bool valid;
    int library, symbol, variant;
};

Data dataOf(const DMSymbolData& d) { return {d.isValid(), d.getSymbolLibId(), d.getSymbolId(), d.getVariant()}; }

bool operator==(const Data& a, const Data& b)
{
    return a.valid == b.valid &&
           (!a.valid || (a.library == b.library && a.symbol == b.symbol && a.variant == b.variant));
}

std::ostream& operator<<(std::ostream& out, const Data& d)
{
    if (!d.valid)
        return out << "(empty)";
    return out << "(" << d.library << ", " << d.symbol << ", " << d.variant << ")";
}

const Data kEmpty{false, 0, 0, 0};

class SymbolMappingManagerTest : public SymbolSettingsTest {
protected:
    void SetUp() override
    {
        SymbolSettingsTest::SetUp();
        Q7Store::instance().reset();
        m_libraries = ELocalPath::toModulePath(fixture("libraries"));
        ESettings::defineSetting(kSymbolsDirectory, ESettings::TypeString, {}, {m_libraries});
        // Origin A: master library ELEKTRO_M, base file BASE0 (exchanged for LIB0 by the
        // Summary list), exchange on. Origin B: base file BASE1 (its library LIB1 is missing).
        // Origin M: a master library that does not exist.
        ESettings::defineSetting(kAssignment, ESettings::TypeString, {},
                                 {L"A;" + m_libraries + L"\\ELEKTRO_M.q7s;0;BASE0;1", L"B;;0;BASE1;1",
                                  L"M;" + m_libraries + L"\\NOSUCH.q7s;0;;0",
                                  L"N;" + m_libraries + L"\\DINLIB.q7s;1;BASE0;0"});

        m_db = EsDatabaseInterface::create(
            EString::fromUtf8(::testing::TempDir() + "symbols-" + std::to_string(::getpid()) + ".q7p"));
        ASSERT_NE(m_db, DB_ID_NONE);
        for (const wchar_t* library : {L"ELEKTRO_M", L"LIB0", L"DINLIB"})
            ASSERT_TRUE(EsProject::embedSymbolLibrary(m_db, library, -1, m_libraries));

        // Set 0: slot 0 A, slot 1 a duplicate of A, slots 2 and 3 empty, slot 4 E, slot 5 F
        // (without library id); set 1: slot 0 N.
        m = ZefSymbolMappingManager::getInstance();
        m->setProjectHandle(DMProject::getProject(m_db));
        const wchar_t* set0[] = {L"A", L"", L"", L"", L"E", L"F", L"", L""};
        for (unsigned slot = 0; slot < 8; ++slot)
            m->setUsedSymbolFiles(0, slot, set0[slot]);
        m->setUsedSymbolFiles(1, 0, L"N");
        m->addOldFileNoAndSetToNewFileNoAndSetMapping({1, 0}, {0, 0});
        m->addOldFileIdToNewFileIdMapping({0, 0}, 1);
        m->addOldFileIdToNewFileIdMapping({4, 0}, 3);
        m->addOldFileIdToNewFileIdMapping({0, 1}, 3);
    }
    void TearDown() override
    {
        SymbolSettingsTest::TearDown();
        Q7Store::instance().reset();
    }

    Data mapped(int slot, int set, int number, int variant, bool skip = false) const
    {
        return dataOf(m->getMappedSymbolData({slot, set}, number, variant, skip).m_symbolData);
    }

    EString m_libraries;
    DbDatabaseId m_db = DB_ID_NONE;
    ZefSymbolMappingManager* m = nullptr;
};

TEST_F(SymbolMappingManagerTest, LibraryIdsOfSlots)
{
    struct Case {
        int slot, set, id;
        bool asserted;
    } cases[] = {
        {0, 0, 1, false},
        // An emptied duplicate takes the library of the slot that keeps its file. Before, the
        // slot was skipped upward and took the library of slot 4.
        {1, 0, 1, false},
        // An empty slot without redirect takes the next used slot above it.
        {3, 0, 3, false},
        {2, 0, 3, false},
        {6, 0, -1, false},
        {8, 0, -1, false},
        {-1, 0, -1, false},
        {0, 2, -1, false},
        {0, 1, 3, false},
        {1, 1, -1, false},
        // A used slot without library id.
        {5, 0, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " set " + std::to_string(c.set));
        EHostLog::clear();
        EXPECT_EQ(m->getMappedSymbolFileId({c.slot, c.set}), c.id);
        EXPECT_EQ(assertTraces().size(), c.asserted ? 1u : 0u);
        if (c.asserted) {
            EXPECT_NE(assertTraces().front().find(kMissingId), std::wstring::npos);
        }
    }
}

TEST_F(SymbolMappingManagerTest, MappedSymbolDataWithoutExchangeTable)
{
    struct Case {
        int slot, set, number, variant;
        Data expected;
        bool asserted;
    } cases[] = {
        // Symbol 10 of ELEKTRO_M maps old variant 1 to 3 (property 16031 at index 2 holds 4);
        // index 3 holds 0 and index 1 is missing: those variants stay.
        {0, 0, 10, 1, {true, 1, 10, 3}, false},
        {0, 0, 10, 2, {true, 1, 10, 2}, false},
        {0, 0, 10, 0, {true, 1, 10, 0}, false},
        // The emptied duplicate goes through its redirect.
        {1, 0, 10, 1, {true, 1, 10, 3}, false},
        // A symbol the library does not have keeps its variant.
        {0, 0, 511, 1, {true, 1, 511, 1}, false},
        // From 512 on the slot's library id is taken as it is, without the variant property.
        {1, 0, 600, 1, {true, 1, 600, 1}, false},
        {2, 0, 600, 1, {true, 3, 600, 1}, false},
        // Below 512 an empty slot without redirect has no symbol, and no message.
        {2, 0, 10, 1, kEmpty, false},
        {6, 0, 600, 1, kEmpty, false},
        // A used slot without library id: an assertion trace and no symbol.
        {5, 0, 10, 1, kEmpty, true},
        {0, 1, 5, 0, {true, 3, 5, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " symbol " + std::to_string(c.number));
        EHostLog::clear();
        const ZefSymbolMappingResult result = m->getMappedSymbolData({c.slot, c.set}, c.number, c.variant, false);
        EXPECT_EQ(dataOf(result.m_symbolData), c.expected);
        EXPECT_EQ(result.m_dOffsetX, 0.0);
        EXPECT_EQ(result.m_dOffsetY, 0.0);
        EXPECT_FALSE(result.m_bSkipStandardMapping);
        EXPECT_EQ(assertTraces().size(), c.asserted ? 1u : 0u);
    }
}

TEST_F(SymbolMappingManagerTest, ExchangeTableReplacesSymbolsThatExistUnderTheirNewName)
{
    EXPECT_FALSE(m->initSymbolFileMapping(L"E", 3, 2)); // no assignment entry
    EXPECT_FALSE(m->initSymbolFileMapping(L"N", 3, 2)); // exchange off
    ASSERT_TRUE(m->initSymbolFileMapping(L"A", 1, 2));

    // (10, PE) becomes LIB0's symbol 20 "PE2", keeping the mapped variant.
    EXPECT_EQ(mapped(0, 0, 10, 1), (Data{true, 2, 20, 3}));
    EXPECT_EQ(mapped(1, 0, 10, 0), (Data{true, 2, 20, 0}));
    // LIB0 has symbol 12 under another name than the table's "K12": not exchanged.
    EXPECT_EQ(mapped(0, 0, 11, 1), (Data{true, 1, 11, 1}));
    // The table knows symbol 10 only by the name PE; symbol 600 is "BIG".
    EXPECT_EQ(mapped(0, 0, 600, 2), (Data{true, 1, 600, 2}));
    // Other libraries have no table.
    EXPECT_EQ(mapped(0, 1, 5, 0), (Data{true, 3, 5, 0}));

    const ZefSymbolMappingResult skipped = m->getMappedSymbolData({0, 0}, 10, 1, true);
    EXPECT_EQ(dataOf(skipped.m_symbolData), (Data{true, 1, 10, 3}));
    EXPECT_TRUE(skipped.m_bSkipStandardMapping);

    EXPECT_EQ(dataOf(m->getMappedStandardSymbolData(1, 10, 7)), (Data{true, 2, 20, 7}));
    EXPECT_EQ(dataOf(m->getMappedStandardSymbolData(3, 5, 0)), (Data{true, 3, 5, 0}));

    // A table for a library whose exchange symbols are not in the project exchanges nothing.
    ASSERT_TRUE(m->initSymbolFileMapping(L"A", 1, 9));
    EXPECT_EQ(mapped(0, 0, 10, 1), (Data{true, 1, 10, 3}));
}

TEST_F(SymbolMappingManagerTest, DeinitEmptiesEverything)
{
    ASSERT_TRUE(m->initSymbolFileMapping(L"A", 1, 2));
    ZefSymbolMappingManager::deinit();
    ZefSymbolMappingManager::deinit(); // a second deinit has nothing to delete
    m = ZefSymbolMappingManager::getInstance();
    EXPECT_EQ(m->getMappedSymbolFileId({0, 0}), -1);
    EXPECT_EQ(mapped(0, 0, 10, 1), kEmpty);
    EXPECT_EQ(mapped(1, 0, 600, 1), kEmpty);
    // Without a project handle even a filled slot finds no symbol to read variants from.
    m->setUsedSymbolFiles(0, 0, L"A");
    m->addOldFileIdToNewFileIdMapping({0, 0}, 1);
    EXPECT_EQ(mapped(0, 0, 10, 1), (Data{true, 1, 10, 1}));
    EXPECT_TRUE(assertTraces().empty());
}

TEST_F(SymbolMappingManagerTest, QuestionsAboutOldSymbolFiles)
{
    struct Case {
        const wchar_t* origin;
        bool found;
        const wchar_t* base;
        const wchar_t* target;
        bool exchange;
    } cases[] = {
        {L"A", true, L"BASE0", L"LIB0", true},
        {L"B", false, L"BASE1", L"LIB1", true},
        {L"N", true, L"BASE0", L"LIB0", false},
        // Without an entry the base file comes from the name.
        {L"C:\\OLD\\din_abc.asc", false, L"DIC_ESS", L"", false},
        {L"DICX", false, L"DIC_ESS", L"", false},
        {L"single_d.asc", false, L"SINGLE_DIC_ESS", L"", false},
        {L"SINGLE_DX.ASC", false, L"", L"", false},
        // Origins are compared exactly.
        {L"a", false, L"", L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EString(c.origin).toUtf8());
        ZefSymbolConversionAssignment assignment;
        m->getSymbolDBsByOriginSymbolFile(c.origin, assignment);
        EXPECT_EQ(assignment.m_bFound, c.found);
        EXPECT_EQ(text(assignment.m_sBaseFile), c.base);
        EXPECT_EQ(text(assignment.m_sTargetName), c.target);
        EXPECT_EQ(assignment.m_bExchange, c.exchange);
        EXPECT_EQ(text(m->getNameOfBaseFile(c.origin)), c.base);
    }

    EXPECT_EQ(text(m->getNameOfMasterSymbolBibToEmbed(L"A").getFullName()), text(m_libraries + L"\\ELEKTRO_M.q7s"));
    EXPECT_TRUE(m->getNameOfMasterSymbolBibToEmbed(L"M").isEmpty()); // the file is missing
    EXPECT_TRUE(m->getNameOfMasterSymbolBibToEmbed(L"B").isEmpty()); // no master library

    EString base = L"x", table = L"x";
    EXPECT_TRUE(m->getNameOfSymbolFileMappingTable(L"A", base, table));
    EXPECT_EQ(text(base), L"BASE0");
    EXPECT_EQ(text(table), L"LIB0");
    EXPECT_FALSE(m->getNameOfSymbolFileMappingTable(L"N", base, table));
    EXPECT_TRUE(base.isEmpty() && table.isEmpty());

    EString library = L"x";
    EXPECT_TRUE(m->doExchangeSymbols(L"A", library));
    EXPECT_EQ(text(library), text(m_libraries + L"\\LIB0.q7s"));
    // Exchange on, but LIB1 is not in the symbols directory.
    EXPECT_FALSE(m->doExchangeSymbols(L"B", library));
    EXPECT_TRUE(library.isEmpty());
    EXPECT_FALSE(m->doExchangeSymbols(L"N", library));

    struct Customer {
        const wchar_t* source;
        std::wstring out;
    } customers[] = {
        {L"C:\\vemora4\\n\\Sub\\Dir\\X.ASC", text(m_libraries + L"\\Sub\\Dir\\X.q7s")},
        {L"D:\\VEMORA4\\N\\X.ASC", text(m_libraries + L"\\X.q7s")},
        {L"C:\\VEMORA4\\NX\\X.ASC", L""},
        {L"X.ASC", L""},
    };
    for (const Customer& c : customers) {
        SCOPED_TRACE(EString(c.source).toUtf8());
        EString out = L"stale";
        m->createCustomerSymbolLibName(c.source, L"ignored", out);
        EXPECT_EQ(text(out), c.out);
    }
}

TEST_F(SymbolMappingManagerTest, ImportUtilitiesAskTheMapping)
{
    EString database = L"x", second = L"x", customer = L"x";
    bool hasSecond = false;
    EXPECT_TRUE(ZefImportHelper::getSymbolDBsByOriginSymbolFile(L"C:\\VEMORA4\\N\\ABC2.ASC", database, second,
                                                                hasSecond, customer));
    EXPECT_EQ(text(database), L"BASE0");
    EXPECT_EQ(text(second), L"LIB0");
    EXPECT_TRUE(hasSecond);
    EXPECT_EQ(text(customer), text(m_libraries + L"\\ABC2.q7s"));
    EXPECT_FALSE(
        ZefImportHelper::getSymbolDBsByOriginSymbolFile(L"C:\\OLD\\ZZZ.ASC", database, second, hasSecond, customer));
    EXPECT_TRUE(database.isEmpty() && second.isEmpty() && customer.isEmpty());
    EXPECT_FALSE(hasSecond);

    EXPECT_TRUE(ZefImportHelper::getSymbolDBsByBaseSymbolFile(L"BASE2", second, hasSecond));
    EXPECT_EQ(text(second), L"LIB2");
    EXPECT_FALSE(ZefImportHelper::getSymbolDBsByBaseSymbolFile(L"NOBASE", second, hasSecond));
    EXPECT_TRUE(second.isEmpty());

    EString baseFile = L"x";
    EXPECT_TRUE(ZefImportHelper::getBaseSymbolFileViaConversionAssignment(L"A", baseFile));
    EXPECT_EQ(text(baseFile), L"BASE0");
    EXPECT_FALSE(ZefImportHelper::getBaseSymbolFileViaConversionAssignment(L"B", baseFile));
    EXPECT_TRUE(baseFile.isEmpty());

    std::vector<EString> bases{L"stale"};
    ZefImportHelper::getVectorOfBaseSymbolFiles(bases);
    EXPECT_EQ(bases, (std::vector<EString>{L"", L"BASE0", L"BASE1", L"BASE2", L"BASE3"}));

    // A file below the old standard path without a stored database gets its customer library.
    EString stored;
    bool first = false, secondFlag = false;
    EXPECT_TRUE(ZefImportHelper::getSymbolDatabasePath(stored, first, secondFlag, L"ABC2.ASC", L"C:\\VEMORA4\\N", L""));
    EXPECT_EQ(text(stored), text(m_libraries + L"\\ABC2.q7s"));
    EXPECT_TRUE(secondFlag);
}

TEST_F(SymbolMappingManagerTest, BaseLibraryAndCustomerLibraryChecks)
{
    const ProjectHandle project = DMProject::getProject(m_db);
    const SymbolLibraryHandle elektro =
        DMSymbolLibrary::getSymbolLibrary(DMProject::getSymbolLibraryDatabase(project, 1));
    EXPECT_EQ(text(ZefImportHelper::getNameOfBaseSymbolDatabase(elektro).getFullName()),
              text(m_libraries + L"\\BASE0LIB.q7s"));
    const SymbolLibraryHandle lib0 = DMSymbolLibrary::getSymbolLibrary(DMProject::getSymbolLibraryDatabase(project, 2));
    EXPECT_TRUE(ZefImportHelper::getNameOfBaseSymbolDatabase(lib0).isEmpty());

    struct Case {
        EString library;
        EString base;
        bool hasVariants, isBasedOn;
    } cases[] = {
        // Open already (embedded): the first symbol maps variants; made from "ELEKTRO".
        {m_libraries + L"\\ELEKTRO_M.q7s", L"C:\\OLD\\elektro.asc", true, true},
        {m_libraries + L"\\ELEKTRO_M.q7s", L"", true, false},
        {m_libraries + L"\\LIB0.q7s", L"C:\\OLD\\ELEKTRO.ASC", false, false},
        {m_libraries + L"\\DINLIB.q7s", L"DIN_BASE.ASC", false, true},
        {m_libraries + L"\\NOSUCH.q7s", L"ELEKTRO", false, false},
        {L"", L"ELEKTRO", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library.toUtf8() + " / " + c.base.toUtf8());
        bool hasVariants = true, isBasedOn = true;
        ZefImportHelper::checkCustomerDatabase(c.library, c.base, hasVariants, isBasedOn);
        EXPECT_EQ(hasVariants, c.hasVariants);
        EXPECT_EQ(isBasedOn, c.isBasedOn);
    }

    // A library that was not open is opened for the check and closed again.
    Q7Store::instance().reset();
    const EString dinlib = m_libraries + L"\\DINLIB.q7s";
    bool hasVariants = true, isBasedOn = false;
    ZefImportHelper::checkCustomerDatabase(dinlib, L"din_base", hasVariants, isBasedOn);
    EXPECT_TRUE(isBasedOn);
    EXPECT_FALSE(EsSymbolLibrary::isOpen(dinlib));
}

} // namespace
