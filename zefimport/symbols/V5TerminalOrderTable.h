#pragma once

#include <cstddef>

// The order in which the terminal definitions of a variant are numbered when the variant is
// not matched against variant 0: by variant number 0 to 7, the axis compared first and the
// direction of each comparison. Other variant numbers keep the host's order.
struct V5TerminalOrderRow {
    int variant;
    bool xFirst;          // x compared first, then y; else y, then x
    bool firstAscending;  // the first axis ascending
    bool secondAscending; // the second axis ascending
};

extern const V5TerminalOrderRow g_v5TerminalOrderTable[];
extern const std::size_t g_v5TerminalOrderTableSize;

// The row of a variant number taken as an unsigned byte; null for numbers without one.
const V5TerminalOrderRow* zefLookupTerminalOrder(unsigned char variant);
