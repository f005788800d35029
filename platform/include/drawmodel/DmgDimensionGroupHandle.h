#pragma once
// A dimension group: a chain (or a set) of measures between points, built by the host's
// dimension builder. Its items are numbered from 0.
#include <drawmodel/DmgDimensionItemHandle.h>
#include <drawmodel/DmgDimensionSetting.h>
#include <drawmodel/DmgGroupHandle.h>

#include <vector>

class DmgDimensionGroupHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgDimensionGroupHandle() = default;
    static const char* q7ClassName() { return "DmgDimensionGroup"; }

    // Item i (from 0); invalid when the group has no such item.
    DmgDimensionItemHandle getDimensionItem(int i) const;
    int getDimensionItemCount() const;

    // What the builder was given: "points", "basePoint", "direction", "layer", "chain" and
    // "setting" in the database file.
    std::vector<EPoint> getPoints() const;

    // Makes a group with its items (used by the dimension builder).
    static DmgDimensionGroupHandle build(unsigned long ulDatabaseId, const DmgDimensionSetting& setting, short sLayer,
                                         const std::vector<EPoint>& points, const EPoint& basePoint,
                                         unsigned short usDirection, bool bChain, int iItemCount);
};
