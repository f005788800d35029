#pragma once

#include "symbols/V5SymbolType.h"

#include <cstddef>

// The standard property texts of a variant without placements of its own, by symbol type:
// the main property and its layer, where it stands, a second property 4 mm below it and, for
// types 9 to 11, two texts of a further property. Every type not listed gets none.
enum class V5PropertyTextPlace {
    NumberTable,   // the number table below, else record 1106 with its attachment
    MainLeft,      // record 1106 moved 1 mm left, attachment 6
    MainAndSecond, // records 1106 and 1107 moved 1 mm left, attachment of 1106; five texts at 1107
};

struct V5PropertyTextRow {
    int symbolType;
    unsigned short mainProperty;
    short mainLayer;
    V5PropertyTextPlace place;
    unsigned short secondProperty; // 0 for none
    short secondLayer;
    unsigned short moreProperty; // 0 for none
    short moreLayer;
};

extern const V5PropertyTextRow g_v5PropertyTextTable[];
extern const std::size_t g_v5PropertyTextTableSize;

const V5PropertyTextRow* zefLookupPropertyText(V5SymbolType type);

// Fixed places of the main text for some symbol numbers (key = symbol number * 10 + a second
// digit that is always 0): position in millimetres and attachment.
struct V5PropertyTextNumberRow {
    int key;
    double x;
    double y;
    int attachment;
};

extern const V5PropertyTextNumberRow g_v5PropertyTextNumberTable[];
extern const std::size_t g_v5PropertyTextNumberTableSize;

const V5PropertyTextNumberRow* zefLookupPropertyTextNumber(int key);

// The five texts that type 12 places at record 1107, in chain order.
struct V5PropertyTextChainRow {
    unsigned short property;
    short index;
    short layer;
};

extern const V5PropertyTextChainRow g_v5PropertyTextChainTable[];
extern const std::size_t g_v5PropertyTextChainTableSize;
