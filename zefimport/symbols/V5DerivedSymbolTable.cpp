/*
 * Holds the rule data as plain rows, with the row counts beside them for loops in other sources.
 */
#include "symbols/V5DerivedSymbolTable.h"

// clang-format off
const V5DerivedOffsetRow g_v5DerivedOffsetTable[] = {
    {1, 0, 4.0, 0.0},  {1, 2, -4.0, 0.0},  {1, 4, -4.0, 0.0},  {1, 6, 4.0, 0.0},  {1, 16, 0.0, 2.8},
    {2, 0, 8.0, 0.0},  {2, 2, -8.0, 0.0},  {2, 4, -8.0, 0.0},  {2, 6, 8.0, 0.0},  {2, 16, 0.0, 2.8},
    {3, 0, 12.0, 0.0}, {3, 2, -12.0, 0.0}, {3, 4, -12.0, 0.0}, {3, 6, 12.0, 0.0}, {3, 16, 0.0, 5.6},
};

// With counter 10 the first row yields number 567, tag 203.1.1 and offset table 2. The ten offsets
// 551 to 560 are all different, so counters ten apart never produce the same number.
const V5WireConnectionRow g_v5WireConnectionTable[] = {
    {L"W",  L"W",      15, L"_1_", 557, 1,  2},
    {L"W",  L"W",      15, L"_2_", 558, 1,  3},
    {L"WL", L"W",      15, L"_1_", 551, 1,  2},
    {L"WL", L"W",      15, L"_2_", 554, 1,  3},
    {L"WL", L"WWR",    17, L"_1_", 552, 10, 2},
    {L"WL", L"WWR",    17, L"_2_", 555, 10, 3},
    {L"WL", L"WWL",    19, L"_1_", 553, 11, 2},
    {L"WL", L"WWL",    19, L"_2_", 556, 11, 3},
    {L"WL", L"CONCOL", 0,  L"_1_", 559, 11, 2},
    {L"WL", L"CONCOL", 0,  L"_2_", 560, 11, 3},
};
// clang-format on

const std::size_t g_v5DerivedOffsetTableSize = sizeof(g_v5DerivedOffsetTable) / sizeof(g_v5DerivedOffsetTable[0]);
// Computed here because the header declares the arrays without a bound, which rules out sizeof
// elsewhere.
const std::size_t g_v5WireConnectionTableSize = sizeof(g_v5WireConnectionTable) / sizeof(g_v5WireConnectionTable[0]);
