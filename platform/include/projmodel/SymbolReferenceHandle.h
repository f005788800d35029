#pragma once
// A placed symbol: a reference that shows a symbol variant of a symbol library.
#include <drawmodel/DmgBaseReferenceHandle.h>
#include <projmodel/DMSymbolData.h>

class SymbolReferenceHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    SymbolReferenceHandle() = default;
    static const char* q7ClassName() { return "DMSymbolReference"; }

    // Written as "library", "symbol" and "variant" in the database file.
    void setSymbolData(const DMSymbolData& data);
    DMSymbolData getSymbolData() const;

    // Selected property-instance set: stored only (0 when never set).
    void setSelectedPropertyInstanceSet(int iSet) { setFieldInt("propertyInstanceSet", iSet); }
    int getRealSelectedPropertyInstanceSet() const { return static_cast<int>(getFieldInt("propertyInstanceSet")); }
    void setUseLocalPropertyInstances(bool b) { setFieldBool("useLocalPropertyInstances", b); }
    bool getUseLocalPropertyInstances() const { return getFieldBool("useLocalPropertyInstances"); }
};

class DMSymbolReference {
public:
    static SymbolReferenceHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
    // Ascending x, then ascending y of the location.
    static bool placementSortFunc(const SymbolReferenceHandle& a, const SymbolReferenceHandle& b);
};
