/*
 * Holds what is known of one generated report page and answers how its output is grouped. The kind
 * of output is shared state: readPageData, setParameterSetString and setOutputType can each write
 * it, and the last one to do so wins. The group questions read it for some page types, so they
 * should be asked after these calls.
 */
#include "forms/ZefOneFormPageInfo.h"

#include "devices/ZefTerminalNameParser.h"
#include "forms/ZefFormInfoTables.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefV5GetParameterSet.h"
#include "project/ProjectImport.h"

#include <attrlib/EPropertyList.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFunctionQuery.h>

ZefOneFormPageInfo::~ZefOneFormPageInfo() = default;

bool ZefOneFormPageInfo::isValid() const { return m_hPage.isValid() && getType() != 0 && !m_hPage.isInteractive(); }

unsigned char ZefOneFormPageInfo::getType() const
{
    return m_hPage.isValid() ? static_cast<unsigned char>(m_hPage.getPageType()) : 0;
}

void ZefOneFormPageInfo::readPageData(const PageHandle& page)
{
    // Stored first because getType and the settings lookup below both read the page from this
    // member.
    m_hPage = page;
    DMTransactionHelper transaction(false);
    // A type without a setting gives null here, and the kind of output then keeps the value it
    // had.
    if (const wchar_t* setting = zefKindOfOutputSetting(getType()))
        m_iKindOfOutput = DMSettingNodeHandle(m_hPage.getDatabaseId(), EString()).getIntSetting(setting, 0);
    m_sPlant = m_hPage.getHierarchyFullName(ZefPropertyId::PlantHierarchy);
    m_sLocation = m_hPage.getHierarchyFullName(ZefPropertyId::LocationHierarchy);
    m_sKKS = m_hPage.getHierarchyFullName(ZefPropertyId::DocumentTypeHierarchy);
    transaction.commit();
}

void ZefOneFormPageInfo::setParameterSetString(const EString& name)
{
    m_sParameterSetString = name;
    const ZefV5GetParameterSet* set = getParameterSet();
    // A name that is not registered is still kept, but leaves the kind of output untouched.
    if (!set)
        return;
    int value = 0;
    set->getValue(1013, value);
    // Translates value 1013 to the kind of output: 1 becomes 3, 2 becomes 1 and 3 becomes 5.
    // Anything else becomes 0, which also overwrites a kind read earlier from the settings.
    m_iKindOfOutput = value == 1 ? 3 : value == 2 ? 1 : value == 3 ? 5 : 0;
}

ZefV5GetParameterSet* ZefOneFormPageInfo::getParameterSet() const
{
    auto it = ProjectImport::s_parameterSets.find(m_sParameterSetString);
    return it == ProjectImport::s_parameterSets.end() ? nullptr : it->second.get();
}

ZefOneFormPageInfo::ConnectionListType ZefOneFormPageInfo::getConnectionListType() const
{
    // The comparison is case-sensitive, so a type beginning with a small k counts as
    // ConnectionListOther.
    switch (m_sConnectionListType.charAt(0)) {
    case L'H':
        return ConnectionListH;
    case L'K':
        return ConnectionListK;
    case L'P':
        return ConnectionListP;
    case L'S':
        return ConnectionListS;
    default:
        return ConnectionListOther;
    }
}

void ZefOneFormPageInfo::setOutputType(const EString& text, unsigned char pageType)
{
    m_sOutputType = text;
    if (text == L"2" && pageType == 14)
        m_iKindOfOutput = 0;
}

void ZefOneFormPageInfo::setTerminalStripsOrPlugDesignation(const EString& designation)
{
    if (!designation.isEmpty())
        m_vecStrips.push_back(designation);
}

bool ZefOneFormPageInfo::hasTerminalOrPlugOutPutGroups(unsigned char pageType) const
{
    switch (pageType) {
    case 9:
    case 10:
    case 12:
    case 27:
    case 28:
        return true;
    case 15:
    case 23:
        // These two types have groups only for kind 0. A parameter set whose value 1013 is 1 gives
        // kind 3, and so no groups.
        return m_iKindOfOutput == 0;
    default:
        return false;
    }
}

bool ZefOneFormPageInfo::hasCableOutPutGroups(unsigned char pageType) const
{
    return pageType == 11 || pageType == 26 || (pageType == 21 && m_iKindOfOutput == 0);
}

bool ZefOneFormPageInfo::hasTerminalsAndPlugs() const
{
    bool terminals = false;
    bool plugs = false;
    DMFunctionQuery query(m_hPage.getDatabaseId(), 0, {100, 101, 102, 103, 104});
    for (const EString& designation : m_vecStrips) {
        // Once both kinds are found the answer is settled, which saves the remaining name lookups.
        if (terminals && plugs)
            break;
        if (designation.isEmpty())
            continue;
        EPropertyList name;
        s_terminalNameParser.parseName(designation, name);
        // A strip whose lookup fails or finds nothing counts as neither kind, so a page with only
        // such strips yields false.
        if (query.getFunctionsByName(name) != 0 || query.isEmpty())
            continue;
        // The first function found decides for the whole strip. Strips of categories 100 and 103
        // give true, while 100 and 102 are both terminals and give false.
        switch (query.first().getFctDefTag().getCategory()) {
        case 100:
        case 102:
        case 104:
            terminals = true;
            break;
        case 101:
        case 103:
            plugs = true;
            break;
        default:
            break;
        }
    }
    return terminals && plugs;
}
