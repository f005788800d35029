#pragma once
// What the head records of an old macro file set, and which of them start a macro. The records
// a macro page reads as a page does (909, 912, 923) are rows of the shared page records
// (document/ZefSharedPageRecordTable), which name the head value each sets.
#include "document/ZefSharedPageRecordTable.h"

#include <cstddef>
#include <optional>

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

// The row of a record (for a record the page record table shares, a row that starts no
// macro); empty for a record that is no head record.
std::optional<ZefMacroHeadRecordRow> zefFindMacroHeadRecord(int record);
