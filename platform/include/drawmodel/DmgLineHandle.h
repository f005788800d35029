#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgLineHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgLineHandle() = default;
    static const char* q7ClassName() { return "DmgLine"; }

    void setStartPoint(const EPoint& p) { setFieldPoint("start", p); }
    EPoint getStartPoint() const { return getFieldPoint("start"); }
    void setEndPoint(const EPoint& p) { setFieldPoint("end", p); }
    EPoint getEndPoint() const { return getFieldPoint("end"); }
};

class DmgLine {
public:
    static DmgLineHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // A line owned by a block (the block of a reference).
    static DmgLineHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
