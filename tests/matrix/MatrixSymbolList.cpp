// The records of an old symbol file at the level of the library (the list of symbols).
//
// An old symbol file (see DEMOSYM.ASC) is a text file of exchange records. Lines before its version
// record "1000 <version>" are skipped by the header check (a version of at most 4000 passes it); the
// library records 1001 to 1013 follow it. Then come the symbols, each "1100 <number>" with its own
// records (1101 name, 1102 description, 1103 component flag, ...), its variants, each opened by "1105
// <variant>", holding drawing records ("1110 <command>,<values>", which the reader numbers 1110 x 1000
// + command), terminals (1111) and property placements (997032) and closed by "1150", and "1151"
// ending the symbol. A symbol is written into the library when its first variant closes, so its own
// records stand before its first 1105; the library header is written at the first 1100, so the library
// records stand before it.
//
// A member is one beginning of the file (SymbolFileStart): the version its lines write, and those
// lines up to the version record. The record under test follows the setup, and the matrix ends the
// file with one symbol:
//     1100 500
//     1101 MATRIX
//     1103 20
//     1105 0
//     1110 1,0,-100,0,100
//     1111 0,-100,0,1,0,0,0,0,0,0
//     1111 0,100,0,0,0,1,0,0,0,0
//     1150
//     1151
#include "MatrixTables.h"

namespace matrix {

const Family& symbolListFamily()
{
    static const Family family{
        "symbol list",
        memberList<SymbolFileStart>({
            {4000, "1000 4000", "version 4000, the highest the header check accepts"},
            {1, "; a line before the version record\n1000 1",
             "a line before the version record, which the header check skips; a low version"},
            {4001, "1000 4001",
             "a version above 4000: the header check fails (message 1005) and the analyse pass reads nothing, but the "
             "library is made and filled all the same"},
        }),
        recordList<Row>({
            {0, {text()}, "", "a line that is no record (a comment line): read as record 0; the library refuses it"},
            {940, {fixed("")}, "", "field separator: its first character separates the fields from here on"},
            {998, {text()}, "1004 Matrix symbols", "continues the record before it on a new line"},
            {1000,
             {number()},
             "",
             "a second version record: starts a new library header; symbols written before it stay in the library"},
            {1001, {text()}, "", "date of the library (kept with the header)"},
            {1002, {text()}, "", "time of the library (kept with the header)"},
            {1003, {number()}, "", "number of symbols (kept with the header)"},
            {1004,
             {language()},
             "",
             "description of the library: a property of the new library",
             {{0, "DMSymbolLibrary", "15011.0"}}},
            {1005, {text()}, "", "symbol-file data, entry 7 (kept with the header)"},
            {1006, {text()}, "", "symbol-file data, entry 6 (kept with the header)"},
            {1007, {text()}, "", "symbol-file data, entry 5 (kept with the header)"},
            {1008, {text()}, "", "symbol-file data, entry 4 (kept with the header)"},
            {1009, {text()}, "", "symbol-file data, entry 3 (kept with the header)"},
            {1010, {text()}, "", "symbol-file data, entry 2 (kept with the header)"},
            {1011, {text()}, "", "symbol-file data, entry 1 (kept with the header)"},
            {1012, {text()}, "", "symbol-file data, entry 0 (kept with the header)"},
            {1013, {number()}, "", "a flag of the library (kept with the header)"},
            {1014, {text()}, "", "any other record before the first symbol: the library refuses it"},
        }),
    };
    return family;
}

} // namespace matrix
