#include "devices/ZefKlemmenleiste.h"

bool ZefKlemmenleiste::addEntry(ZefEntry& entry)
{
    return ZefDefinitionText::addEntry(entry) || m_stripData.addEntry(entry);
}

bool ZefKlemmenleiste::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = importFunction(hDocument, ulDatabaseId);
    if (!hFunction.isValid())
        return false;
    m_stripData.storeImportedData(hFunction);
    m_stripData.reportDamagedCount(hFunction);
    return true;
}
