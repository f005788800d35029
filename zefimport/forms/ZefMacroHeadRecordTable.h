#pragma once
// What the head records of an old macro file set, and which of them start a macro.
#include <cstddef>

enum class ZefMacroHeadField {
    None,            // the record sets no head value
    FormatCharacter, // first character of a non-empty first field
    Scale,
    Value909,       // kept, not used
    MacroBoxNumber, // names the macro box "VEMORA5.<n>"
    Time,           // old time stamp
    BoxX,           // box rectangle, old units (0.025 mm, y downwards)
    BoxY,
    BoxWidth,
    BoxHeight,
    Value606,    // kept, not used
    FileName,    // text as read
    Description, // old language text
};

enum class ZefMacroStart {
    None,             // the record starts no macro
    WithoutVariant,   // starts a macro of variant -1
    VariantFromField, // starts a macro whose variant is the first field (0 without one)
};

struct ZefMacroHeadRecordRow {
    int record;
    ZefMacroHeadField field;
    ZefMacroStart start;
};

extern const ZefMacroHeadRecordRow g_zefMacroHeadRecordTable[];
extern const std::size_t g_zefMacroHeadRecordTableSize;

// The row of a record; null for a record that is no head record.
const ZefMacroHeadRecordRow* zefFindMacroHeadRecord(int record);
