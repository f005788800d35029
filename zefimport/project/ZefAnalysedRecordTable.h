#pragma once

#include "frame/ZefReaderTable.h"

// The records of a project file whose values only the analyse pass takes: what it does with each
// (the use of each row) and whether the value is written, not converted or silent
// (ZefReaderTable). The process pass hands them on without reading their number, so it checks
// that number there, where the reader's messages are shown (the analyse pass is silent).
enum class ZefAnalysedRecordUse {
    StructureValue,      // the structure of page, device, terminal, interruption-point or cable names
    StripKind,           // the current device is a terminal strip (1) or a plug (2)
    LocationDescription, // a plant or location the old project describes, with its number
};

// The analyse pass's table; its find gives the row of a record number, or nullptr.
extern const ZefReaderTable g_zefAnalysedRecordTable;

// The field that holds the record's number, which the process pass checks.
int zefAnalysedNumberField(const ZefReaderRow& row);
