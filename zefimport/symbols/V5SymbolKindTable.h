#pragma once

#include "symbols/V5SymbolType.h"

#include <cstddef>

// Symbols of the host's standard symbol library are classified by their kind (record
// 997030); every kind not listed gives symbol type 7.
struct V5SymbolKindRow {
    int kind;
    int symbolType;
};

extern const V5SymbolKindRow g_v5SymbolKindTable[];
extern const std::size_t g_v5SymbolKindTableSize;

V5SymbolType zefLookupStandardSymbolType(int kind);
