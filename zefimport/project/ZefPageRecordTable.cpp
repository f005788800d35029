/*
 * Describes the records of a page as data: each row holds a record number or an inclusive range,
 * the kind that says how the value is read, and a note on where it goes. The row's opening call
 * sets the outcome: written for a value with a place on the new page, notConverted for one
 * without, silent for one whose value is not used. The calls chained after it refine the reading,
 * such as toEnd for the rest of the line. A range covers each number in it: 908003 to 908009 are
 * seven records, matching index 1 to 7.
 */
#include "project/ZefPageRecordTable.h"

namespace {

using K = ZefPageRecordKind;
using What = ZefNotConverted::What;

// The notes say where a written value goes; a mapped page property is written where the company's
// property mapping names a host property for the record, and a value it names none for is named
// by that mapping's summary of values not converted, so the record is taken either way. A text is
// the rest of its line as written, and the page keeps one value of each record: a later record of
// the same number replaces an earlier one (named as replaced when it differs).
constexpr ZefReaderRow s_aRows[] = {
    written(903)
        .as(K::LanguageText)
        .languageText()
        .toEnd()
        .oneValue()
        .note("a mapped page property (and a macro box's description)"),
    written(908001, 908002).as(K::LanguageText).languageText().toEnd().oneValue().note("mapped page properties"),
    written(905).as(K::Text).toEnd().oneValue().note("a mapped page property"),
    written(908003, 908009)
        .as(K::LanguageArray)
        .languageText()
        .toEnd()
        .oneValue()
        .note("one mapped page property, index 1 to 7"),
    written(909).as(K::Raster).naming(What::Value).note("the page's grid size (property 11051)"),
    written(913, 914).as(K::Time).naming(What::Value).note("mapped page properties, written whenever they map"),
    written(917).as(K::Text).toEnd().oneValue().note("a mapped page property (the page's plot frame)"),
    written(904).as(K::LanguageText).languageText().toEnd().oneValue().note("a mapped page property"),
    written(918).as(K::Text).toEnd().oneValue().note(
        "a mapped page property (the macro a page of a macro project holds)"),
    written(920001)
        .as(K::TextNoBackslash)
        .toEnd()
        .oneValue()
        .note("a mapped page property, without its leading backslash (a backslash alone holds nothing)"),
    written(920002, 920003).as(K::Text).toEnd().oneValue().note("mapped page properties"),
    written(910).as(K::FormName).toEnd().oneValue().note("a mapped page property: the page's form"),
    written(915).as(K::Flag).naming(What::Value).note("a mapped page property"),
    written(912)
        .as(K::Scale)
        .naming(What::Value)
        .note("a mapped page property of a page of host type 7 or 8; on any other page the scale is not kept, and a "
              "scale other than 0 is named"),
    written(997047).as(K::Text).toEnd().oneValue().note("a mapped page property"),
    written(922)
        .as(K::DocumentFile)
        .toEnd()
        .oneValue()
        .note("a mapped page property: the document beside the project (\"$doc\\\") or where it stands; a document "
              "of the master data's images gives no name, and is named"),
    written(902).as(K::PageType).naming(What::Value).note("the host page type"),
    written(923).as(K::FormatCharacter).naming(What::Value).note("the page's format: it places every component"),
    written(924)
        .as(K::ReportData)
        .toEnd()
        .oneValue()
        .note("the report page's data, taken by the step of its page type that reads it: the connection-list type "
              "(19: its first letter H, K, P or S chooses the connections listed), a value (29), the output group "
              "before the first ':' (terminal, plug and cable reports; what follows it is the old report's own note "
              "of what it lists, which the page type gives again), the output type (14: '2' outputs the whole "
              "project) or the parameter set before the first ':' (13, 22, 30); any other value, and report data on "
              "any other page, is named"),
    written(926)
        .as(K::GraphicalFormPage)
        .toEnd()
        .oneValue()
        .note("on a cable-layout page, the page becomes a form page of type 4, its form that of its set (the base "
              "name of its parameter set); on any other page it is named"),
    written(901).as(K::Designation).toEnd().note("the page's name"),
    notConverted(906)
        .as(K::Designation)
        .naming(What::Plant)
        .note("the page's plant: a page's name takes the plant its page name holds, or the project's; this one "
              "only keeps the project's plant out of the name"),
    written(907)
        .as(K::Designation)
        .naming(What::Location)
        .note("the page's location: in the page's name when the project's pages describe locations (structure "
              "record 956 value 2); otherwise it only keeps the project's location out of the name, and is named"),
    silent(911, "the old program's own value of the page, of which nothing is read").as(K::Ignored),
    silent(916, "the page's plot frame number, the old program's own count: only that the record is there counts (the "
                "analyse pass then keeps the page's plot frame when frame numbers are asked for)")
        .as(K::Ignored),
    notConverted(930).as(K::NotConverted).toEnd().note("a text of the page that nothing on the new page takes"),
};

} // namespace

// Hands the rows over under the name ZefPage; they sit in an unnamed namespace, so other files can
// get at them only through this object. No record number stands in two rows, and the rows do not
// run in order of number, so look through the whole list before adding one. The Designation rows
// 901, 906 and 907 are the numbers that ZefPageDesignation::addEntry switches on, so the two must
// change together. 906 is notConverted and 907 written because ZefPageNameParser::parse does not
// put the page's plant into the name, but adds its location when locations are described.
const ZefReaderTable g_zefPageRecordTable("ZefPage", s_aRows);
