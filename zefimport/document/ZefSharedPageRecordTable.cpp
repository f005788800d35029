/*
 * Defines a constant table of three records that a macro reads as a page does, each tied to a head
 * value and a note. Only 912 is marked as written.
 */
#include "document/ZefSharedPageRecordTable.h"

namespace {

using M = ZefMacroHeadField;
using What = ZefNotConverted::What;

// The rows are compile-time constants, so they are ready when the table object below is
// constructed at start-up.
constexpr ZefReaderRow s_aRows[] = {
    notConverted(909)
        .as(M::Value909)
        .naming(What::Value)
        .note("the grid code of the old page: a macro page's grid is that of its kind of macro (4 mm on a logical "
              "macro, 2 mm on a fluid one, else 1 mm), so the code has no place on it"),
    written(912)
        .as(M::Scale)
        .naming(What::Value)
        .note("the scale: the scale factor of a graphical macro's page "
              "(11048); taken when the page is made, where it decides "
              "whether the page gets a scale"),
    notConverted(923)
        .as(M::FormatCharacter)
        .naming(What::Value)
        .note("the page-format character: the head carries it into the macro, but a macro page keeps the page format "
              "'0', so the character has no place on it"),
};

} // namespace

const ZefReaderTable g_zefSharedPageRecordTable("ZefSharedPageRecords", s_aRows);
