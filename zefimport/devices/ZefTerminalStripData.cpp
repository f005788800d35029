/*
 * Turns a strip's terminal count into numbered function templates on the strip's host function.
 * Records arrive through addEntry, which leaves the fields to the base class and notes where the
 * count stood. Once reading is done, storeImportedData writes the templates and reportDamagedCount
 * gives the warning. Both test the same limit, so a count above it gets the warning and no
 * templates, and a count of 0 or less gets neither.
 */
#include "devices/ZefTerminalStripData.h"

#include "frame/BaseParser.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefRecordsRead.h"
#include "project/ProjectImport.h"

#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/FunctionBaseHandle.h>

void ZefTerminalStripData::takeField(ZefStripRecordRole role, const ZefEntry& entry)
{
    if (role == ZefStripRecordRole::TerminalCount) {
        // Cleared first, so that no count of an earlier record remains when this one is read.
        m_iTerminalCount = 0;
        entry.getFieldNumber(0, m_iTerminalCount);
    }
}

bool ZefTerminalStripData::addEntry(ZefEntry& entry)
{
    // A record the base class refuses must not change the place noted for the count.
    if (!ZefStripData::addEntry(entry))
        return false;
    // An entry without a parser has no line or file to note; the count itself still stands.
    if (entry.getRecordNumber() == 107001 && entry.getParser()) {
        m_iCountLine = entry.getParser()->getRecordLine();
        m_sCountFile = entry.getParser()->getBareFileName();
    }
    return true;
}

void ZefTerminalStripData::reportDamagedCount(const DMFunctionHandle& hFunction) const
{
    if (m_iTerminalCount <= s_iMaxTerminalCount)
        return;
    EString name = hFunction.getIdentName();
    if (name.isEmpty())
        name = hFunction.getVisibleNameText();
    if (name.isEmpty()) {
        name = ZefErrorManager::text(ZefMessageId::TerminalStripWithoutName,
                                     EString::number(static_cast<long long>(m_iCountLine)), m_sCountFile);
    }
    ZefMessages::tell(ZefMessageId::TerminalStripTooManyTerminals, name,
                      EString::number(static_cast<long long>(m_iTerminalCount)),
                      EString::number(static_cast<long long>(s_iMaxTerminalCount)));
}

void ZefTerminalStripData::storeImportedData(DMFunctionHandle& hFunction, ZefRecordsRead& recordsRead) const
{
    // Comes before the early returns, so a strip without terminals still gets its flags and text.
    storeFlagsAndText(hFunction, recordsRead);
    // The count decides the templates, none for a count of 0 or a damaged one.
    recordsRead.takeLast(107001);
    if (m_iTerminalCount <= 0)
        return;
    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(100);
    if (!pTag || !pTag->isValidTag())
        return;
    // A damaged count would make millions of templates (reportDamagedCount says so).
    if (m_iTerminalCount > s_iMaxTerminalCount)
        return;
    const unsigned char cLibrary = static_cast<unsigned char>(ProjectImport::s_fctDefLibraryIndex);
    // Numbers start at 1: a count of 3 adds templates "1", "2" and "3", in that order.
    for (int i = 1; i <= m_iTerminalCount; ++i) {
        DMFunctionTemplate terminal(*pTag, cLibrary);
        terminal.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), EString::formatted(L"%d", i));
        hFunction.addTemplate(terminal);
    }
}
