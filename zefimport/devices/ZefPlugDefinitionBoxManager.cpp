/*
 * Gives plug-definition boxes their function definition from the terminals or pins placed inside
 * them. The boxes come from the inherited list, and a handled mark on each entry lets the first
 * matching reference decide.
 */
#include "devices/ZefPlugDefinitionBoxManager.h"

#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"

ZefPlugDefinitionBoxManager* ZefPlugDefinitionBoxManager::sm_pInstance = nullptr;

ZefPlugDefinitionBoxManager* ZefPlugDefinitionBoxManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefPlugDefinitionBoxManager();
    return sm_pInstance;
}

void ZefPlugDefinitionBoxManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefPlugDefinitionBoxManager::ZefPlugDefinitionBoxManager() = default;

ZefPlugDefinitionBoxManager::~ZefPlugDefinitionBoxManager() = default;

void ZefPlugDefinitionBoxManager::changeBoxFctDef(const SymbolReferenceHandle& hReference)
{
    const DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    // A reference that is no function has no definition to derive from and changes nothing.
    if (!hFunction.isValid())
        return;
    const EPoint position = hFunction.getLocation();
    for (ZefBoxEntry* pEntry : entriesHolding(position)) {
        ZefBoxEntry& entry = *pEntry;
        // A box already handled keeps its definition when a second pin lies inside it.
        if (entry.m_iHandled != 0 || !entry.m_hBoxFunction.isValid())
            continue;
        // For example, 101.2.5 gives the box 103.1.3, while a tag not listed below leaves the
        // default 103.1.1.
        const EString tag = hFunction.getFctDefTag().getAsString();
        const wchar_t* pszBoxTag = L"103.1.1";
        if (tag == L"101.2.4" || tag == L"101.2.6" || tag == L"101.2.8")
            pszBoxTag = L"103.1.2";
        else if (tag == L"101.2.5" || tag == L"101.2.7")
            pszBoxTag = L"103.1.3";
        entry.m_hBoxFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(EString(pszBoxTag)), true);
        if (!entry.m_sText.isEmpty())
            entry.m_hBoxFunction.setProperty(EPropDescr(ZefPropertyId::StripText, 0), entry.m_sText);
        entry.m_iHandled = 1;
    }
}
