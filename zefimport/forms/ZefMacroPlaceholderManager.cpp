#include "forms/ZefMacroPlaceholderManager.h"

#include <confstore/ESettings.h>
#include <drawmodel/DmgDocumentHandle.h>
#include <modelcore/DMPropertyUserBase.h>

ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::sm_pInstance = nullptr;

ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefMacroPlaceholderManager();
    return sm_pInstance;
}

void ZefMacroPlaceholderManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefMacroPlaceholderManager::ZefMacroPlaceholderManager() = default;

ZefMacroPlaceholderManager::~ZefMacroPlaceholderManager() = default;

void ZefMacroPlaceholderManager::clear() { m_hPlaceholder = DMPlaceHolderHandle(); }

void ZefMacroPlaceholderManager::reset()
{
    clear();
    const EString sign = ESettings::getStringSetting(L"USER.V5ZefImport.MacroImport.SchematicsGenerator.VariableSign");
    if (!sign.isEmpty())
        m_cVariableSign = sign[0];
}

// The variable conversions need the placeholder object's variables and records, which the
// macro import brings; until then a page keeps its texts and properties as they are.
void ZefMacroPlaceholderManager::convertVariableSignPage(const DmgDocumentHandle&) {}

void ZefMacroPlaceholderManager::convertVariableSignProperties(DMPropertyUserBase&) {}

void ZefMacroPlaceholderManager::replaceVariablesInPage(const DmgDocumentHandle& hPage)
{
    if (!m_hPlaceholder.isValid() || !hPage.isValid())
        return;
    // Nothing to replace while no variable has been converted into a name.
}
