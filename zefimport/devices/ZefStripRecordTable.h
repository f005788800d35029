#pragma once
// The records that carry the data of a terminal strip or a plug (its definition text, or a
// terminal that makes its own strip or plug): which data takes a record and what it reads.

#include <cstddef>

enum class ZefStripDataKind {
    Strip, // ZefTerminalStripData
    Plug,  // ZefPlugData
    Both,
};

enum class ZefStripRecordRole {
    Flags,         // record 95: bits 0 to 3 of the first character clear the four flags
    TerminalCount, // record 107001: the number of terminals of the strip
    Text,          // records 107002 and 108002: the strip's or plug's text
    PlugType,      // record 108000: the plug type of the plug catalogue
};

struct ZefStripRecordRow {
    int iRecord;
    ZefStripDataKind kind;
    ZefStripRecordRole role;
};

extern const ZefStripRecordRow g_zefStripRecordTable[];
extern const std::size_t g_zefStripRecordTableSize;

// The row of a record for a kind of data; null when that data does not take the record.
const ZefStripRecordRow* zefStripRecordOf(int iRecord, ZefStripDataKind kind);
