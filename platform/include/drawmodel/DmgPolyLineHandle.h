/*
 * Polylines of a drawing, built up point by point through the handle.
 */
#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgPolyLineHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgPolyLineHandle() = default;
    static const char* q7ClassName() { return "DmgPolyLine"; }

    void addPoint(const EPoint& p);
    std::vector<EPoint> getPoints() const;
    void setClosed(bool bClosed);
    bool isClosed() const;
};

class DmgPolyLine {
public:
    static DmgPolyLineHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    /* In a reference's block the points are drawn relative to the reference's location, so page
       coordinates would appear shifted by it. */
    static DmgPolyLineHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
