#pragma once

#include "symbols/V5SymbolType.h"

#include <cstddef>

// How the connection-point texts of a variant look by its symbol type: the layer, whether
// they are invisible, and the two flags P and S that choose the extra property of the
// first-labelled terminal. Types 3 and 4 choose layer and S by the host symbol. Every symbol
// type not listed gets no connection-point texts.
struct V5TermTextStyleRow {
    int symbolType;
    short layer;
    bool invisible;
    bool flagP;
    bool flagS;
    bool byPlacementType; // layer 428 or 432 and S by the host symbol (types 3 and 4)
};

extern const V5TermTextStyleRow g_v5TermTextStyleTable[];
extern const std::size_t g_v5TermTextStyleTableSize;

// The row of a symbol type; null for a type without connection-point texts.
const V5TermTextStyleRow* zefLookupTermTextStyle(V5SymbolType type);
