#pragma once
#include <cstddef>

// What a page does with its own records. Records outside the table go to the page's
// designation (page name, plant, location), which answers false for the others.
enum class ZefPageRecordKind {
    PageType,      // old page type
    LanguageText,  // old language text
    Text,          // text as read
    LanguageArray, // element (record - first) of the seven texts
    Raster,        // old grid code
    Nothing,       // known, without effect
    Scale,
    Time,
    Flag,              // value != 0, only when the record has a field
    Value916,          // kept, not used
    TextNoBackslash,   // text without a leading backslash
    FormatCharacter,   // first character of a non-empty value
    GraphicalFormPage, // base name of the page's parameter set
};

struct ZefPageRecordRow {
    int first;
    int last;
    ZefPageRecordKind kind;
};

extern const ZefPageRecordRow g_zefPageRecordTable[];
extern const std::size_t g_zefPageRecordTableSize;

const ZefPageRecordRow* zefFindPageRecord(int record);
