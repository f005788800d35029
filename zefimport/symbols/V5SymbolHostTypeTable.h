#pragma once

#include "symbols/V5SymbolType.h"

#include <cstddef>

// What a symbol type gives the host symbol when it is written: its host type, its placement
// type and the extras (a function-definition tag of its own, the code its standard tag is
// looked up by, cable data, whether its terminals are adjusted to variant 0). Every symbol
// type not listed (7, 9 to 12, 23) takes the default row.
struct V5SymbolHostTypeRow {
    int symbolType;
    int hostType;      // kHostTypeNotSet or kHostTypeByNumber, else the type
    int placementType; // kPlacementOrdinary or kPlacementThreeFor40, else the type
    short tag[3];      // a tag of its own; 0.0.0 for none
    int stdTagCode;    // kStdTagComponentFlag, else the code (0 for none)
    bool cableData;
    bool adjustTerminals;
};

constexpr int kHostTypeNotSet = -1;
constexpr int kHostTypeByNumber = -2;
// The ordinary placement type of the symbol (1, or 2 when asked for), by the fluid rule.
constexpr int kPlacementOrdinary = -1;
// 3 for symbol number 40, else 0.
constexpr int kPlacementThreeFor40 = -2;
constexpr int kStdTagComponentFlag = 0x7FFFFFFF;

extern const V5SymbolHostTypeRow g_v5SymbolHostTypeTable[];
extern const std::size_t g_v5SymbolHostTypeTableSize;
// The row of every symbol type without a row of its own.
extern const V5SymbolHostTypeRow g_v5SymbolHostTypeDefaultRow;

const V5SymbolHostTypeRow& zefLookupSymbolHostType(V5SymbolType type);

// The host type of a symbol of type 1 by its number (2 for numbers not listed).
struct V5SymbolNumberTypeRow {
    int symbolNumber;
    int hostType;
};

extern const V5SymbolNumberTypeRow g_v5SymbolNumberTypeTable[];
extern const std::size_t g_v5SymbolNumberTypeTableSize;

int zefLookupHostTypeByNumber(int symbolNumber);
