#pragma once

#include "devices/ZefBoxAreaIndex.h"

#include <corekit/ERectangle.h>
#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>

#include <deque>
#include <vector>

class SymbolReferenceHandle;

// One box that later components of the same page look at: its function, its area in page
// coordinates, its text (plug-definition boxes) and whether its function definition was set.
struct ZefBoxEntry {
    DMFunctionHandle m_hBoxFunction;
    ERectangle m_area;
    EString m_sText;
    int m_iHandled = 0;
};

// The boxes of the page or macro being imported that later components look at; the list is
// emptied by every new page and macro.
class ZefBoxList {
public:
    void addEntry(const ZefBoxEntry& entry)
    {
        m_entries.push_back(entry);
        m_areas.add(entry.m_area);
    }
    void clearEntries()
    {
        m_entries.clear();
        m_areas = ZefBoxAreaIndex();
    }

    // True when the point lies inside the area of one of the boxes.
    bool isMember(const EPoint& point) const { return findEntry(point) != nullptr; }
    // True when the placement position of the reference, taken as a function, lies inside one
    // of the boxes; false for a reference that is no function.
    bool isMember(const SymbolReferenceHandle& hReference) const;

    // The first box (in the order they were added) whose area holds the point; null when none
    // holds it.
    const ZefBoxEntry* findEntry(const EPoint& point) const;
    // Every box whose area holds the point, in the order they were added.
    std::vector<ZefBoxEntry*> entriesHolding(const EPoint& point);

protected:
    std::deque<ZefBoxEntry> m_entries;
    ZefBoxAreaIndex m_areas; // the entries' areas, by their number in m_entries
};
