#pragma once
// The kinds of old macros by their macro type (ZefMacroType of the import request). A type
// without a row is a graphical macro.
#include <cstddef>

struct ZefMacroTypeRow {
    int type;
    bool logical;     // page type 1 (34 when fluid), raster 4 mm (2 mm when fluid), rastered page height
    bool pageMacro;   // answered by isPageMacro, nothing else depends on it
    bool compound;    // a lone group on the page is moved by half a page when the macro is finished
    bool groupSymbol; // the page's instances are gathered in a new group when the macro is finished
};

extern const ZefMacroTypeRow g_zefMacroTypeTable[];
extern const std::size_t g_zefMacroTypeTableSize;

// The row of a macro type; null for a graphical macro type.
const ZefMacroTypeRow* zefFindMacroType(int type);
