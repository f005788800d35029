/*
 * Holds the direction rules of potential arrows: one lookup gives the first property-instance set,
 * the other the breaker offset.
 */
#include "devices/ZefPotentialArrowTable.h"

const ZefPotentialArrowDirectionRow g_zefPotentialArrowDirectionTable[] = {
    {1, 5},
    {2, 9},
    {3, 13},
};
const std::size_t g_zefPotentialArrowDirectionTableSize =
    sizeof(g_zefPotentialArrowDirectionTable) / sizeof(g_zefPotentialArrowDirectionTable[0]);

// The bases lie four apart: 1 for a direction without a row, then 5, 9 and 13.
int zefPotentialArrowSetBase(int iDirection)
{
    for (const ZefPotentialArrowDirectionRow& row : g_zefPotentialArrowDirectionTable)
        if (row.iDirection == iDirection)
            return row.iSetBase;
    return 1;
}

const ZefConnectionBreakerRow g_zefConnectionBreakerTable[] = {
    {-287, -286, 1, 0, 4},
    {-287, -286, 3, 0, -4},
    {-285, -284, 4, 4, 0},
    {-285, -284, 2, -4, 0},
};
const std::size_t g_zefConnectionBreakerTableSize =
    sizeof(g_zefConnectionBreakerTable) / sizeof(g_zefConnectionBreakerTable[0]);

// Symbol and direction must both fit: -287 with direction 1 gives the offset (0, 4), but with
// direction 2 it gives null.
const ZefConnectionBreakerRow* zefConnectionBreakerOf(int iSymbolNumber, int iDirection)
{
    for (const ZefConnectionBreakerRow& row : g_zefConnectionBreakerTable)
        if (iSymbolNumber >= row.iFromSymbol && iSymbolNumber <= row.iToSymbol && iDirection == row.iDirection)
            return &row;
    return nullptr;
}
