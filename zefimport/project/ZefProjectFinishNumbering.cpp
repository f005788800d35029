// Finishing passes of numbering: the wire numbering of fluid-power projects (unnumbered wire
// texts emptied, then the four fluid-power schemes) and the host's path numbering.

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefPropertyId.h"
#include "project/ZefProject.h"

#include <appshell/AfActionManager.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <modelfilters/DMBaseHandleContext.h>
#include <presetagent/XSSchemeSettingsProjectAgent.h>
#include <services/IXWnServices.h>
#include <taskmeter/EProgress.h>

// Goes through the instances of the whole project and empties only texts that read exactly "?", so
// numbers already given stay. The progress may be null.
bool ZefProject::numberFluidWireTexts(EProgress* progress)
{
    // Property texts of wire numbers on fluid-power pages whose number was never given ("?")
    // are emptied, so that the numbering fills them.
    DmgInstanceQuery query(m_lDatabaseId);
    query.getInstances();
    const std::vector<DmgInstanceHandle> texts = query.filterObjectsByType(59, true, true);
    if (progress)
        progress->setNeededSteps(static_cast<int>(texts.size()));
    for (const DmgInstanceHandle& text : texts) {
        if (finishStopped())
            break;
        if (progress)
            progress->step(1);
        if (!text.isValid())
            continue;
        const PageHandle page = text.getPage();
        if (!page.isValid() || static_cast<unsigned char>(page.getPageType()) != 34)
            continue;
        if (text.getPropertyText(EPropDescr(ZefPropertyId::ConnectionDesignation, 0)) == L"?") {
            // The list is const, so the properties are set through a copy of the handle.
            DmgInstanceHandle wireText = text;
            wireText.setProperty(EPropDescr(ZefPropertyId::ConnectionDesignation, 0), EString());
            wireText.setProperty(EPropDescr(ZefPropertyId::ShieldingNameFlag, 0), 0);
        }
    }
    return true;
}

// Runs the numbering service once for each of the fluid crafts, with a scheme whose name is a
// fixed prefix, an underscore and the craft's text.
bool ZefProject::numberFluidWires()
{
    AfInterfaceSmartPtr<IXWnServices> services(L"IXWnServices", L"ZefProject", 2046);
    // Without the service nothing is numbered, and the pass still counts as done.
    if (services.isNull())
        return true;
    XSSchemeSettingsProjectAgent agent(L"WireNumberingLog.Schema", EString());
    agent.setDatabaseId(m_lDatabaseId);
    for (const ZefTextNumber<0> craft : ZefMessageId::FluidCrafts) {
        EString scheme = EString(L"VEMORA5") + L"_" + ZefErrorManager::text(craft);
        // The scheme is stored as the last used one before the service runs, and is also passed to
        // it by name.
        agent.storeAsLastUsedScheme(scheme);
        ProjectHandle project = m_hProject;
        int mode = 1;
        bool flag1 = false;
        bool flag2 = false;
        // Set only in the run for hydraulics; the other arguments, apart from the scheme, are the
        // same in all runs.
        bool flag3 = (craft == ZefMessageId::CraftHydraulics);
        services->numberWires(project, scheme, mode, flag1, flag2, flag3);
    }
    return true;
}

// Leaves the numbering to the host's action, run on this project. If the action is not found, the
// numbering is skipped and the pass still succeeds.
bool ZefProject::updatePathNumbering()
{
    if (AfAction* action = AfActionManager::getInstance()->findAction(L"XEGActionUpdatePathNumbering", true)) {
        const DMBaseHandleContext context(m_hProject);
        action->execute(context);
    }
    return true;
}
