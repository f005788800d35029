#pragma once

#include "devices/ZefBoxEntry.h"

#include <list>

class EPoint;
class SymbolReferenceHandle;

// Keeps the fluid-power boxes of the page or macro being imported: a fluid symbol placed
// inside one takes the box's craft. The list is emptied by every new page and macro.
class ZefFluidBoxManager {
public:
    // The one instance, created on first use.
    static ZefFluidBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefFluidBoxManager(const ZefFluidBoxManager& other) = default;
    ZefFluidBoxManager& operator=(const ZefFluidBoxManager& other) = default;
    virtual ~ZefFluidBoxManager();

    void addEntry(const _zefboxentry& entry) { m_entries.push_back(entry); }
    void clearEntries() { m_entries.clear(); }

    // True when the placement position of the reference (taken as a function) lies in a box.
    bool isMember(const SymbolReferenceHandle& hReference) const;
    // True when the point lies inside the area of a stored box.
    bool isMember(const EPoint& point) const;
    // The craft (property 20466) of the first stored box whose area holds the point; 0 when
    // no box holds it or the box function has no craft.
    long getCraftType(const EPoint& point) const;

private:
    ZefFluidBoxManager();

    std::list<_zefboxentry> m_entries;
    static ZefFluidBoxManager* sm_pInstance;
};
