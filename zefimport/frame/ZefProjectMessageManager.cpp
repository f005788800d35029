/*
 * Adds entries to the message management through a shared instance and reports macro boxes that
 * repeat the name and variant of an earlier one. The project has to be set before messages are
 * added, since each entry is filed under the current project's database id. The boxes kept for
 * comparison belong to that project and are dropped when it changes.
 */
#include "frame/ZefProjectMessageManager.h"

#include "frame/ZefMessageId.h"
#include "frame/ZefPropertyId.h"

#include <attrlib/EPropDescr.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMProject.h>

ZefProjectMessageManager* ZefProjectMessageManager::sm_pInstance = nullptr;

namespace {

EString macroBoxName(const DMMacroBoxHandle& box)
{
    return DMMacroBox(box).getPropertyString(EPropDescr(ZefPropertyId::MacroBoxName, 0));
}

int macroBoxVariant(const DMMacroBoxHandle& box) { return DMMacroBox(box).getVariantId(); }

} // namespace

ZefProjectMessageManager* ZefProjectMessageManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefProjectMessageManager();
    return sm_pInstance;
}

// A later getInstance creates a fresh manager with no project and no kept boxes; pointers obtained
// before this call must not be used afterwards.
void ZefProjectMessageManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefProjectMessageManager::ZefProjectMessageManager()
{
    try {
        m_pMsgManagement = AfInterfaceSmartPtr<IMsgManagementIf>(L"IMsgManagementIf", L"ZefProjectMessageManager", 72);
    } catch (...) {
        // Without the interface the manager still works; it only adds no entries.
    }
}

ZefProjectMessageManager::ZefProjectMessageManager(const ZefProjectMessageManager& other) = default;

ZefProjectMessageManager& ZefProjectMessageManager::operator=(const ZefProjectMessageManager& other) = default;

ZefProjectMessageManager::~ZefProjectMessageManager()
{
    m_hProject = ProjectHandle();
    m_macroBoxes.clear();
}

void ZefProjectMessageManager::setProjectHandle(const ProjectHandle& project)
{
    // Setting the same project again keeps the boxes, so duplicates are still found across
    // repeated calls.
    if (!(project == m_hProject))
        m_macroBoxes.clear();
    m_hProject = project;
}

void ZefProjectMessageManager::setDatabaseId(const unsigned long& databaseId)
{
    setProjectHandle(DMProject::getProject(databaseId));
}

void ZefProjectMessageManager::addMessage(const ZefProjectEntry& entry, const EString& text, const BaseHandle& object,
                                          const BaseHandle& second)
{
    if (m_pMsgManagement.isNull())
        return;
    unsigned long databaseId = m_hProject.getDatabaseId();
    m_pMsgManagement->addMessage(databaseId, ZefMessageId::ProjectList::Group, entry.number, text, object, 0, second,
                                 EString(), 0);
}

void ZefProjectMessageManager::checkMacroBox(DMMacroBoxHandle box)
{
    const int variant = macroBoxVariant(box);
    const EString name = macroBoxName(box);
    for (const DMMacroBoxHandle& kept : m_macroBoxes) {
        // Both variant and name must match. With the boxes A/1, A/1 and A/2, the second is
        // reported and not stored, while the third is stored as new.
        if (macroBoxVariant(kept) == variant && macroBoxName(kept) == name) {
            addMessage(ZefMessageId::ProjectList::Warning, name, box, BaseHandle());
            return;
        }
    }
    m_macroBoxes.push_back(box);
}
