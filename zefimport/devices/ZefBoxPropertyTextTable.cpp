/*
 * Turns property-instance codes into text layouts by constant tables: one lookup gives a
 * predefined set, the other the layout of a box's own texts, and a last table lists those texts in
 * chain order. Codes 0, 1, 16 and 17 stand in both lookups, so finding a layout row does not mean
 * that the code has no predefined set.
 */
#include "devices/ZefBoxPropertyTextTable.h"

#include "frame/ZefPropertyId.h"

// The ranges do not overlap, so row order has no effect. Code 130 lies in 128 to 131 and gives set
// 15; code 2 lies in no range and gives 0.
const ZefBoxPropertySetRow g_zefBoxPropertySetTable[] = {
    {0, 0, 1},      {1, 1, 5},      {4, 4, 2},      {5, 5, 6},      {16, 16, 7},    {17, 17, 11},
    {20, 20, 8},    {21, 21, 12},   {64, 64, 3},    {68, 68, 4},    {80, 80, 9},    {81, 81, 13},
    {84, 84, 10},   {85, 85, 14},   {128, 131, 15}, {144, 147, 15}, {192, 195, 15}, {208, 211, 15},
    {132, 135, 16}, {148, 151, 16}, {196, 199, 16}, {212, 215, 16},
};
const std::size_t g_zefBoxPropertySetTableSize = sizeof(g_zefBoxPropertySetTable) / sizeof(g_zefBoxPropertySetTable[0]);

int zefBoxPropertySetOf(int iCode)
{
    for (const ZefBoxPropertySetRow& row : g_zefBoxPropertySetTable)
        if (iCode >= row.iFrom && iCode <= row.iTo)
            return row.iSet;
    // Zero can mean no set because the sets in the table run from 1 to 16.
    return 0;
}

namespace {
constexpr ZefBoxTextLayoutCell N = {false, 0, 0, 0, 0, false, false};
// A cell: location, attachment, docking, then R (reverse order) and C (centred).
constexpr ZefBoxTextLayoutCell c(double x, double y, int a, int d, bool r = false, bool ce = false)
{
    return {true, x, y, a, d, r, ce};
}
// A centred cell that is not reversed has to spell out false before C, as the flags go by
// position.
constexpr bool R = true;
constexpr bool C = true;
} // namespace

// In the set cells, docking 16, reverse order and attachments 7 to 9 go together; centred cells
// have attachment 4 or 6 and docking 8. Code 16 in column 2 puts the first text at (-1.5, 0) with
// attachment 4, docking 8, centred.
const ZefBoxTextLayoutRow g_zefBoxTextLayoutTable[] = {
    {0, 1, {N, N, c(-1.5, -0.5, 7, 16, R), c(-1, 0.5, 1, 8), N, N, c(1, -1, 9, 16, R), c(1, -1, 7, 16, R)}},
    {1,
     1,
     {N, N, c(1, 0.5, 3, 8), c(0, 1, 9, 16, R), c(1, 0, 1, 8), c(0, -1, 3, 8), c(1, 0, 9, 16, R), c(0, -1, 7, 16, R)}},
    {2,
     2,
     {c(1.5, -0.5, 1, 8), c(1.5, -0.5, 3, 8), c(1.5, -0.5, 9, 16, R), c(1.5, -0.5, 7, 16, R), c(-1, -0.5, 3, 8),
      c(-1, -1, 9, 16, R), c(-1, -1, 7, 16, R), c(-1, -0.5, 1, 8)}},
    {3,
     3,
     {c(0, -1.5, 1, 8), c(0, -1.5, 3, 8), c(0, -1.5, 9, 16, R), c(0, -1.5, 7, 16, R), c(1, 0.5, 7, 16, R),
      c(1, 0.5, 1, 8), c(1, 0.5, 3, 8), c(1, 1, 9, 16, R)}},
    {16, 7, {N, N, c(-1.5, 0, 4, 8, false, C), c(-1.5, 0, 2, 8), N, N, c(1.5, 0, 6, 8, false, C), c(1.5, 0, 8, 16, R)}},
    {17, 5, {N, N, c(0, 0.5, 2, 8), c(0, 1.5, 6, 8, false, C), N, N, c(0, -0.5, 8, 16, R), c(0, -0.5, 4, 8, false, C)}},
    {18,
     8,
     {c(1.5, 0, 4, 8, false, C), c(1.5, 0, 2, 8), c(1.5, 0, 6, 8, false, C), c(1.5, 0, 8, 16, R),
      c(-1, 0, 6, 8, false, C), c(-1.5, 0, 8, 16, R), c(-1, 0, 4, 8, false, C), c(-1, 0, 2, 8)}},
    {19,
     6,
     {c(0, -1.5, 2, 8), c(0, -1.5, 6, 8, false, C), c(0, -1.5, 8, 16, R), c(0, -1.5, 4, 8, false, C),
      c(0, 0.5, 8, 16, R), c(0, 0.5, 4, 8, false, C), c(0, 0.5, 2, 8), c(0, 0.5, 6, 8, false, C)}},
};
const std::size_t g_zefBoxTextLayoutTableSize = sizeof(g_zefBoxTextLayoutTable) / sizeof(g_zefBoxTextLayoutTable[0]);

const ZefBoxTextLayoutRow* zefBoxTextLayoutOf(int iCode)
{
    for (const ZefBoxTextLayoutRow& row : g_zefBoxTextLayoutTable)
        if (row.iCode == iCode)
            return &row;
    return nullptr;
}

// Row order is the chain order, so moving a row moves its text; a reversed cell starts with
// MountingLocation and ends with DeviceTag.
const ZefBoxTextRow g_zefBoxTextTable[] = {
    {ZefPropertyId::DeviceTag, 0, 400},          {ZefPropertyId::DisplayedText20300, 0, 440},
    {ZefPropertyId::PotentialCode, 0, 500},      {ZefPropertyId::LanguageText20901, 1, 504},
    {ZefPropertyId::FunctionDefinition, 0, 501}, {ZefPropertyId::EngravingText, 0, 502},
    {ZefPropertyId::MountingLocation, 0, 503},
};
const std::size_t g_zefBoxTextTableSize = sizeof(g_zefBoxTextTable) / sizeof(g_zefBoxTextTable[0]);
