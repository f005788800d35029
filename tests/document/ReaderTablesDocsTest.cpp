// The maintainer's table from a record of a component to the class that reads it
// (docs/architecture.md, "The records of a component, by the class whose addEntry takes them")
// against the reader tables: every record a component class's own table takes stands in a row of
// that class, and no row names a record the class's own table does not take.

#include <gtest/gtest.h>

#include "ReaderTables.h"

#include "document/ZefNotConvertedComponent.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace readertables;
using Ranges = std::vector<std::pair<long long, long long>>;

const char* const kTableHead = "The records of a component, by the class whose `addEntry` takes them";

// The ranges sorted, those that touch or overlap joined.
Ranges joined(Ranges ranges)
{
    std::sort(ranges.begin(), ranges.end());
    Ranges out;
    for (const auto& range : ranges) {
        if (!out.empty() && range.first <= out.back().second + 1)
            out.back().second = std::max(out.back().second, range.second);
        else
            out.push_back(range);
    }
    return out;
}

bool covers(const Ranges& joinedRanges, std::pair<long long, long long> range)
{
    return std::any_of(joinedRanges.begin(), joinedRanges.end(),
                       [&](const auto& r) { return r.first <= range.first && range.second <= r.second; });
}

std::string text(std::pair<long long, long long> range)
{
    return range.first == range.second ? std::to_string(range.first)
                                       : std::to_string(range.first) + " to " + std::to_string(range.second);
}

// The records of a row's first cell: the numbers and ranges ("11 to 15, 28") before its colon;
// "every record" stands for every number.
Ranges recordsOfCell(const std::string& cell)
{
    const std::string records = cell.substr(0, cell.find(':'));
    if (records.find("every record") != std::string::npos)
        return {{INT_MIN, INT_MAX}};
    static const std::regex number(R"((-?\d+)(?: to (-?\d+))?)");
    Ranges ranges;
    for (std::sregex_iterator it(records.begin(), records.end(), number), end; it != end; ++it) {
        const long long first = std::stoll((*it)[1]);
        ranges.emplace_back(first, (*it)[2].matched ? std::stoll((*it)[2]) : first);
    }
    return ranges;
}

// The docs' table: the records of each class (by the first name in backticks of its second cell).
std::map<std::string, Ranges> docsTable(std::string& fault)
{
    std::ifstream in(ZEF_SOURCE_DIR "/docs/architecture.md");
    std::map<std::string, Ranges> classes;
    std::string line;
    while (std::getline(in, line) && line.find(kTableHead) == std::string::npos) {
    }
    bool inTable = false;
    static const std::regex className(R"(`(\w+)`)");
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '|') {
            if (inTable)
                break;
            continue;
        }
        inTable = true;
        std::vector<std::string> cells;
        std::stringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');)
            cells.push_back(cell);
        std::smatch name;
        if (cells.size() < 2 || !std::regex_search(cells[1], name, className))
            continue; // the head and its rule
        Ranges& ranges = classes[name[1]];
        const Ranges records = recordsOfCell(cells[0]);
        ranges.insert(ranges.end(), records.begin(), records.end());
    }
    if (classes.empty())
        fault = std::string("docs/architecture.md holds no table after \"") + kTableHead + "\"";
    return classes;
}

// The records each component class's own table takes (its rows that are no notTaken rows), by the
// class's name. A text's class also takes its own old symbol number as a record, in a table of that
// number before the class's (of the same name), which the docs say in words: left out.
std::map<std::string, Ranges> readerTables()
{
    std::map<std::string, Ranges> classes;
    std::map<std::string, std::set<const ZefReaderTable*>> tables;
    for (const Kind& kind : componentKinds())
        for (const ZefReaderTable* t = &makeComponent(kind)->readerTable(); t; t = t->base())
            if (!t->base() || std::string(t->base()->reader()) != std::string(t->reader()))
                tables[t->reader()].insert(t);
    tables[ZefNotConvertedComponent::s_readerTable.reader()].insert(&ZefNotConvertedComponent::s_readerTable);
    for (const auto& [name, ofClass] : tables) {
        Ranges& ranges = classes[name];
        for (const ZefReaderTable* table : ofClass)
            for (const ZefReaderRow& row : *table)
                if (row.use != ZefRecordUse::NotTaken)
                    ranges.emplace_back(row.iFirst, row.iLast);
    }
    return classes;
}

} // namespace

TEST(ReaderTables, TheDocsTableFromRecordToClassHoldsTheReaderTables)
{
    std::string fault;
    const std::map<std::string, Ranges> docs = docsTable(fault);
    ASSERT_EQ(fault, "");
    const std::map<std::string, Ranges> tables = readerTables();
    std::ostringstream faults;
    for (const auto& [name, ranges] : tables) {
        const auto found = docs.find(name);
        const Ranges documented = found == docs.end() ? Ranges() : joined(found->second);
        for (const auto& range : ranges)
            if (!covers(documented, range))
                faults << name << " takes record " << text(range) << ", which the docs do not give it\n";
    }
    for (const auto& [name, ranges] : docs) {
        const auto found = tables.find(name);
        if (found == tables.end()) {
            faults << "the docs name " << name << ", which is no component class with a reader table\n";
            continue;
        }
        const Ranges taken = joined(found->second);
        for (const auto& range : ranges)
            if (!covers(taken, range))
                faults << "the docs give " << name << " record " << text(range) << ", which its table does not take\n";
    }
    EXPECT_EQ(faults.str(), "");
}
