/*
 * Row order matters: writeConnectionTexts gives row k bit k and the k-th letter pair of record
 * 100.
 */
#include "devices/ZefTerminalConnectionTextTable.h"

// Connection texts 0 to 3 of a terminal.
const ZefTerminalConnectionTextRow g_zefTerminalConnectionTextTable[] = {
    {20802, 1, true, L'A'},
    {20801, 1, false, L'B'},
    {20802, 2, true, L'C'},
    {20801, 2, false, L'D'},
};
const std::size_t g_zefTerminalConnectionTextTableSize =
    sizeof(g_zefTerminalConnectionTextTable) / sizeof(g_zefTerminalConnectionTextTable[0]);
