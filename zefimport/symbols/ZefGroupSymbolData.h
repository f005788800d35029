#pragma once

#include "frame/ZefRecordsRead.h"

#include <corekit/EPoint.h>
#include <drawmodel/DmgInstanceHandle.h>
#include <projmodel/PageHandle.h>

#include <vector>

// What the components of one group symbol of a document placed (their instances and old
// component-type flags, the drawn strings) and what the group's box gives (page and grip
// point). The document turns it into one host group when it is finished.
class ZefGroupSymbolData {
public:
    ZefGroupSymbolData() = default;
    ZefGroupSymbolData(const ZefGroupSymbolData&) = default;
    ZefGroupSymbolData& operator=(const ZefGroupSymbolData&) = default;
    virtual ~ZefGroupSymbolData() = default;

    void addMember(const DmgInstanceHandle& hMember) { m_members.push_back(hMember); }
    void addDrawStringMember(const DmgInstanceHandle& hMember) { m_drawStringMembers.push_back(hMember); }
    void addBauteilFlag(int iFlag) { m_flags.push_back(iFlag); }
    void setPageHandle(const PageHandle& hPage) { m_hPage = hPage; }
    void setGripPoint(const EPoint& point) { m_gripPoint = point; }
    // The group key (record 340) of a component that joins the group, taken from the values the
    // component read, and the component as the texts name it: taken when the group is made, named
    // when it is not (no group box of the document has the key).
    void addKeyRecord(ZefRecordsRead& from, const ZefValueOwner& owner);
    const EPoint& getGripPoint() const { return m_gripPoint; }

    // Creates the host group of the members on the page (a device group for a fluid main
    // function with its 153 partners when the host accepts one); in a group-symbol macro the
    // visible tag of the main fluid function is then handed to its unnamed partners. The members'
    // group keys are taken then, or named when no group was made.
    void createGroup(bool bTakeOverDeviceTag);

private:
    void takeOverDeviceTag();

    struct KeyRecord {
        ZefRecordsRead read;
        ZefValueOwner owner;
    };
    std::vector<KeyRecord> m_keyRecords;

    std::vector<int> m_flags;
    std::vector<DmgInstanceHandle> m_members;
    std::vector<DmgInstanceHandle> m_drawStringMembers;
    PageHandle m_hPage;
    EPoint m_gripPoint;
};
