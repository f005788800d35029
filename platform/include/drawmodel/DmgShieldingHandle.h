/*
 * Adds a two-corner area to the line attributes and fill that a shielding handle inherits, with
 * static factories that create one from a database id or on a block.
 */
#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgShieldingHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgShieldingHandle() = default;
    static const char* q7ClassName() { return "DmgShielding"; }

    void setArea(const EPoint& a, const EPoint& b);
    std::vector<EPoint> getArea() const;
};

class DmgShielding {
public:
    static DmgShieldingHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgShieldingHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
