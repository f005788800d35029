#include "document/ZefSharedPageRecordTable.h"

using M = ZefMacroHeadField;

const ZefSharedPageRecordRow g_zefSharedPageRecordTable[] = {
    {909, M::Value909},
    {912, M::Scale},
    {923, M::FormatCharacter},
};

const std::size_t g_zefSharedPageRecordTableSize =
    sizeof(g_zefSharedPageRecordTable) / sizeof(g_zefSharedPageRecordTable[0]);

const ZefSharedPageRecordRow* zefFindSharedPageRecord(int record)
{
    for (std::size_t i = 0; i < g_zefSharedPageRecordTableSize; ++i)
        if (g_zefSharedPageRecordTable[i].record == record)
            return &g_zefSharedPageRecordTable[i];
    return nullptr;
}
