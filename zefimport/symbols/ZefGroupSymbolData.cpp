/*
 * Collects what the components of a group symbol placed and turns it into one host group on the
 * page of the group box. Members and component-type flags lie in two lists matched by index, so
 * both must be filled in the same order. Creating the group first settles the collected key
 * records, then builds and fills the group, and last hands the main function's visible name to its
 * partners if asked.
 */
#include "symbols/ZefGroupSymbolData.h"

#include "devices/ZefBaseSymbolInstance.h"
#include "document/ZefFluidCraft.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"

#include <algorithm>
#include <projmodel/DMDeviceGroup.h>
#include <projmodel/FunctionBaseHandle.h>

namespace {

// Whether a function shows a visible name (a name of empty parts counts as none).
bool hasVisibleName(const DMFunctionHandle& hFunction)
{
    EPropertyList visible = hFunction.getVisibleName();
    visible.removeEmptyStringProperties();
    return !visible.isEmpty();
}

} // namespace

void ZefGroupSymbolData::addKeyRecord(ZefRecordsRead& from, const ZefValueOwner& owner)
{
    KeyRecord key;
    from.handOver(340, 340, key.read, ZefRecordsRead::Handed::Taken);
    key.owner = owner;
    // Set on the stored copy only; this is the text used when the key ends up without a group.
    key.owner.notWrittenText = ZefMessageId::GroupKeyWithoutBox;
    m_keyRecords.push_back(key);
}

void ZefGroupSymbolData::createGroup(bool bTakeOverDeviceTag)
{
    // A group is made on the page of its group box; a group-symbol macro hands the main
    // function's tag to its partners.
    const bool bJoined = (!m_members.empty() && m_hPage.isValid()) || bTakeOverDeviceTag;
    // Keys are settled before any group is made: with members but no valid page and no tag
    // handover, each key is named, otherwise it is forgotten. Clearing the list keeps a second
    // call from naming them again.
    for (KeyRecord& key : m_keyRecords) {
        if (bJoined)
            key.read.forget();
        else
            key.read.nameNotTaken(key.owner);
    }
    m_keyRecords.clear();
    // Drawn strings do not count here: without at least one member no group is made for them.
    if (!m_members.empty() && m_hPage.isValid()) {
        const bool bFluidMain = std::any_of(m_flags.begin(), m_flags.end(), ZefFluidCraft::isMainComponentType);
        const bool bHas153 = std::find(m_flags.begin(), m_flags.end(), 153) != m_flags.end();
        DmgGroupHandle hGroup;
        // The line the checks of the group report, by the kind of group (the page's check the
        // next one).
        int iGroupCheckLine = 86;
        if (bFluidMain && bHas153) {
            // The loop ends with the shorter list, since flags and members are added by separate
            // calls and could differ in number.
            for (size_t i = 0; i < m_members.size() && i < m_flags.size(); ++i) {
                if (m_flags[i] != 153)
                    continue;
                DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(m_members[i]);
                if (hFunction.isValid())
                    hFunction.setManualPlacementType(254);
            }
            // Asked after the 153 partners have got their placement type. If the host refuses the
            // content, a plain group is made instead and the partners keep that type.
            if (DMDeviceGroup::isGroupValidForContent(m_members)) {
                hGroup = DMDeviceGroup::create(m_hPage.getDatabaseId(), false, 2147483647L);
                iGroupCheckLine = 57;
            } else {
                hGroup = DmgGroup::create(m_hPage.getDatabaseId(), false, 2147483647L);
                iGroupCheckLine = 71;
            }
        } else {
            hGroup = DmgGroup::create(m_hPage.getDatabaseId(), false, 2147483647L);
        }
        ZEF_ASSERT(hGroup.isValid(), L"ZefGroupSymbolData", iGroupCheckLine);
        ZEF_ASSERT(m_hPage.isValid(), L"ZefGroupSymbolData", iGroupCheckLine + 1);
        PageHandle hPage(m_hPage);
        hPage.addMember(hGroup, false, true);
        for (const DmgInstanceHandle& hMember : m_members)
            hGroup.addMember(hMember, true, true);
        for (const DmgInstanceHandle& hMember : m_drawStringMembers)
            hGroup.addMember(hMember, true, true);
    }
    // Does not depend on the group: the tag is handed over even when no page was set.
    if (bTakeOverDeviceTag)
        takeOverDeviceTag();
}

void ZefGroupSymbolData::takeOverDeviceTag()
{
    DMFunctionHandle hMain;
    EPropertyList tag;
    int iMainFlag = 0;
    // The first main function that shows a name wins; later ones are not looked at.
    for (size_t i = 0; i < m_members.size() && i < m_flags.size(); ++i) {
        if (!ZefFluidCraft::isMainComponentType(m_flags[i]))
            continue;
        DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(m_members[i]);
        if (!hFunction.isValid() || !hasVisibleName(hFunction))
            continue;
        hMain = hFunction;
        tag = hFunction.getVisibleName();
        iMainFlag = m_flags[i];
        break;
    }
    if (!hMain.isValid())
        return;
    bool bGiven = false;
    for (size_t i = 0; i < m_members.size() && i < m_flags.size(); ++i) {
        // Partners carry the main function's flag plus one. A partner that already shows a name
        // keeps it.
        if (m_flags[i] != iMainFlag + 1)
            continue;
        DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(m_members[i]);
        if (!hFunction.isValid() || hasVisibleName(hFunction))
            continue;
        hFunction.setVisibleName(tag);
        bGiven = true;
    }
    // The main function's displayed text is hidden only once a partner has taken the tag;
    // otherwise it stays as it was.
    if (!bGiven)
        return;
    hMain.setUseLocalPropertyInstances(true);
    DMContextPropertyInstanceHandle hText =
        ZefBaseSymbolInstance::getPropertyInstance(hMain, EPropDescr(ZefPropertyId::DisplayedText20300, 0));
    if (hText.isValid())
        hText.setVisibilityFlag(false);
}
