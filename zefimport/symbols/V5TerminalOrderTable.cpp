/*
 * Holds the numbering orders and finds one by its variant number. Variant 6, for example, compares
 * x first and then y, both ascending.
 */
#include "symbols/V5TerminalOrderTable.h"

const V5TerminalOrderRow g_v5TerminalOrderTable[] = {
    {0, true, true, false},  {1, false, true, true},  {2, true, false, true}, {3, false, false, false},
    {4, true, false, false}, {5, false, false, true}, {6, true, true, true},  {7, false, true, false},
};

const std::size_t g_v5TerminalOrderTableSize = sizeof(g_v5TerminalOrderTable) / sizeof(g_v5TerminalOrderTable[0]);

const V5TerminalOrderRow* zefLookupTerminalOrder(unsigned char variant)
{
    // The byte widens to int for the comparison, so 200 matches no row.
    for (std::size_t i = 0; i < g_v5TerminalOrderTableSize; ++i)
        if (g_v5TerminalOrderTable[i].variant == variant)
            return &g_v5TerminalOrderTable[i];
    return nullptr;
}
