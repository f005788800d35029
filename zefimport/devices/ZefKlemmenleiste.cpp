/*
 * Imports the definition text of a terminal strip along with the strip's own data. Entries are
 * collected first, in the base class or in m_stripData; importComponent then obtains the function
 * and stores the collected strip data on it.
 */
#include "devices/ZefKlemmenleiste.h"

namespace {

using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    stripFlagsRow(),
    written(107001)
        .allFields()
        .naming(What::Value)
        .note("the number of terminals: one terminal template of the strip each"),
    written(107002).naming(What::Text).note("the strip's text, property 20806"),
};

} // namespace

const ZefReaderTable ZefKlemmenleiste::s_readerTable("ZefKlemmenleiste", s_aRows, &ZefDefinitionText::s_readerTable);

const ZefReaderTable& ZefKlemmenleiste::readerTable() const { return s_readerTable; }

bool ZefKlemmenleiste::addEntry(ZefEntry& entry)
{
    // The short circuit keeps an entry the base class has taken from reaching the strip data too.
    return ZefDefinitionText::addEntry(entry) || m_stripData.addEntry(entry);
}

bool ZefKlemmenleiste::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = importFunction(hDocument, ulDatabaseId);
    if (!hFunction.isValid())
        return false;
    m_stripData.storeImportedData(hFunction, recordsRead());
    // A damaged count does not fail the import: true is returned either way.
    m_stripData.reportDamagedCount(hFunction);
    return true;
}
