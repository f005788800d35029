#include "devices/ZefStripData.h"

#include "frame/ZefEntry.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefRecordsRead.h"

#include <projmodel/FunctionBaseHandle.h>

bool ZefStripData::addEntry(ZefEntry& entry)
{
    const ZefStripRecordRow* pRow = zefStripRecordOf(entry.getRecordNumber(), m_kind);
    if (!pRow)
        return false;
    const EString& field = entry.getField(0);
    switch (pRow->role) {
    case ZefStripRecordRole::Flags:
        // Bits 0 to 3 of the low byte of the first character clear flags 1 to 4.
        if (!field.isEmpty()) {
            const unsigned uBits = static_cast<unsigned>(field[0]) & 0xFFu;
            for (int i = 0; i < 4; ++i)
                if ((uBits >> i) & 1u)
                    m_abFlags[i] = false;
        }
        return true;
    case ZefStripRecordRole::Text:
        m_sText = field;
        return true;
    default:
        takeField(pRow->role, entry);
        return true;
    }
}

void ZefStripData::storeFlagsAndText(DMFunctionHandle& hFunction, ZefRecordsRead& recordsRead) const
{
    // 20851 and 20853: the second and the third flag of record 95 are cleared.
    recordsRead.take(95);
    if (!getFlag(2))
        hFunction.setProperty(EPropDescr(20851, 0), true);
    if (!getFlag(3))
        hFunction.setProperty(EPropDescr(20853, 0), true);
    if (!m_sText.isEmpty()) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::StripText, 0), m_sText);
        // The text of the later record of the strip's text.
        for (std::size_t i = 0; i < g_zefStripRecordTableSize; ++i)
            if (g_zefStripRecordTable[i].role == ZefStripRecordRole::Text && g_zefStripRecordTable[i].kind == m_kind)
                recordsRead.takeLast(g_zefStripRecordTable[i].iRecord);
    }
}
