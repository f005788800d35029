#include "MatrixReaderRows.h"

#include "ReaderTables.h"

#include "project/ZefAnalysedRecordTable.h"
#include "project/ZefPageRecordTable.h"
#include "project/ZefProjectRecordTable.h"

#include <map>
#include <memory>
#include <set>

namespace matrix {

namespace {

// The reader table of the member's class of component (a text's with the row of its own record,
// its symbol number); null for a kind the import does not convert.
const ZefReaderTable* componentTable(const Member& member)
{
    static std::map<std::pair<int, int>, std::unique_ptr<ZefBaseComponent>> made;
    const readertables::Kind kind = readertables::kindOf(member.number, member.type);
    if (kind.row < 0)
        return nullptr;
    std::unique_ptr<ZefBaseComponent>& component = made[{member.number, member.type}];
    if (!component)
        component = readertables::makeComponent(kind);
    return &component->readerTable();
}

// The tables a member of the family reads its records by, first to last.
std::vector<const ZefReaderTable*> tablesOf(const Family& family, const Member& member)
{
    const std::string name = family.name;
    if (name == "component") {
        const ZefReaderTable* table = componentTable(member);
        return table ? std::vector<const ZefReaderTable*>{table} : std::vector<const ZefReaderTable*>{};
    }
    if (name == "page")
        return {&g_zefPageRecordTable};
    if (name == "header")
        return {&g_zefProjectRecordTable, &g_zefAnalysedRecordTable};
    return {};
}

// The record that makes a member of the family what it is, which every case of the member holds and
// none has under test: the 850 that starts a component, the 902 that gives a page its type.
int memberRecord(const Family& family)
{
    const std::string name = family.name;
    return name == "component" ? 850 : name == "page" ? 902 : 0;
}

// The table of the chain from TABLE whose own row ROW is (TABLE itself for the row of every other
// record).
const ZefReaderTable* ownerOf(const ZefReaderTable& table, const ZefReaderRow* row)
{
    for (const ZefReaderTable* t = &table; t; t = t->base())
        if (row >= t->begin() && row < t->end())
            return t;
    return &table;
}

} // namespace

std::vector<ReaderRow> readerRowsOf(const Family& family, const Member& member, int number)
{
    std::vector<ReaderRow> rows;
    for (const ZefReaderTable* table : tablesOf(family, member))
        if (const ZefReaderRow* row = table->find(number))
            rows.push_back({ownerOf(*table, row), row});
    return rows;
}

bool holdsAValue(const ZefReaderRow& row)
{
    return row.use == ZefRecordUse::Written || row.use == ZefRecordUse::NotConverted;
}

std::vector<ReaderRow> valueRowsOf(const Family& family)
{
    std::vector<ReaderRow> rows;
    std::set<const ZefReaderRow*> seen;
    const auto add = [&](const ZefReaderTable* owner, const ZefReaderRow* row) {
        if (row && holdsAValue(*row) && !row->holds(memberRecord(family)) && seen.insert(row).second)
            rows.push_back({owner, row});
    };
    for (const Member& member : family.members)
        for (const ZefReaderTable* table : tablesOf(family, member)) {
            for (const ZefReaderTable* t = table; t; t = t->base())
                for (const ZefReaderRow& row : *t)
                    add(t, &row);
            add(table, table->otherwise());
        }
    return rows;
}

std::string nameOf(const ReaderRow& row)
{
    return std::string(row.table->reader()) + " " + std::to_string(row.row->iFirst) + ".." +
           std::to_string(row.row->iLast);
}

} // namespace matrix
