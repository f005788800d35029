// The converter's own reader tables beside the matrix: the row of the table that takes a record of
// a member (a component's class, or its base's; the page's table; the project header's and the
// first reading pass's), so that the judge holds what the import made of the record against what
// its row says: a value of a not-converted row is named, and the value of every written row is
// written by at least one member of the matrix.
#pragma once

#include "MatrixTables.h"

#include "frame/ZefReaderTable.h"

#include <string>
#include <vector>

namespace matrix {

// A row of a reader table, with the table whose own row it is.
struct ReaderRow {
    const ZefReaderTable* table = nullptr;
    const ZefReaderRow* row = nullptr;
};

// The rows that take record NUMBER of the member of the family (none for a record no reader of the
// member has a row for, or a family the matrix does not hold reader tables of). A project header's
// record has a row in the header's table or in the first reading pass's, or both.
std::vector<ReaderRow> readerRowsOf(const Family& family, const Member& member, int number);

// Whether the row holds a value the converter writes or names (a written or not-converted row).
bool holdsAValue(const ZefReaderRow& row);

// Every row that holds a value of the tables the members of the family read (of a component class,
// its table and its bases'), each once; but the row of the record that makes a member what it is
// (the 850 that starts a component, the 902 that gives a page its type), which every case holds.
std::vector<ReaderRow> valueRowsOf(const Family& family);

// The row as a reader of the tables names it: "ZefTerminal 360017..360017".
std::string nameOf(const ReaderRow& row);

} // namespace matrix
