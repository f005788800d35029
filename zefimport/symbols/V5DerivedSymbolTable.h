#pragma once

#include <cstddef>

// The rules of the derived symbols of a library.
//
// Offset tables: three lists of 17 offsets (millimetres) by which the variants of a symbol
// joined to another are moved; entry n moves the n-th variant. Entries not listed are (0, 0).
// The second table's entry 16 becomes (0, 5.6) after the contact-and-connection symbols.
struct V5DerivedOffsetRow {
    int table; // 1, 2 or 3
    int variant;
    double x;
    double y;
};

extern const V5DerivedOffsetRow g_v5DerivedOffsetTable[];
extern const std::size_t g_v5DerivedOffsetTableSize;

// The wire-connection symbols made of the "W" and "WL" symbols and another symbol, for each
// symbol of tag 5.90.2 (counter c = 0, 10, 20 ...), in this order: the base (the "W" or "WL"
// symbol joined to that symbol), the other symbol by name and number (0 = any), the name
// suffix, the new number c + numberOffset, the tag 203.1.tagId and the offset table.
struct V5WireConnectionRow {
    const wchar_t* base; // L"W" or L"WL"
    const wchar_t* otherName;
    short otherNumber;
    const wchar_t* suffix;
    int numberOffset;
    short tagId;
    int offsetTable;
};

extern const V5WireConnectionRow g_v5WireConnectionTable[];
extern const std::size_t g_v5WireConnectionTableSize;
