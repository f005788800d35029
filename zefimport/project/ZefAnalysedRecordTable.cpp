#include "project/ZefAnalysedRecordTable.h"

namespace {

using U = ZefAnalysedRecordUse;
using What = ZefNotConverted::What;

// A structure record decides the hierarchy levels and name formats of the new project, also where
// what it decides is the structure without it, and wherever it stands: the last record of a number
// decides, and an earlier one of another value is named as replaced.
constexpr const char* kStructure = "the structure of the new project's names (levels and name formats)";

constexpr ZefReaderRow s_aRows[] = {
    written(956).as(U::StructureValue).naming(What::Value).oneValue().note(kStructure),
    written(957).as(U::StructureValue).naming(What::Value).oneValue().note(kStructure),
    written(958).as(U::StructureValue).naming(What::Value).oneValue().note(kStructure),
    written(963).as(U::StructureValue).naming(What::Value).oneValue().note(kStructure),
    written(966).as(U::StructureValue).naming(What::Value).oneValue().note(kStructure),
    silent(360017,
           "a record of the component, whose own table says what becomes of it; the analyse pass only notes from it "
           "that the device is a terminal strip or a plug, for the types of the report pages that show it")
        .as(U::StripKind),
    written(997034)
        .as(U::LocationDescription)
        .allFields()
        .naming(What::Value)
        .note("a plant the old project describes: made with its description where the new project's structure has a "
              "plant level (its number is the old program's own); otherwise named"),
    written(997035)
        .as(U::LocationDescription)
        .allFields()
        .naming(What::Value)
        .note("a location the old project describes: made with its description where the new project's structure "
              "has a location level (its number is the old program's own); otherwise named"),
};

} // namespace

const ZefReaderTable g_zefAnalysedRecordTable("ProjectImport (analyse pass)", s_aRows);


int zefAnalysedNumberField(const ZefReaderRow& row)
{
    return row.kind<ZefAnalysedRecordUse>() == ZefAnalysedRecordUse::LocationDescription ? 1 : 0;
}
