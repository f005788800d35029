#pragma once

#include "frame/ZefReaderTable.h"

// What the project header does with each record that belongs to no page and no component: how it
// reads and keeps the value (the kind of each row), and whether the value is written, not
// converted or silent (ZefReaderTable). Records outside the table are reported as not handled
// (text 1018).
enum class ZefProjectRecordKind {
    LanguageText,       // old language text into the header text of the record
    Text,               // first field copied into the header text of the record
    Time,               // old time stamp into the header time of the record
    LanguageTextIfTool, // language text, only with a field and a language tool
    TextIfField,        // text, only when the record has a field
    LanguageArray,      // element (record - first) of the seven descriptions
    HeaderBlock1,       // text (record mod 1000) of the first block of fourteen
    HeaderBlock2,       // text (record mod 1000) of the second block of fourteen
    State,              // the project state
    Plant,
    Location,
    CableDefinition, // starts a cable definition
    CableDetail,     // wire or cross-section of the last cable definition
    PlugDefinition,  // starts a plug definition
    PlugDetail,      // pin of the last plug definition
    ContactorDefinition,
    ContactorDetail,
    CurrentTagText, // text for the following device-tag records
    TagText1,
    TagText2,
    ExporterMessage, // a message the old exporter left in the file
    Analysed,        // read by the analyse pass (ZefAnalysedRecordTable says what becomes of it)
    Ignored,         // known and without effect on the new project
};

// The header's table; its find gives the row of a record number, or nullptr.
extern const ZefReaderTable g_zefProjectRecordTable;
