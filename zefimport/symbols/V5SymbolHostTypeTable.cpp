/*
 * Answers which host type, placement type, tag and extras an old symbol gets, by linear searches
 * in two constant tables. The first search goes by symbol type and falls back to a default row, so
 * it has an answer for every type. A row may hold a negative marker in place of a host type: type
 * 1 has kHostTypeByNumber, which points to the second search, by symbol number. The tables are
 * constant and the searches keep no state, so they may be called in any order.
 */
#include "symbols/V5SymbolHostTypeTable.h"

// clang-format off
const V5SymbolHostTypeRow g_v5SymbolHostTypeTable[] = {
    // type, host type,         placement type,        own tag,      standard-tag code,   cable, adjust
    {0,  3,                 0,                     {0, 0, 0},    0,                    false, false},
    {1,  kHostTypeByNumber, 0,                     {0, 0, 0},    0,                    false, false},
    {2,  kHostTypeNotSet,   0,                     {0, 0, 0},    0,                    false, false},
    {24, kHostTypeNotSet,   0,                     {0, 0, 0},    0,                    false, false},
    {30, kHostTypeNotSet,   0,                     {0, 0, 0},    0,                    false, false},
    {3,  1,                 kPlacementThreeFor40,  {0, 0, 0},    0,                    false, true},
    {4,  1,                 2,                     {300, 4, 1},  0,                    false, true},
    {5,  13,                0,                     {0, 0, 0},    0,                    false, false},
    {6,  12,                0,                     {0, 0, 0},    -198,                 false, false},
    {8,  6,                 0,                     {0, 0, 0},    0,                    false, false},
    {13, 7,                 0,                     {0, 0, 0},    kStdTagComponentFlag, false, false},
    {14, 7,                 0,                     {0, 0, 0},    kStdTagComponentFlag, false, false},
    {15, 5,                 0,                     {0, 0, 0},    0,                    false, false},
    {16, 8,                 0,                     {0, 0, 0},    kStdTagComponentFlag, false, false},
    {17, 9,                 0,                     {0, 0, 0},    kStdTagComponentFlag, true,  false},
    {18, 1,                 0,                     {0, 0, 0},    kStdTagComponentFlag, true,  false},
    {19, 10,                0,                     {0, 0, 0},    kStdTagComponentFlag, true,  false},
    {20, 11,                0,                     {0, 0, 0},    0,                    false, false},
    {21, 7,                 0,                     {7, 1, 1},    0,                    false, false},
    {22, 7,                 0,                     {8, 1, 1},    0,                    false, false},
    {25, 22,                0,                     {0, 0, 0},    0,                    false, false},
    {26, 23,                0,                     {0, 0, 0},    0,                    false, false},
    {27, 24,                0,                     {0, 0, 0},    0,                    false, false},
    {28, 26,                0,                     {0, 0, 0},    0,                    false, false},
    {29, 25,                0,                     {0, 0, 0},    0,                    false, false},
};

// The symbol type -1 only fills the field: zefLookupSymbolHostType returns this row without
// comparing it. Type 7, for example, has no row and so gets host type 1, the ordinary placement
// type and adjusted terminals.
const V5SymbolHostTypeRow g_v5SymbolHostTypeDefaultRow = {
    -1, 1, kPlacementOrdinary, {0, 0, 0}, 0, false, true,
};

const V5SymbolNumberTypeRow g_v5SymbolNumberTypeTable[] = {
    {15, 14}, {64, 17}, {65, 16}, {66, 19}, {67, 18}, {68, 21}, {69, 20}, {71, 4},
};
// clang-format on

const std::size_t g_v5SymbolHostTypeTableSize = sizeof(g_v5SymbolHostTypeTable) / sizeof(g_v5SymbolHostTypeTable[0]);
// Both counts are taken here because the header declares the arrays without a bound, and sizeof
// needs the complete array. A new row is counted by itself.
const std::size_t g_v5SymbolNumberTypeTableSize =
    sizeof(g_v5SymbolNumberTypeTable) / sizeof(g_v5SymbolNumberTypeTable[0]);

const V5SymbolHostTypeRow& zefLookupSymbolHostType(V5SymbolType type)
{
    // The first matching row wins, so the rows need no order, but a second row for the same type
    // would have no effect.
    for (std::size_t i = 0; i < g_v5SymbolHostTypeTableSize; ++i)
        if (g_v5SymbolHostTypeTable[i].symbolType == type)
            return g_v5SymbolHostTypeTable[i];
    return g_v5SymbolHostTypeDefaultRow;
}

// Meant for rows marked kHostTypeByNumber. Number 64 gives 17, while 40 has no row and gives 2.
int zefLookupHostTypeByNumber(int symbolNumber)
{
    for (std::size_t i = 0; i < g_v5SymbolNumberTypeTableSize; ++i)
        if (g_v5SymbolNumberTypeTable[i].symbolNumber == symbolNumber)
            return g_v5SymbolNumberTypeTable[i].hostType;
    return 2;
}
