#pragma once
// Circles, ellipses, arcs and arc segments.
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgArcHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgArcHandle() = default;
    static const char* q7ClassName() { return "DmgArc"; }

    // Written as "kind" "circle" with "center" and "radius".
    void setCircle(const EPoint& center, double dRadius);
    // Written as "kind" "ellipse" with "center", "radiusX", "radiusY", "angle", "segment".
    void setEllipse(const EPoint& center, double dRadiusX, double dRadiusY, double dAngle, bool bSegment);
    // Written as "kind" "arc" with "center", "radius", "startAngle", "endAngle" (radians) and
    // "segment" (true for a closed arc segment).
    void setArc(const EPoint& center, double dRadius, double dStart, double dEnd, bool bSegment);
};

class DmgArc {
public:
    static DmgArcHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgArcHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
