#include "symbols/ZefSymbolMappingTable.h"

#include <confstore/ESNodeHandle.h>
#include <corekit/EStringTokenizer.h>

bool ZefSymbolMappingTable::init(const EString &baseFile, const EString &tableName) {
    m_sBaseFile = baseFile;
    m_sTableName = tableName;
    m_map.clear();
    if (m_sBaseFile.isEmpty())
        return false;
    return read();
}

bool ZefSymbolMappingTable::read() {
    if (m_sBaseFile.isEmpty() || m_sTableName.isEmpty())
        return false;
    EString nodeName;
    nodeName.format(L"COMPANY.ZefImport.SymbolMapping.%s.%s", m_sBaseFile, m_sTableName);
    ESNodeHandle node(nodeName);
    const int count = node.getCountOfDefaults(L"Entries");
    if (count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        EStringTokenizer sides(node.getStringDefault(L"Entries", i), L"=");
        EStringTokenizer oldSide(sides.getToken(0), L",");
        EStringTokenizer newSide(sides.getToken(1), L",");
        ZefSymbolMappingKey key;
        oldSide.getToken(0).get(key.m_sNumber);
        key.m_sName = oldSide.getToken(1);
        const EString variant = oldSide.getToken(2);
        if (!variant.isEmpty())
            variant.get(key.m_sVariant);
        ZefSymbolMappingValue value;
        newSide.getToken(0).get(value.m_sNumber);
        value.m_sName = newSide.getToken(1);
        m_map.emplace(key, value);
    }
    return true;
}

ZefSymbolMappingValue ZefSymbolMappingTable::lookup(const ZefSymbolMappingKey &key) const {
    auto it = m_map.find(key);
    return it != m_map.end() ? it->second : ZefSymbolMappingValue();
}
