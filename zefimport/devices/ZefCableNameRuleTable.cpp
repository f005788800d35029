/*
 * Maps a cable name format to its rule by a linear search, in which the first matching row wins.
 */
#include "devices/ZefCableNameRuleTable.h"

namespace {
using R = ZefCableNameRule;
} // namespace

// From 3 to 8, odd formats use kind 1 and even ones kind 2.
const ZefCableNameRuleRow g_zefCableNameRuleTable[] = {
    {0, R::ModeOff},           {1, R::ReportAndModeOff},  {2, R::ReportAndModeOff},  {3, R::DestinationsKind1},
    {4, R::DestinationsKind2}, {5, R::DestinationsKind1}, {6, R::DestinationsKind2}, {7, R::DestinationsKind1},
    {8, R::DestinationsKind2}, {9, R::ModeOff},           {10, R::ModeOff},
};
const std::size_t g_zefCableNameRuleTableSize = sizeof(g_zefCableNameRuleTable) / sizeof(g_zefCableNameRuleTable[0]);

ZefCableNameRule zefCableNameRule(int format)
{
    // Format 5 gives DestinationsKind1; 11 has no row and falls through to ModeOff.
    for (std::size_t i = 0; i < g_zefCableNameRuleTableSize; ++i)
        if (g_zefCableNameRuleTable[i].format == format)
            return g_zefCableNameRuleTable[i].rule;
    return R::ModeOff;
}
