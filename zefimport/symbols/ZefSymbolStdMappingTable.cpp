/*
 * Reads the standard settings of a base file into a map by symbol number and name, and answers
 * tag, new variant and lock from it. The getters share one look-up and differ in what a miss
 * gives: an empty tag, -1 or false.
 */
#include "symbols/ZefSymbolStdMappingTable.h"

#include "frame/ZefSettingKeys.h"
#include "symbols/ZefSymbolMappingEntries.h"

bool ZefSymbolStdMappingTable::init(const EString& baseFile)
{
    m_map.clear();
    return read(baseFile);
}

bool ZefSymbolStdMappingTable::read(const EString& baseFile)
{
    if (baseFile.isEmpty())
        return false;
    EString nodeName;
    nodeName.format(L"%s.%s.%s", ZefSettingKeys::kSymbolMappingNode, baseFile, ZefSettingKeys::kSymbolMappingStdTable);
    return forEachSymbolMappingEntry(nodeName, [this](const EStringTokenizer& symbol, const EStringTokenizer& mapping) {
        ZefSymbolStdMappingKey key;
        symbol.getToken(0).get(key.m_iNumber);
        key.m_sName = symbol.getToken(1);
        symbol.getToken(2).get(key.m_iThird);
        ZefSymbolStdMapping value;
        value.m_fctDefTag = DMFctDefTag(mapping.getToken(0));
        for (int v = 0; v < 4; ++v) {
            const EString letter = mapping.getToken(1 + v);
            // Token 0 is the tag, so old variant v has its letter in token 1 + v. 65 is the code
            // of 'A': the letters B,A,,D give 1, 0, -1, 3.
            value.m_aiNewVariant[v] = letter.isEmpty() ? -1 : letter.firstCharCode() - 65;
        }
        const EString lock = mapping.getToken(5);
        if (!lock.isEmpty())
            lock.get(value.m_bLockSymbol);
        m_map.emplace(key, value);
    });
}

// The pointer leads into the map and is valid only until init clears it.
const ZefSymbolStdMapping* ZefSymbolStdMappingTable::find(const EString& name, int number) const
{
    auto it = m_map.find(ZefSymbolStdMappingKey(number, name));
    return it != m_map.end() ? &it->second : nullptr;
}

const DMFctDefTag& ZefSymbolStdMappingTable::getStandardFctDefTag(const EString& name, int number) const
{
    // Static, because the returned reference must outlive the call.
    static const DMFctDefTag s_emptyTag;
    const ZefSymbolStdMapping* mapping = find(name, number);
    return mapping ? mapping->m_fctDefTag : s_emptyTag;
}

int ZefSymbolStdMappingTable::getNewVariantNumber(const EString& name, int number, int oldVariant) const
{
    // Checked first, as oldVariant indexes an array of four.
    if (oldVariant < 0 || oldVariant > 3)
        return -1;
    const ZefSymbolStdMapping* mapping = find(name, number);
    return mapping ? mapping->m_aiNewVariant[oldVariant] : -1;
}

bool ZefSymbolStdMappingTable::getDoLockSymbol(const EString& name, int number) const
{
    const ZefSymbolStdMapping* mapping = find(name, number);
    return mapping && mapping->m_bLockSymbol;
}
