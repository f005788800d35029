// The component classes of the dispatch table and the tables of what they read: the kinds of
// component (one old symbol number and component type for each row of the dispatch table, and
// the further numbers a class reads its own way), and the record numbers a test offers them.
#pragma once

#include "document/ZefBaseComponent.h"
#include "document/ZefCompDispatchTable.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordDefinition.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace readertables {

// One kind of component: what the dispatch table makes of an old symbol number and a component
// type.
struct Kind {
    int symbol = 0;
    int type = 0;
    int row = 0; // the row of the dispatch table
    std::string className;
};

// The old symbol numbers a class of the dispatch table reads in a way of its own (a kind of box,
// a PLC point, a potential point ...), beside the first number of each row.
inline const std::vector<int>& ownWayNumbers()
{
    static const std::vector<int> numbers = {-999, -94, -19, -105, -22, -21, -13, -12, -11, -10, -93, -81, -82, -288,
                                             -321, -299, -301, -302, -286, -284, -280, -283, -1100,
                                             // a chain start of dimensions, which never shows its text
                                             -110};
    return numbers;
}

// The kind of an old symbol number and component type; row -1 for a class that is not converted.
inline Kind kindOf(int symbol, int type)
{
    const ZefCompDispatchRow& row = ZefCompDispatchTable::findRow(symbol, type);
    Kind kind;
    kind.symbol = symbol;
    kind.type = type;
    kind.row = static_cast<int>(&row - &ZefCompDispatchTable::getRow(0));
    kind.className = row.pszClassName;
    if (!row.pfnCreate)
        kind.row = -1;
    return kind;
}

// One kind of each row of the dispatch table (its first number of the range -1100 to 10 with a
// component type the row takes: 0, or 100 for terminals and pins), and one of each number a class
// reads its own way.
inline std::vector<Kind> componentKinds()
{
    std::vector<Kind> kinds;
    std::set<std::pair<int, int>> seen;
    auto add = [&](int symbol, int type) {
        const Kind kind = kindOf(symbol, type);
        if (kind.row < 0 || !seen.insert({symbol, type}).second)
            return;
        kinds.push_back(kind);
    };
    std::set<int> rows;
    for (int type : {0, 100})
        for (int symbol = -1100; symbol <= 10; ++symbol) {
            const Kind kind = kindOf(symbol, type);
            if (kind.row >= 0 && rows.insert(kind.row).second)
                add(symbol, type);
        }
    for (int symbol : ownWayNumbers())
        add(symbol, 0);
    return kinds;
}

// A new component of the kind, not on a document, that has read its record 850.
inline std::unique_ptr<ZefBaseComponent> makeComponent(const Kind& kind)
{
    std::unique_ptr<ZefBaseComponent> component = ZefCompDispatchTable::getRow(kind.row).pfnCreate(nullptr);
    ZefEntry start(nullptr, 0);
    start.setNumbers(850, 850);
    for (const std::wstring& field : {std::wstring(L"400"), std::wstring(L"400"), std::wstring(L"0"),
                                      std::to_wstring(kind.type), std::to_wstring(kind.symbol), std::wstring(L"0")})
        start.appendField(EString(field));
    component->addEntry(start);
    return component;
}

// The record numbers a test offers a reader: every number of a row of the record definition
// table and of the given tables (and of the tables they lead to), every number from -300 to 1200
// and the compound numbers around those of the tables.
inline std::set<int> offeredRecords(const std::vector<const ZefReaderTable*>& tables)
{
    std::set<int> records;
    for (int i = 0; i < ZefRecordDefinition::getRowCount(); ++i)
        records.insert(ZefRecordDefinition::getTable()[i].m_iRecordNumber);
    for (int r = -300; r <= 1200; ++r)
        records.insert(r);
    for (const ZefReaderTable* table : tables)
        for (const ZefReaderTable* t = table; t; t = t->base())
            for (const ZefReaderRow& row : *t)
                for (int r = row.iFirst - 2; r <= row.iLast + 2; ++r)
                    records.insert(r);
    for (int base : {107000, 108000, 109000, 116000, 201000, 203000, 280000, 350000, 360000, 908000, 920000, 997000})
        for (int r = base; r <= base + 60; ++r)
            records.insert(r);
    records.erase(850);
    return records;
}

} // namespace readertables
