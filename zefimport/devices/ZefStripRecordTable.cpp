/*
 * Finds the meaning of a strip or plug record by walking one constant table; the returned row
 * lives as long as the program.
 */
#include "devices/ZefStripRecordTable.h"

namespace {
using K = ZefStripDataKind;
using R = ZefStripRecordRole;
} // namespace

const ZefStripRecordRow g_zefStripRecordTable[] = {
    {95, K::Both, R::Flags},        {107001, K::Strip, R::TerminalCount}, {107002, K::Strip, R::Text},
    {108000, K::Plug, R::PlugType}, {108002, K::Plug, R::Text},
};
const std::size_t g_zefStripRecordTableSize = sizeof(g_zefStripRecordTable) / sizeof(g_zefStripRecordTable[0]);

const ZefStripRecordRow* zefStripRecordOf(int iRecord, ZefStripDataKind kind)
{
    for (std::size_t i = 0; i < g_zefStripRecordTableSize; ++i) {
        const ZefStripRecordRow& row = g_zefStripRecordTable[i];
        // A Both row answers either kind: record 95 is found for Plug, while 107001 with Plug
        // gives null.
        if (row.iRecord == iRecord && (row.kind == kind || row.kind == ZefStripDataKind::Both))
            return &row;
    }
    return nullptr;
}
