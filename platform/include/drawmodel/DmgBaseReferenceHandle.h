#pragma once
// References: objects placed at a location that draw the contents of a block (block references,
// symbol placements, group references).
#include <drawmodel/DmgGroupHandle.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgBaseReferenceHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgBaseReferenceHandle() = default;
    static const char* q7ClassName() { return "DmgBaseReference"; }

    void setX(double dX);
    void setY(double dY);
    void setLocation(const EPoint& p);
    EPoint getLocation() const;
    void setInsertionPoint(const EPoint& p);

    // The block of the reference: a group owned by the reference, made on first use. Graphics
    // embedded in it are drawn relative to the reference's location.
    DmgGroupHandle getBlock() const;
    DmgGroupHandle createBlock() const;
    // The graphic the reference draws (its first visible embedded instance); invalid when none.
    DmgVisibleInstanceHandle getGraphic() const;
};

class DmgBlockReferenceHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    DmgBlockReferenceHandle() = default;
    static const char* q7ClassName() { return "DmgBlockReference"; }
};

class DmgBlockReference {
public:
    static DmgBlockReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};

// The block of a referenced object, as the host's DMBase offers it.
class DMBase {
public:
    static DmgGroupHandle getBlock(const DmgBaseReferenceHandle& hReference) { return hReference.getBlock(); }
    static DmgGroupHandle createBlock(const DmgBaseReferenceHandle& hReference) { return hReference.createBlock(); }
};
