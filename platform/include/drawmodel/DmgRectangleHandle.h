#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgRectangleHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgRectangleHandle() = default;
    static const char* q7ClassName() { return "DmgRectangle"; }

    // The two corners as given ("area" in the database file).
    void setArea(const EPoint& a, const EPoint& b);
    std::vector<EPoint> getArea() const;
};

class DmgRectangle {
public:
    static DmgRectangleHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // A rectangle owned directly by a reference (not by its block).
    static DmgRectangleHandle createEmbedded(const DmgInstanceHandle& hOwner);
};
