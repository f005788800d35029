#pragma once
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgPolyLineHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgPolyLineHandle() = default;
    static const char* q7ClassName() { return "DmgPolyLine"; }

    void addPoint(const EPoint& p);
    std::vector<EPoint> getPoints() const { return getFieldPoints("points"); }
    void setClosed(bool bClosed) { setFieldBool("closed", bClosed); }
    bool isClosed() const { return getFieldBool("closed"); }
};

class DmgPolyLine {
public:
    static DmgPolyLineHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    static DmgPolyLineHandle createEmbedded(const DmgInstanceHandle& hBlock);
};
