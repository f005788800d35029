#include "forms/ZefMacroHeadRecordTable.h"

using F = ZefMacroHeadField;
using S = ZefMacroStart;

const ZefMacroHeadRecordRow g_zefMacroHeadRecordTable[] = {
    {600, F::MacroBoxNumber, S::WithoutVariant},
    {601, F::Time, S::None},
    {602, F::BoxX, S::None},
    {603, F::BoxY, S::None},
    {604, F::BoxWidth, S::None},
    {605, F::BoxHeight, S::None},
    {606, F::Value606, S::None},
    {607, F::FileName, S::None},
    {608, F::Description, S::None},
    {700, F::MacroBoxNumber, S::None},
    {702, F::Time, S::None},
    {707, F::FileName, S::None},
    {708, F::Description, S::None},
    {750, F::None, S::VariantFromField},
    {901, F::MacroBoxNumber, S::WithoutVariant},
    // 909, 912 and 923: the shared page records
};

const std::size_t g_zefMacroHeadRecordTableSize =
    sizeof(g_zefMacroHeadRecordTable) / sizeof(g_zefMacroHeadRecordTable[0]);

std::optional<ZefMacroHeadRecordRow> zefFindMacroHeadRecord(int record)
{
    for (std::size_t i = 0; i < g_zefMacroHeadRecordTableSize; ++i)
        if (g_zefMacroHeadRecordTable[i].record == record)
            return g_zefMacroHeadRecordTable[i];
    if (const ZefSharedPageRecordRow* shared = zefFindSharedPageRecord(record))
        return ZefMacroHeadRecordRow{record, shared->macroHead, ZefMacroStart::None};
    return std::nullopt;
}
