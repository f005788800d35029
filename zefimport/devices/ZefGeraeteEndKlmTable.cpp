/*
 * Classifies old symbol numbers through a table of closed ranges: one function finds the row, the
 * other turns that row into the number used for import.
 */
#include "devices/ZefGeraeteEndKlmTable.h"

// The ranges do not overlap, so the order of the rows does not matter. iFrom is the more negative
// bound; a row with its bounds swapped would match nothing.
const ZefGeraeteEndKlmRow g_zefGeraeteEndKlmTable[] = {
    {-332, -332, eEndTerminalBoxConnection, 0, -330},
    {-331, -331, eEndTerminalBoxConnection, 0, -329},
    {-330, -329, eEndTerminalBoxConnection, 0, 0},
    {-323, -320, eEndTerminalPlc | eEndTerminalPlcCard, 0, -320},
    {-307, -307, 0, -331, 0},
    {-306, -306, eEndTerminalPotentialCandidate, -331, 0},
    {-305, -305, eEndTerminalBoxConnection, 0, 0},
    {-304, -301, eEndTerminalPlc, 0, -301},
    {-300, -297, eEndTerminalPotentialCandidate, 0, 0},
    {-291, -288, 0, 0, -288},
};
const std::size_t g_zefGeraeteEndKlmTableSize = sizeof(g_zefGeraeteEndKlmTable) / sizeof(g_zefGeraeteEndKlmTable[0]);

const ZefGeraeteEndKlmRow* zefGeraeteEndKlmOf(int iSymbolNumber)
{
    for (const ZefGeraeteEndKlmRow& row : g_zefGeraeteEndKlmTable)
        if (iSymbolNumber >= row.iFrom && iSymbolNumber <= row.iTo)
            return &row;
    return nullptr;
}

int zefGeraeteEndKlmImportNumber(int iSymbolNumber, bool bFullTagNamesTerminal)
{
    const ZefGeraeteEndKlmRow* pRow = zefGeraeteEndKlmOf(iSymbolNumber);
    if (!pRow)
        return iSymbolNumber;
    // Tested before the tag: -306 is also a potential candidate, but becomes -331 even with a
    // terminal in its full tag, not -306 + 9 = -297.
    if (pRow->iRenumberTo != 0)
        return pRow->iRenumberTo;
    if ((pRow->uKind & eEndTerminalPotentialCandidate) != 0 && bFullTagNamesTerminal)
        return iSymbolNumber + 9;
    return iSymbolNumber;
}
