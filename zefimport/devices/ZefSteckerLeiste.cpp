#include "devices/ZefSteckerLeiste.h"

#include "frame/ZefEntry.h"

bool ZefSteckerLeiste::addEntry(ZefEntry& entry)
{
    // The plug strip takes every record; one that neither its definition text nor its plug data
    // reads is not converted, and the user is told (a terminal strip refuses such a record, and
    // the component manager tells it).
    if (!ZefDefinitionText::addEntry(entry) && !m_plugData.addEntry(entry))
        entry.outputUnhandledMessage();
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
