#pragma once
// Routing points of the old generation by old symbol number: angles, branches and crossings
// of connection lines (each kind in one or two ranges); inside a fluid box a branch or a
// crossing is placed as the fluid symbol of its row (the box's craft gives it the component
// type of that craft's graphic symbols, ZefFluidCraft).

#include <cstddef>

enum class ZefRoutingKind {
    Angle,    // Winkel
    Branch,   // Abzweigung
    Crossing, // Leitungskreuz
};

struct ZefRoutingRangeRow {
    ZefRoutingKind kind;
    int iFrom;        // smallest number of the range
    int iTo;          // largest number of the range
    int iFluidNumber; // the number inside a fluid box; 0: the number stays
};

extern const ZefRoutingRangeRow g_zefRoutingRangeTable[];
extern const std::size_t g_zefRoutingRangeTableSize;

// The row of an old symbol number; null for a number that is no routing point.
const ZefRoutingRangeRow* zefRoutingRangeOf(int iNumber);
