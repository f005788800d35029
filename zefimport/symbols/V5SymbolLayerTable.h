#pragma once

#include "symbols/V5SymbolType.h"

#include <cstddef>

// The default layer of a symbol's graphics by its symbol type; every type not listed (7, 9 to
// 12, 16, 23, 30) gives layer 300.
struct V5SymbolLayerRow {
    int symbolType;
    short layer;
};

extern const V5SymbolLayerRow g_v5SymbolLayerTable[];
extern const std::size_t g_v5SymbolLayerTableSize;

short zefLookupSymbolLayer(V5SymbolType type);
