#pragma once
// The old symbol numbers of device end terminals: what kind of point each is, the number it is
// imported as and the number its function definition is looked up by.

#include <cstddef>

enum ZefEndTerminalKind : unsigned {
    eEndTerminalPlc = 1,                // a PLC connection point (PLC address properties)
    eEndTerminalPlcCard = 2,            // a PLC card connection point (texts laid out by format)
    eEndTerminalPotentialCandidate = 4, // a potential point unless its full tag holds ":"
    eEndTerminalBoxConnection = 8,      // a connection point on the edge of a black box
};

struct ZefGeraeteEndKlmRow {
    int iFrom;
    int iTo;
    unsigned uKind;  // ZefEndTerminalKind bits
    int iRenumberTo; // the number the point is imported as; 0 keeps its own
    int iFctDefKey;  // the number its function definition is looked up by; 0 its own
};

extern const ZefGeraeteEndKlmRow g_zefGeraeteEndKlmTable[];
extern const std::size_t g_zefGeraeteEndKlmTableSize;

// The row of an old symbol number; null for a number that is no device end terminal.
const ZefGeraeteEndKlmRow* zefGeraeteEndKlmOf(int iSymbolNumber);

// The number a device end terminal is imported as: the number of its row's renumbering; a
// potential point whose full tag names a terminal (holds ":") is the connection point nine
// numbers up (-300 to -297 become -291 to -288); any other keeps its number.
int zefGeraeteEndKlmImportNumber(int iSymbolNumber, bool bFullTagNamesTerminal);
