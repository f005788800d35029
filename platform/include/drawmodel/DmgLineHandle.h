/*
 * Straight lines of a drawing, each given by two points that are set and read through the handle.
 */
#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgLineHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgLineHandle() = default;
    static const char* q7ClassName() { return "DmgLine"; }

    void setStartPoint(const EPoint& p);
    // An invalid handle answers a default point here, which looks like a real coordinate.
    EPoint getStartPoint() const;
    void setEndPoint(const EPoint& p);
    EPoint getEndPoint() const;
};

class DmgLine {
public:
    static DmgLineHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // A line owned by a block (the block of a reference).
    static DmgLineHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
