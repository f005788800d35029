#include "project/ZefAnalysedRecordTable.h"

using U = ZefAnalysedRecordUse;

const ZefAnalysedRecordRow g_zefAnalysedRecordTable[] = {
    {956, 0, U::StructureValue},         // page names
    {957, 0, U::StructureValue},         // device tags
    {958, 0, U::StructureValue},         // terminal names
    {963, 0, U::StructureValue},         // interruption points
    {966, 0, U::StructureValue},         // cable names
    {360017, 0, U::StripKind},           // the current device's strip kind
    {997034, 1, U::LocationDescription}, // a plant
    {997035, 1, U::LocationDescription}, // a location
};

const std::size_t g_zefAnalysedRecordTableSize = sizeof(g_zefAnalysedRecordTable) / sizeof(g_zefAnalysedRecordTable[0]);

const ZefAnalysedRecordRow* zefFindAnalysedRecord(int record)
{
    for (std::size_t i = 0; i < g_zefAnalysedRecordTableSize; ++i)
        if (g_zefAnalysedRecordTable[i].record == record)
            return &g_zefAnalysedRecordTable[i];
    return nullptr;
}
