// The table of what each component class reads (ZefReaderTable) against what the class takes:
// every record a component takes has a row of its table, and every row names a record the
// component takes (a class that leaves a record of its base to others says so in a notTaken
// row). Each kind of component of the dispatch table is offered every record number the tables,
// the record definition table and the numbers around them hold, one record per new component.

#include <gtest/gtest.h>

#include "ReaderTables.h"

#include "document/ZefNotConvertedComponent.h"
#include "frame/ZefEntry.h"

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
// was read: it takes every record silently, each by a row that says why.
TEST(ReaderTables, AComponentThatIsNotConvertedTakesEveryRecordSilently)
{
    const Kind kind = kindOf(-20, 0);
    ASSERT_EQ(kind.row, -1) << "a box of -20 is converted now: " << kind.className;
    std::ostringstream faults;
    for (int number : offeredRecords({})) {
        ZefNotConvertedComponent component(nullptr);
        ZefEntry entry = offered(number);
        const ZefReaderRow* row = component.readerTable().find(number);
        if (!component.addEntry(entry))
            faults << "does not take record " << number << "\n";
        else if (!row || row->use != ZefRecordUse::Silent || std::string(row->pszNote).empty())
            faults << "takes record " << number << " without a silent row that says why\n";
    }
    EXPECT_EQ(faults.str(), "");
}
