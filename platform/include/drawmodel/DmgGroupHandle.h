#pragma once
// Groups of graphical objects, and DmgGroup::create.

#include <drawmodel/DmgInstanceHandle.h>

#include <vector>

class DmgGroupHandle : public DmgInstanceHandle {
public:
    using DmgInstanceHandle::DmgInstanceHandle;
    DmgGroupHandle() = default;
    static const char* q7ClassName() { return "DmgGroup"; }

    // Adds an instance to the group: the group becomes its owner. The two flags are the
    // host's (false, true for a document; true, true for a group the module built); they are
    // recorded on the member as "memberFlags".
    bool addMember(const DmgInstanceHandle& hMember, bool bFlag1, bool bFlag2);
    // Takes a member out of the group (it stays in the database, owned by nothing).
    bool remove(const DmgInstanceHandle& hMember);
    // Deletes a member and what it owns.
    bool destroy(const DmgInstanceHandle& hMember);
    // The members in creation order.
    std::vector<DmgInstanceHandle> getMembers() const;
};

class DmgGroup {
public:
    static DmgGroupHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // The group cache of the graphical editor: a recorded switch without effect here.
    static void enableCache(bool bEnable);
    static bool isCacheEnabled();
};
