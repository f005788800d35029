#include "devices/ZefTerminalStripData.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "project/ProjectImport.h"

#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/FunctionBaseHandle.h>

void ZefTerminalStripData::takeField(ZefStripRecordRole role, const EString& field)
{
    if (role == ZefStripRecordRole::TerminalCount) {
        m_iTerminalCount = 0;
        field.get(m_iTerminalCount);
    }
}

void ZefTerminalStripData::storeImportedData(DMFunctionHandle& hFunction) const
{
    storeFlagsAndText(hFunction);
    if (m_iTerminalCount <= 0)
        return;
    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(100);
    if (!pTag || !pTag->isValidTag())
        return;
    // A damaged count would make millions of templates.
    if (m_iTerminalCount > s_iMaxTerminalCount) {
        ZefErrorManager::getInstance()->outputMessage(1080, ZefErrorManager::SeverityWarning, hFunction.getIdentName(),
                                                      EString::number(static_cast<long long>(m_iTerminalCount)),
                                                      EString::number(static_cast<long long>(s_iMaxTerminalCount)));
        return;
    }
    const unsigned char cLibrary = static_cast<unsigned char>(ProjectImport::s_fctDefLibraryIndex);
    for (int i = 1; i <= m_iTerminalCount; ++i) {
        DMFunctionTemplate terminal(*pTag, cLibrary);
        terminal.setProperty(EPropDescr(20030, 0), EString::formatted(L"%d", i));
        hFunction.addTemplate(terminal);
    }
}
