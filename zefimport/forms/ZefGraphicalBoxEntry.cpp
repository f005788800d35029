/*
 * Dissolves a placed box into its parts, hands them to the box's group or page, and only then
 * deletes the box.
 */
#include "forms/ZefGraphicalBoxEntry.h"

#include <drawmodel/DmgGroupHandle.h>
#include <objhandles/DMCloneContext.h>
#include <sheetview/XGedPageProxy.h>

#include <vector>

bool ZefGraphicalBoxEntry::replaceByGraphics(XGedPageProxy& proxy, std::vector<DmgInstanceHandle>* pOnPage)
{
    if (!m_hReference.isValid()) {
        // The box stays on the page, so its values count as written and are dropped without being
        // named.
        m_written.forget();
        return false;
    }
    proxy.setOnlyPage(m_hPage);
    XGedDrawingContext* context = proxy.getDrawingContext();
    DMCloneContext clone(m_hReference.getDatabaseId(), false, false);
    clone.switchBitOn(16);
    std::vector<DmgInstanceHandle> parts;
    m_hReference.dissolve(context, parts, clone, nullptr, true);
    if (parts.empty()) {
        m_written.forget();
        return false;
    }
    DmgGroupHandle group = m_hReference.getGroup();
    // A group that is the page itself takes the page branch, the one that fills pOnPage.
    if (group.isValid() && group != m_hPage) {
        for (const DmgInstanceHandle& part : parts)
            group.addMember(part, true, true);
        group.remove(m_hReference);
    } else {
        for (const DmgInstanceHandle& part : parts)
            m_hPage.addMember(part, false, true);
        if (pOnPage)
            pOnPage->insert(pOnPage->end(), parts.begin(), parts.end());
    }
    // Deleted only now, because the dissolving and the group change above still use it.
    m_hReference.destroy();
    m_written.nameNotTaken(m_owner);
    return true;
}
