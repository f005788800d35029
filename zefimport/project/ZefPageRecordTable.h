#pragma once

#include "frame/ZefReaderTable.h"

// What a page does with each of its own records: how it reads and keeps the value, and how the
// host page receives it when the page is created (the kind of each row), and whether the value
// is written, not converted or silent (ZefReaderTable). Which of them a macro page reads too
// (grid code, scale, format character) the shared page records say
// (document/ZefSharedPageRecordTable).
enum class ZefPageRecordKind {
    // Kinds the host page receives as properties: the mapped property of the record, or
    // (Raster) one of its own.
    LanguageText,    // old language text, kept by record number; written when it holds data
    LanguageArray,   // old language text, kept by record number; written under the index
                     // (record - first + 1) of the property, when it holds data
    Text,            // text as read, kept by record number; written when not empty
    TextNoBackslash, // the same, without a leading backslash
    Time,            // old time stamp, kept by record number; always written
    FormName,        // the page's form; written when not empty, then checks for a special
                     // terminal diagram
    Flag,            // value != 0, only when the record has a field; always written
    Scale,           // old scale; written when not 0, else the property is removed
    DocumentFile,    // file name of a page document; written as the place it lies, when given
    Raster,          // old grid code; the grid size is always written as property 11051
    // Kinds the host page receives otherwise.
    PageType,          // old page type
    FormatCharacter,   // first character of a non-empty value
    ReportData,        // report-page data for the page's finishing
    GraphicalFormPage, // the page is one; base name of the page's parameter set
    Designation,       // the page's name, plant and location (ZefPageDesignation)
    NotConverted,      // a text of the page that nothing on the new page takes
    Ignored,           // known, without effect (the row says why)
};

// The page's table, its rows in the order the host page receives the values; its find gives the
// row of a record number, or nullptr.
extern const ZefReaderTable g_zefPageRecordTable;
