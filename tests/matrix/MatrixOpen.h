// The rows of the matrix whose faults are still open, each named by what it shows: a fault of the
// module the matrix finds and a change of the module mends. Each of them must still show a fault
// (the test says so of one that is mended, so that it leaves this list), and no other row may show
// one.
#pragma once

#include <string>
#include <vector>

namespace matrix {

// A member of a family by its number and type, as MatrixTables.h gives them.
struct MemberId {
    int number;
    int type = 0;
};

struct OpenRow {
    const char* family;            // "component", "page", ... (a family of MatrixTables.h), or "combination"
    std::vector<MemberId> members; // the members whose row is open; none: every member but those of BUT
    int record;
    const char* fields; // the fields of the record as the row writes them ("t,n"; "" any)
    const char* before; // the lines the row gives the record before it (null: any)
    const char* kase;   // the case of the row: "alone", "replaced", "edge -3", a combination's name ("" any)
    const char* shows;  // what the row shows
    std::vector<MemberId> but = {};
};

// The open row of the family's member for the record (with these fields and lines before it) and case,
// or null.
const OpenRow* openRow(const std::string& family, const MemberId& member, int record, const std::string& fields,
                       const std::string& before, const std::string& kase);

// Every open row, for the test that each names a row of the matrix.
const std::vector<OpenRow>& openRows();

} // namespace matrix
