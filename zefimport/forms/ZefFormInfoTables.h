#pragma once
#include <cstddef>

// The report pages of the old generation and what a page record keeps of them.

// The placeholder texts whose values a report page of a type collects: (page type, old key).
struct ZefFormValueFilterRow {
    unsigned char pageType;
    int key;
};

extern const ZefFormValueFilterRow g_zefFormValueFilterTable[];
extern const std::size_t g_zefFormValueFilterTableSize;

// True when a page of the type collects the values of the key.
bool zefCollectsFormValue(unsigned char pageType, int key);

// The project setting that gives the kind of output of a report page of a type.
struct ZefKindOfOutputRow {
    unsigned char pageType;
    const wchar_t* setting;
};

extern const ZefKindOfOutputRow g_zefKindOfOutputTable[];
extern const std::size_t g_zefKindOfOutputTableSize;

// The setting of a page type; null for a type whose kind of output no setting gives.
const wchar_t* zefKindOfOutputSetting(unsigned char pageType);
