#pragma once
// A placed symbol: a reference that shows a symbol variant of a symbol library.
#include <drawmodel/DmgBaseReferenceHandle.h>
#include <drawmodel/DmgRectangleHandle.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <projmodel/DMSymbolData.h>
#include <projmodel/SymbolHandle.h>

#include <vector>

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
    void setSelectedPropertyInstanceSet(int iSet) { setFieldInt("propertyInstanceSet", iSet); }
    int getRealSelectedPropertyInstanceSet() const { return static_cast<int>(getFieldInt("propertyInstanceSet")); }
    void setUseLocalPropertyInstances(bool b) { setFieldBool("useLocalPropertyInstances", b); }
    bool getUseLocalPropertyInstances() const { return getFieldBool("useLocalPropertyInstances"); }
    // Makes the reference show local property texts: the property texts of its symbol variant
    // are copied into texts the reference owns (once), and the reference uses them from then on.
    void switchCurrentSelectedPropertySetToLocalInstances();
    // The number of connection points of the placement: one per connection-point index its
    // function names (0 for a placement that is no function).
    unsigned short getConnectionPointCount() const;
    // The frame a box draws along its extent: the rectangle the reference owns, made on the
    // first ask. It carries the frame's line attributes; its corners are the box's extent.
    DmgRectangleHandle getEmbeddedRectangle();
    // The displayed property texts of the reference (its local ones), first to last.
    std::vector<DMContextPropertyInstanceHandle> getPropertyInstances() const {
        return DMContextPropertyInstance::getEmbedded(*this);
    }
};

class DMSymbolReference {
public:
    static SymbolReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // Ascending x, then ascending y of the location.
    static bool placementSortFunc(const SymbolReferenceHandle& a, const SymbolReferenceHandle& b);
};
