#pragma once
// A device group: a graphical group whose members form one device.
#include <drawmodel/DmgGroupHandle.h>

#include <vector>

class DMDeviceGroupHandle : public DmgGroupHandle {
public:
    using DmgGroupHandle::DmgGroupHandle;
    DMDeviceGroupHandle() = default;
    static const char* q7ClassName() { return "DMDeviceGroup"; }
};

class DMDeviceGroup {
public:
    // True when the members can form a device group: at least two valid members.
    static bool isGroupValidForContent(const std::vector<DmgInstanceHandle>& members);
    static DMDeviceGroupHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
