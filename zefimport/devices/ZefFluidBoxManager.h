#pragma once

#include "devices/ZefBoxEntry.h"


class EPoint;
class SymbolReferenceHandle;

// Keeps the fluid-power boxes of the page or macro being imported: a fluid symbol placed
// inside one takes the box's craft. The list is emptied by every new page and macro.
class ZefFluidBoxManager : public ZefBoxList {
public:
    // The one instance, created on first use.
    static ZefFluidBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefFluidBoxManager(const ZefFluidBoxManager& other) = default;
    ZefFluidBoxManager& operator=(const ZefFluidBoxManager& other) = default;
    virtual ~ZefFluidBoxManager();

    // The craft (property 20466) of the first stored box whose area holds the point; 0 when
    // no box holds it or the box function has no craft.
    long getCraftType(const EPoint& point) const;

private:
    ZefFluidBoxManager();
    static ZefFluidBoxManager* sm_pInstance;
};
