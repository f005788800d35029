#include "devices/ZefSteckerLeiste.h"

#include "frame/ZefEntry.h"

#include <climits>

namespace {

using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    stripFlagsRow(),
    written(108000)
        .naming(What::PlugType)
        .note("the plug type: the pin templates of its definition in the project's plug catalogue, when the "
              "catalogue knows it"),
    written(108002).naming(What::Text).note("the plug's text, property 20806"),
};

// The plug strip takes every record it is given: one that neither its definition text nor its
// plug data reads is named as not converted (a terminal strip refuses such a record, and is named
// as not taking it).
constexpr ZefReaderRow s_otherRecords =
    notConverted(INT_MIN, INT_MAX)
        .allFields()
        .naming(What::Value)
        .note("every other record: the plug strip takes it, and neither its definition text nor its plug data reads "
              "it");

} // namespace

const ZefReaderTable ZefSteckerLeiste::s_readerTable("ZefSteckerLeiste", s_aRows, &ZefDefinitionText::s_readerTable,
                                                     &s_otherRecords);

const ZefReaderTable& ZefSteckerLeiste::readerTable() const { return s_readerTable; }

bool ZefSteckerLeiste::addEntry(ZefEntry& entry)
{
    // Every record is taken; its row names one that neither reads.
    if (!ZefDefinitionText::addEntry(entry))
        m_plugData.addEntry(entry);
    return true;
}

bool ZefSteckerLeiste::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = importFunction(hDocument, ulDatabaseId);
    if (!hFunction.isValid())
        return false;
    m_plugData.storeImportedData(hFunction, getZefProject(), recordsRead());
    return true;
}
