/*
 * Turns lists of text settings into lookup tables keyed by old numbers. initMapTable fills the
 * property and placeholder maps through readMappingList, while the function definitions are loaded
 * separately by initFunctionDefMapping. The tables are static and the lookups never load them, so
 * the matching init call has to come first; until then a property or placeholder lookup just
 * reports the number as not mapped.
 */
#include "frame/ZefLanguageMap.h"

#include "frame/ZefSettingKeys.h"
#include "frame/ZefTrace.h"
#include "frame/V5FunctionDefMapping.h"

#include <attrlib/DMPropertyDefTable.h>
#include <attrlib/EPropertyDef.h>
#include <confstore/ESNodeHandle.h>
#include <corekit/EVemPath.h>

namespace {

// "NAME" or "NAME.index", or a number instead of the name: the property (or relation) id and
// its index. A name is looked up in the host's property-definition table; an unknown name
// gives id 0, which has no type, so such a value maps to nothing usable.
void readNameAndIndex(EString part, unsigned short& id, short& index)
{
    index = 0;
    // "NAME.3" gives index 3 and leaves "NAME"; without a dot the index stays 0. The part is a
    // copy, so cutting it does not touch the caller's line.
    const int dot = part.findFirst(L'.');
    if (dot >= 0) {
        part.mid(dot + 1).get(index);
        part = part.left(dot);
    }
    // Trimmed before the digit test, because a blank after "=" or "," would make a number look
    // like a name.
    part.trim();
    id = 0;
    if (!part.isEmpty() && EString::isDigit(part[0])) {
        part.get(id);
    } else if (DMPropertyDefTable* table = DMPropertyDefTable::getInstance()) {
        id = table->getPropertyId(part);
    }
}

} // namespace

bool ZefLanguageMap::m_bInit = false;
std::map<int, EPropDescr> ZefLanguageMap::m_PropertyMapping;
std::map<int, ZefQ7PlaceholderId> ZefLanguageMap::m_PlaceHolderIdMapping;
V5FunctionDefMapping ZefLanguageMap::m_v5FunctionDefMapping;

ZefLanguageMap::~ZefLanguageMap() = default;

std::vector<EString> ZefLanguageMap::readMappingList(const EString& listName)
{
    std::vector<EString> lines;
    ESNodeHandle node(ZefSettingKeys::kPropertyMappingNode);
    const int count = node.getCountOfDefaults(listName);
    for (int i = 0; i < count; ++i) {
        EString line = node.getStringSetting(listName, i);
        // The comment is cut before trimming, so a line holding only a comment ends up empty and
        // is dropped.
        const int comment = line.findFirst(L';');
        if (comment >= 0)
            line = line.left(comment);
        line.trim();
        if (!line.isEmpty())
            lines.push_back(line);
    }
    return lines;
}

void ZefLanguageMap::initMapTable()
{
    if (m_bInit)
        return;
    DMPropertyDefTable* table = DMPropertyDefTable::getInstance();
    if (!table) {
        // Counts as initialised even without the host's table: the maps stay empty and later calls
        // do not try again until reset.
        m_bInit = true;
        return;
    }
    m_PropertyMapping.clear();
    readPropertyList();
    readPlaceholderList();
    m_bInit = true;
}

void ZefLanguageMap::readPropertyList()
{
    DMPropertyDefTable* table = DMPropertyDefTable::getInstance();
    for (EString line : readMappingList(ZefSettingKeys::kPropertyMappingIds)) {
        const int equals = line.findFirst(L'=');
        if (equals < 0) {
            zefDebugTrace(L"ZefLanguageMap", 82, L"V5TOQ7PROPID: value without '=' skipped: %s", line);
            continue;
        }
        short index = 0;
        const int dot = line.findFirst(L'.');
        // Only a dot behind the "=" starts an index. In "12=NAME.3" the "=" is at 2 and the dot at
        // 7, so index becomes 3 and line "12=NAME".
        if (dot > equals) {
            line.mid(dot + 1).get(index);
            line = line.left(dot);
        }
        EString name = line.mid(equals + 1);
        name.trim();
        const unsigned short id = table ? table->getPropertyId(name) : 0;
        int oldNumber = 0;
        line.get(oldNumber);
        // Assignment by key lets a later line for the same old number replace an earlier one.
        m_PropertyMapping[oldNumber] = EPropDescr(id, index);
    }
}

void ZefLanguageMap::readPlaceholderList()
{
    for (const EString& line : readMappingList(L"PLACEHOLDER")) {
        const int equals = line.findFirst(L'=');
        // Without an "=" the comma counts as missing too, so the one test below catches both
        // malformed forms.
        const int comma = equals >= 0 ? line.findFirst(L',', equals + 1) : -1;
        if (comma < 0) {
            zefAssertTrace(L"pos != string::npos", L"ZefLanguageMap", 106);
            continue;
        }
        unsigned short propertyId = 0, relationId = 0;
        short propertyIndex = 0, relationIndex = 0;
        // For "7=12.1,34" the "=" is at 1 and the comma at 6, so the four characters "12.1" give
        // property 12 with index 1, and "34" gives relation 34 with index 0.
        readNameAndIndex(line.mid(equals + 1, comma - equals - 1), propertyId, propertyIndex);
        readNameAndIndex(line.mid(comma + 1), relationId, relationIndex);
        int oldNumber = 0;
        line.get(oldNumber);
        // The setting names the property first, but the constructor takes the relation first.
        m_PlaceHolderIdMapping[oldNumber] =
            ZefQ7PlaceholderId(DMRelationDescr(relationId, relationIndex), EPropDescr(propertyId, propertyIndex));
    }
}

bool ZefLanguageMap::initFunctionDefMapping(const wchar_t* section)
{
    return m_v5FunctionDefMapping.initMapping(section);
}

const DMFctDefTag* ZefLanguageMap::getMappedFunctionDef(int oldFunctionNumber)
{
    return m_v5FunctionDefMapping[oldFunctionNumber];
}

bool ZefLanguageMap::getMappedPropertyId(int oldPropertyNumber, EPropDescr& out)
{
    auto it = m_PropertyMapping.find(oldPropertyNumber);
    if (it == m_PropertyMapping.end())
        return false;
    out = it->second;
    return true;
}

bool ZefLanguageMap::getMappedPlaceholderId(int oldPlaceholderNumber, ZefQ7PlaceholderId& out)
{
    auto it = m_PlaceHolderIdMapping.find(oldPlaceholderNumber);
    if (it == m_PlaceHolderIdMapping.end())
        return false;
    out = it->second;
    return true;
}

bool ZefLanguageMap::getZefPropertyDef(unsigned short, int oldPropertyNumber, EPropertyDef& def, EPropDescr& descr)
{
    auto it = m_PropertyMapping.find(oldPropertyNumber);
    if (it == m_PropertyMapping.end()) {
        zefDebugTrace(L"ZefLanguageMap", 152, L"Property-Mapping fehlt f\u00fcr ZEF-Eigenschaft %d", oldPropertyNumber);
        return false;
    }
    descr = it->second;
    EPropertyDef found(descr.getId());
    // Type 0 means the host does not know the property; def is assigned only after this test, so
    // on failure the caller keeps its old definition although descr has changed.
    if (found.getPropType() == 0)
        return false;
    def = found;
    return true;
}

EString ZefLanguageMap::getConvIniFilename() { return getVemPath(true) + EString(L"\\bin\\vem5ToQ7.ini"); }

void ZefLanguageMap::reset()
{
    m_bInit = false;
    m_PropertyMapping.clear();
    m_PlaceHolderIdMapping.clear();
    // A fresh object drops the loaded function definitions, which a further initMapping would
    // otherwise only add to.
    m_v5FunctionDefMapping = V5FunctionDefMapping();
}
