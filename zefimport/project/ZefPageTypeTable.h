#pragma once
#include <cstddef>

// Old page types and the host page types they become. Every old type that is not
// listed here (0, 11, 29 to 99, above 103) becomes host page type 0.
struct ZefPageTypeRow {
    unsigned oldType;
    unsigned char hostType;
};

extern const ZefPageTypeRow g_zefPageTypeTable[];
extern const std::size_t g_zefPageTypeTableSize;

// The host page type of an old page type (0 when the old type is unknown).
unsigned char zefLookupHostPageType(unsigned oldType);
