// The table of what each component class reads (ZefReaderTable) against what the class takes:
// every record a component takes has a row of its table, and every row names a record the
// component takes (a class that leaves a record of its base to others says so in a notTaken
// row). Each kind of component of the dispatch table is offered every record number the tables,
// the record definition table and the numbers around them hold, one record per new component.

#include <gtest/gtest.h>

#include "ReaderTables.h"

#include "document/ZefNotConvertedComponent.h"
#include "document/ZefSharedPageRecordTable.h"
#include "forms/ZefFormular.h"
#include "forms/ZefMacro.h"
#include "forms/ZefMacroHeadRecordTable.h"
#include "frame/ZefBaseParam.h"
#include "frame/ZefEntry.h"
#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5SymbolVariante.h"
#include "symbols/ZefCableDefinition.h"
#include "symbols/ZefContactorDefinition.h"
#include "symbols/ZefPlugDefinition.h"

#include <projmodel/SymbolLibraryHandle.h>

#include <functional>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace readertables;

ZefEntry offered(int number)
{
    ZefEntry entry(nullptr, 0);
    entry.setNumbers(number, number);
    for (const wchar_t* field : {L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"})
        entry.appendField(EString(field));
    return entry;
}

std::string describe(const Kind& kind)
{
    return kind.className + " (old symbol " + std::to_string(kind.symbol) + ", component type " +
           std::to_string(kind.type) + ")";
}

} // namespace

TEST(ReaderTables, EveryRecordAComponentTakesHasItsRowAndEveryRowARecordItTakes)
{
    std::vector<const ZefReaderTable*> tables;
    const std::vector<Kind> kinds = componentKinds();
    for (const Kind& kind : kinds)
        tables.push_back(&makeComponent(kind)->readerTable());
    const std::set<int> records = offeredRecords(tables);

    std::ostringstream faults;
    for (const Kind& kind : kinds) {
        const ZefReaderTable& table = makeComponent(kind)->readerTable();
        for (int number : records) {
            std::unique_ptr<ZefBaseComponent> component = makeComponent(kind);
            ZefEntry entry = offered(number);
            const bool taken = component->addEntry(entry);
            if (taken && !table.takes(number))
                faults << describe(kind) << " takes record " << number << " without a row of its table\n";
            else if (!taken && table.takes(number))
                faults << describe(kind) << " has a row for record " << number << " and does not take it\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

TEST(ReaderTables, RowsAreWholeAndEveryRecordHasOneRowPerTable)
{
    std::map<const ZefReaderTable*, std::string> tables;
    for (const Kind& kind : componentKinds())
        for (const ZefReaderTable* t = &makeComponent(kind)->readerTable(); t; t = t->base())
            tables.emplace(t, t->reader());
    std::ostringstream faults;
    for (const auto& [table, name] : tables) {
        for (const ZefReaderRow& row : *table) {
            const std::string at = name + " " + std::to_string(row.iFirst) + ".." + std::to_string(row.iLast);
            if (row.iFirst > row.iLast)
                faults << at << ": its range is empty\n";
            // A record of the old program's own, or one the class leaves to others, says why.
            if ((row.use == ZefRecordUse::Silent || row.use == ZefRecordUse::NotTaken) &&
                std::string(row.pszNote).empty())
                faults << at << ": says no reason\n";
            for (const ZefReaderRow& other : *table)
                if (&other < &row && other.iFirst <= row.iLast && row.iFirst <= other.iLast)
                    faults << at << ": shares records with the row " << other.iFirst << ".." << other.iLast << "\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

// A component of a class that is not converted (a box of -20) was named with its records when it
// was read: it takes every record silently, each by a row that says why, but one whose file the
// reading copies all the same (a bitmap's 202), which is named with what was done.
TEST(ReaderTables, AComponentThatIsNotConvertedTakesEveryRecordSilently)
{
    const Kind kind = kindOf(-20, 0);
    ASSERT_EQ(kind.row, -1) << "a box of -20 is converted now: " << kind.className;
    std::ostringstream faults;
    for (int number : offeredRecords({})) {
        ZefNotConvertedComponent component(nullptr);
        ZefEntry entry = offered(number);
        const ZefReaderRow* row = component.readerTable().find(number);
        const bool bActs = number == 202 && !entry.getField(4).isEmpty();
        if (component.addEntry(entry) == bActs)
            faults << (bActs ? "takes" : "does not take") << " record " << number << "\n";
        else if (!row || row->use != ZefRecordUse::Silent || std::string(row->pszNote).empty())
            faults << "takes record " << number << " without a silent row that says why\n";
    }
    EXPECT_EQ(faults.str(), "");
}
// The readers of the heads of symbol files, of their symbols and variants, and of the definitions
// of cables, plugs and contactors: each is offered every record number as a component is, one
// record per new reader (a symbol with a variant open, which closes without writing anything),
// and takes a record exactly when its table has a row for it. The readers of the heads of forms
// and macros and of the parameters take every record they are handed, by a row or as one they do
// not take (their e2e rows show it); their rows must be whole as every table's.
namespace {

struct HeadReader {
    const ZefReaderTable* table;
    std::function<bool(ZefEntry&)> takes; // a new reader of the kind takes the record
};

std::vector<HeadReader> headReaders()
{
    const auto symbol = [](ZefEntry& entry) {
        // A placeholder of an unused number, so that closing its empty variant writes nothing.
        std::unique_ptr<V5Symbol> s = V5Symbol::createObject(0, nullptr, false, false);
        ZefEntry name(nullptr, 0);
        name.setNumbers(1101, 1101);
        name.appendField(EString(L"_0"));
        s->addEntry(name);
        ZefEntry variant(nullptr, 0);
        variant.setNumbers(1105, 1105);
        variant.appendField(EString(L"0"));
        s->addEntry(variant);
        return s->addEntry(entry);
    };
    return {
        {&V5SymbolList::s_readerTable,
         [](ZefEntry& entry) {
             return V5SymbolList::createObject(SymbolLibraryHandle(), nullptr, false)->addEntry(entry);
         }},
        {&V5Symbol::s_readerTable, symbol},
        {&V5SymbolVariante::s_readerTable,
         [](ZefEntry& entry) { return V5SymbolVariante::createObject(nullptr, 0, false)->addEntry(entry); }},
        {&ZefCableDefinition::s_readerTable,
         [](ZefEntry& entry) { return ZefCableDefinition::createObject()->addEntry(entry); }},
        {&ZefPlugDefinition::s_readerTable,
         [](ZefEntry& entry) { return ZefPlugDefinition::createObject()->addEntry(entry); }},
        {&ZefContactorDefinition::s_readerTable,
         [](ZefEntry& entry) { return ZefContactorDefinition::createObject()->addEntry(entry); }},
    };
}

// Rows whose range is empty, silent rows without a reason, and rows of one table that share
// records.
std::string faultsOfRows(const ZefReaderTable& table)
{
    std::ostringstream faults;
    for (const ZefReaderRow& row : table) {
        const std::string at =
            std::string(table.reader()) + " " + std::to_string(row.iFirst) + ".." + std::to_string(row.iLast);
        if (row.iFirst > row.iLast)
            faults << at << ": its range is empty\n";
        if ((row.use == ZefRecordUse::Silent || row.use == ZefRecordUse::NotTaken) && std::string(row.pszNote).empty())
            faults << at << ": says no reason\n";
        for (const ZefReaderRow& other : table)
            if (&other < &row && other.iFirst <= row.iLast && row.iFirst <= other.iLast)
                faults << at << ": shares records with the row " << other.iFirst << ".." << other.iLast << "\n";
    }
    return faults.str();
}

} // namespace

TEST(ReaderTables, EveryRecordAHeadReaderTakesHasItsRowAndEveryRowARecordItTakes)
{
    const std::vector<HeadReader> readers = headReaders();
    std::vector<const ZefReaderTable*> tables;
    for (const HeadReader& reader : readers)
        tables.push_back(reader.table);
    std::ostringstream faults;
    for (int number : offeredRecords(tables)) {
        for (const HeadReader& reader : readers) {
            ZefEntry entry = offered(number);
            const bool taken = reader.takes(entry);
            if (taken && !reader.table->takes(number))
                faults << reader.table->reader() << " takes record " << number << " without a row of its table\n";
            else if (!taken && reader.table->takes(number))
                faults << reader.table->reader() << " has a row for record " << number << " and does not take it\n";
        }
    }
    EXPECT_EQ(faults.str(), "");
}

TEST(ReaderTables, RowsOfTheHeadReadersAreWhole)
{
    std::ostringstream faults;
    for (const ZefReaderTable* table :
         {&V5SymbolList::s_readerTable, &V5Symbol::s_readerTable, &V5SymbolVariante::s_readerTable,
          &ZefCableDefinition::s_readerTable, &ZefPlugDefinition::s_readerTable, &ZefContactorDefinition::s_readerTable,
          &ZefFormular::s_readerTable, &ZefMacro::s_readerTable, &g_zefMacroHeadTable, &g_zefSharedPageRecordTable,
          &ZefBaseParam::s_readerTable})
        faults << faultsOfRows(*table);
    EXPECT_EQ(faults.str(), "");
    // A parameter file's reader keeps every record by its one row.
    for (int number : {1, 1200, 1999, 2147483647, -5})
        EXPECT_TRUE(ZefBaseParam::s_readerTable.takes(number)) << number;
    // The head of a form reads its records 600 to 608, 903 and 923 (and the separator); any other
    // record it is handed before its first component it does not take.
    for (int number : {600, 601, 602, 606, 607, 608, 903, 923, 940})
        EXPECT_TRUE(ZefFormular::s_readerTable.takes(number)) << number;
    for (int number : {599, 609, 902, 904, 910, 919, 922, 202})
        EXPECT_FALSE(ZefFormular::s_readerTable.takes(number)) << number;
    // A macro is handed the record that starts it and the records before its first component
    // that are no head records; it takes the start and the separator only.
    for (int number : {600, 750, 901, 940})
        EXPECT_TRUE(ZefMacro::s_readerTable.takes(number)) << number;
    for (int number : {919, 903, 202, 4001})
        EXPECT_FALSE(ZefMacro::s_readerTable.takes(number)) << number;
}
