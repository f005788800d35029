#pragma once
// What the head records of an old macro file set, what the macro does with each value, and which
// of them start a macro: the table of the macro file's head (ZefReaderTable, the kind of each row
// is the head value it sets). The records a macro page reads as a page does (909, 912, 923) are
// rows of the shared page records (document/ZefSharedPageRecordTable), to which this table leads.
#include "document/ZefSharedPageRecordTable.h"

enum class ZefMacroStart {
    None,             // the record starts no macro
    WithoutVariant,   // starts a macro of variant -1
    VariantFromField, // starts a macro whose variant is the first field (0 without one)
};

// The macro file's head; its find gives the row of a head record (the macro's own, or one of the
// shared page records), null for a record that is no head record.
extern const ZefReaderTable g_zefMacroHeadTable;

// Whether the record starts a macro, and how.
ZefMacroStart zefMacroStartOf(int record);
