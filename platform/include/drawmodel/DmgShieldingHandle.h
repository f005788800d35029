#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgShieldingHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgShieldingHandle() = default;
    static const char* q7ClassName() { return "DmgShielding"; }

    void setArea(const EPoint& a, const EPoint& b) { setFieldPoints("area", {a, b}); }
    std::vector<EPoint> getArea() const { return getFieldPoints("area"); }
};

class DmgShielding {
public:
    static DmgShieldingHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgShieldingHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
