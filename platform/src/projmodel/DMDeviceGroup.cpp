/*
 * Registers the device group class, creates groups and decides whether a set of members is enough
 * for one.
 */
#include <projmodel/DMDeviceGroup.h>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {
const bool s_registered = Q7ClassRegistry::registerClass("DMDeviceGroup", "DmgGroup", 0);
}

// Invalid handles do not count, so one valid and one invalid member give 1 and the answer false.
// Members are not compared, so the same handle given twice counts as two.
bool DMDeviceGroup::isGroupValidForContent(const std::vector<DmgInstanceHandle>& members)
{
    int iValid = 0;
    for (const DmgInstanceHandle& h : members)
        if (h.isValid())
            ++iValid;
    return iValid >= 2;
}

DMDeviceGroupHandle DMDeviceGroup::create(unsigned long ulDatabaseId, bool, long)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), DMDeviceGroupHandle::q7ClassName());
    return DMDeviceGroupHandle(h.getDbObjectId(), 0);
}
