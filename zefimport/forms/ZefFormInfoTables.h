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

// The report kinds whose kind of output a project setting gives. A report page reads it by its
// page type; once a report page of a terminal, plug or cable report has an output group, every
// report of its output group kind goes by output group (the settings of the group are set).
enum class ZefOutputGroupKind : unsigned char {
    None,            // no output groups
    TerminalAndPlug, // terminal and plug reports
    Cable,           // cable reports
};

struct ZefKindOfOutputRow {
    unsigned char pageType; // the report page type that reads the setting; 0: no page type does
    const wchar_t* setting;
    ZefOutputGroupKind outputGroups;
};

extern const ZefKindOfOutputRow g_zefKindOfOutputTable[];
extern const std::size_t g_zefKindOfOutputTableSize;

// The setting of a page type; null for a type whose kind of output no setting gives.
const wchar_t* zefKindOfOutputSetting(unsigned char pageType);
