#pragma once
// A placed symbol: a reference that shows a symbol variant of a symbol library.
#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgLineHandle.h>
#include <drawmodel/DmgRectangleHandle.h>
#include <drawmodel/DmgShieldingHandle.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolVariantHandle.h>

#include <vector>

class DMCloneContext;
class XGedDrawingContext;

class SymbolReferenceHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    SymbolReferenceHandle() = default;
    static const char* q7ClassName() { return "DMSymbolReference"; }

    // Written as "library", "symbol" and "variant" in the database file.
    void setSymbolData(const DMSymbolData& data);
    DMSymbolData getSymbolData() const;
    // The symbol shown: the symbol data resolved in the project of the reference's database
    // (invalid for the base symbols of library 0 and for unknown symbols).
    SymbolHandle getSymbol() const;

    // Selected property-instance set: stored only (0 when never set).
    void setSelectedPropertyInstanceSet(int iSet);
    int getRealSelectedPropertyInstanceSet() const;
    void setUseLocalPropertyInstances(bool b);
    bool getUseLocalPropertyInstances() const;
    // Makes the reference show local property texts: the property texts of its symbol variant
    // are copied into texts the reference owns (once), and the reference uses them from then on.
    void switchCurrentSelectedPropertySetToLocalInstances();
    // The number of connection points of the placement: one per connection-point index its
    // function names (0 for a placement that is no function).
    unsigned short getConnectionPointCount() const;
    // The frame a box draws along its extent: the rectangle the reference owns, made on the
    // first ask. It carries the frame's line attributes; its corners are the box's extent.
    DmgRectangleHandle getEmbeddedRectangle() const;
    // The variant of the symbol the reference shows; invalid when there is none.
    SymbolVariantHandle getSymbolVariant() const;
    // The displayed property texts of the reference (its local ones), first to last.
    std::vector<DMContextPropertyInstanceHandle> getPropertyInstances() const
    {
        return DMContextPropertyInstance::getEmbedded(*this);
    }

    // Produces the graphics the reference draws as new instances: copies of what its block
    // holds, moved to the reference's location, in the clone context's database and owned by
    // nothing (the caller inserts them). Each copy is appended to the list and recorded in the
    // clone context. The drawing context (may be null), the fourth argument and the flag are the
    // host's and are not used here. A reference whose block holds nothing produces nothing.
    void dissolve(XGedDrawingContext* pContext, std::vector<DmgInstanceHandle>& newInstances,
                  DMCloneContext& cloneContext, void* pReserved, bool bFlag) const;
    // The line a cable placement draws and the shielding a shield placement draws: owned by the
    // reference, made on first use, spanning its logical area (two corners relative to the
    // location, field "logicalArea"; from (0, 0) to (0, 0) while none is set). Each call takes
    // the area again. Invalid for an invalid reference.
    DmgLineHandle getEmbeddedLine() const;
    DmgShieldingHandle getEmbeddedShielding() const;
    // How the placement takes part in the wiring (routing points: 3, point wiring 2);
    // "wiringType", 0 when never set.
    void setSymbolWiringType(int iType);
    int getSymbolWiringType() const;
};

class DMSymbolReference {
public:
    static SymbolReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // Ascending x, then ascending y of the location.
    static bool placementSortFunc(const SymbolReferenceHandle& a, const SymbolReferenceHandle& b);
};
