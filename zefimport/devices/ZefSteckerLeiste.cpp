#include "devices/ZefSteckerLeiste.h"

bool ZefSteckerLeiste::addEntry(ZefEntry& entry)
{
    if (!ZefDefinitionText::addEntry(entry))
        m_plugData.addEntry(entry);
    return true;
}

bool ZefSteckerLeiste::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = importFunction(hDocument, ulDatabaseId);
    if (!hFunction.isValid())
        return false;
    m_plugData.storeImportedData(hFunction, getZefProject());
    return true;
}
