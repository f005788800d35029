/*
 * Ties the head's record numbers to the values they set and tells which numbers open a macro. The
 * import first looks a record up in the table and asks for its start kind only when a row is
 * found. A new start number therefore needs both a row here and a case in the function below; with
 * the case alone it would never start a macro.
 */
#include "forms/ZefMacroHeadRecordTable.h"

namespace {

using F = ZefMacroHeadField;
using What = ZefNotConverted::What;

constexpr const char* kBoxNumber = "the number of the macro box: its name VEMORA5.<n> (23002), taken when the macro "
                                   "is finished";
constexpr const char* kBox = "the position and size of the macro's box: the macro box's rectangle and insertion "
                             "point, taken when the macro is finished";
// Given to the silent rows as the reason why their value is not carried over.
constexpr const char* kTime = "the old program's time stamp of the macro, its own record of when it wrote it: the "
                              "new macro keeps the time it is made";
constexpr const char* kFileName = "the old macro's file name: property 23003 of the macro box, taken when the macro "
                                  "is finished";
constexpr const char* kDescription = "the description: property 23004 of the macro box, taken when the macro is "
                                     "finished (and the page property that the company's mapping gives old property "
                                     "903, which names the description when it maps none)";

// The 600 and 700 groups lead to the same head fields, so 607 and 707 both set FileName and the
// code that takes a record needs no case per number. Silent rows still carry a field, which lets
// the head tell them apart.
constexpr ZefReaderRow s_aRows[] = {
    written(600).as(F::MacroBoxNumber).naming(What::Value).note(kBoxNumber),
    silent(601, kTime).as(F::Time),
    written(602).as(F::BoxX).naming(What::Value).note(kBox),
    written(603).as(F::BoxY).naming(What::Value).note(kBox),
    written(604).as(F::BoxWidth).naming(What::Value).note(kBox),
    written(605).as(F::BoxHeight).naming(What::Value).note(kBox),
    silent(606, "a value of the old program's own head that nothing reads").as(F::Value606),
    written(607).as(F::FileName).toEnd().note(kFileName),
    written(608).as(F::Description).naming(What::Description).languageText().toEnd().note(kDescription),
    written(700).as(F::MacroBoxNumber).naming(What::Value).note(kBoxNumber),
    silent(702, kTime).as(F::Time),
    // 707 and 708 split at every separator, where 607 and 608 are one text: each is the whole text.
    written(707).as(F::FileName).toEnd().note(kFileName),
    written(708).as(F::Description).naming(What::Description).languageText().toEnd().note(kDescription),
    written(750)
        .as(F::None)
        .naming(What::Value)
        .note("starts a macro of the variant its field gives: the letter of the page's name and the macro box's "
              "variant, taken when the page is made"),
    written(901).as(F::MacroBoxNumber).naming(What::Value).note(kBoxNumber),
};

} // namespace

// A number without a row above, such as 912, is looked up in the shared page records.
const ZefReaderTable g_zefMacroHeadTable("ZefMacroHead", s_aRows, &g_zefSharedPageRecordTable);


// 700 sets the same box number as 600 and 901 but starts nothing, so it falls to the default. A
// 750 whose first field is 2 starts variant 2, while 600 starts variant -1.
ZefMacroStart zefMacroStartOf(int record)
{
    switch (record) {
    case 600:
    case 901:
        return ZefMacroStart::WithoutVariant;
    case 750:
        return ZefMacroStart::VariantFromField;
    default:
        return ZefMacroStart::None;
    }
}
