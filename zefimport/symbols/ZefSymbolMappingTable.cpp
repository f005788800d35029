/*
 * Fills a look-up table of exchanged symbols from the settings list that base file and table name
 * select, and answers from it which new number and name replace an old symbol.
 */
#include "symbols/ZefSymbolMappingTable.h"

#include "frame/ZefSettingKeys.h"
#include "symbols/ZefSymbolMappingEntries.h"

bool ZefSymbolMappingTable::init(const EString& baseFile, const EString& tableName)
{
    m_sBaseFile = baseFile;
    m_sTableName = tableName;
    // Cleared before the check for an empty base file, so that a failed init leaves no entries of
    // an earlier table behind.
    m_map.clear();
    if (m_sBaseFile.isEmpty())
        return false;
    return read();
}

bool ZefSymbolMappingTable::read()
{
    if (m_sBaseFile.isEmpty() || m_sTableName.isEmpty())
        return false;
    EString nodeName;
    nodeName.format(L"%s.%s.%s", ZefSettingKeys::kSymbolMappingNode, m_sBaseFile, m_sTableName);
    return forEachSymbolMappingEntry(nodeName,
                                     [this](const EStringTokenizer& oldSide, const EStringTokenizer& newSide) {
                                         ZefSymbolMappingKey key;
                                         oldSide.getToken(0).get(key.m_sNumber);
                                         key.m_sName = oldSide.getToken(1);
                                         const EString variant = oldSide.getToken(2);
                                         if (!variant.isEmpty())
                                             variant.get(key.m_sVariant);
                                         ZefSymbolMappingValue value;
                                         newSide.getToken(0).get(value.m_sNumber);
                                         value.m_sName = newSide.getToken(1);
                                         // emplace keeps the entry already there, and the variant
                                         // is not part of the order: after "5,A=7,B" the entry
                                         // "5,A,1=9,C" is dropped, and 5 with A still gives 7 with
                                         // B.
                                         m_map.emplace(key, value);
                                     });
}

ZefSymbolMappingValue ZefSymbolMappingTable::lookup(const ZefSymbolMappingKey& key) const
{
    auto it = m_map.find(key);
    return it != m_map.end() ? it->second : ZefSymbolMappingValue();
}
