#pragma once
#include <cstddef>

// The records of a project file whose values only the analyse pass takes: the process pass hands
// them on without reading their number, so it checks that number there, where the reader's
// messages are shown (the analyse pass is silent).
enum class ZefAnalysedRecordUse {
    StructureValue,      // the structure of page, device, terminal, interruption-point or cable names
    StripKind,           // the current device is a terminal strip (1) or a plug (2)
    LocationDescription, // a plant or location the old project describes, with its number
};

struct ZefAnalysedRecordRow {
    int record;
    int numberField; // the field that holds the record's number
    ZefAnalysedRecordUse use;
};

extern const ZefAnalysedRecordRow g_zefAnalysedRecordTable[];
extern const std::size_t g_zefAnalysedRecordTableSize;

// The row of a record number, or nullptr.
const ZefAnalysedRecordRow* zefFindAnalysedRecord(int record);
