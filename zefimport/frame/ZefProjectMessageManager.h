#pragma once
// ZefProjectMessageManager: adds entries of the module's project messages (group 18, numbers
// 1 to 10) to the message list of the new project through the host interface
// "IMsgManagementIf", and reports a macro box that repeats one made before (message 8).
// One instance, created on first use; the project import drops it at its start and the
// module's exit destroys it.

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/DMMacroBoxHandle.h>
#include <projmodel/ProjectHandle.h>
#include <services/IMsgManagementIf.h>

#include <vector>

class ZefProjectMessageManager {
public:
    static ZefProjectMessageManager* getInstance();
    static void deinit();

    ZefProjectMessageManager(const ZefProjectMessageManager& other);
    ZefProjectMessageManager& operator=(const ZefProjectMessageManager& other);
    virtual ~ZefProjectMessageManager();

    // Sets the target project. Given another project than before, the manager forgets the
    // macro boxes it kept, so boxes of one project are never compared with another's.
    void setProjectHandle(const ProjectHandle& project);
    void setDatabaseId(const unsigned long& databaseId);
    const ProjectHandle& getProjectHandle() const { return m_hProject; }

    // Adds one entry to the target project's message list, the text the one value of its text;
    // nothing without the interface.
    void addMessage(const ZefProjectEntry& entry, const EString& text, const BaseHandle& object,
                    const BaseHandle& second);

    // Reports message 8 for a macro box whose name (property 23001) and variant equal those of
    // a box kept before; such a box is not kept. Any other box is kept.
    void checkMacroBox(DMMacroBoxHandle box);

private:
    ZefProjectMessageManager();

    ProjectHandle m_hProject;
    AfInterfaceSmartPtr<IMsgManagementIf> m_pMsgManagement;
    std::vector<DMMacroBoxHandle> m_macroBoxes;

    static ZefProjectMessageManager* sm_pInstance;
};
