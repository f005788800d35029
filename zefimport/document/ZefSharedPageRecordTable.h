#pragma once
// The records a macro page reads as a page does: the grid code (909), the scale (912) and the
// format character (923), with the head value each sets on a macro and what the macro does with
// it. A page reads them by its record table (project/ZefPageRecordTable), a macro by its head
// table (forms/ZefMacroHeadRecordTable), which leads to these rows after its own.

#include "frame/ZefReaderTable.h"

// The head values of an old macro that its records set.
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

// The rows of the shared page records, as a macro reads them (their kind: the head value each sets);
// its find gives the row of a page record that a macro page reads too, null for any other record.
extern const ZefReaderTable g_zefSharedPageRecordTable;
