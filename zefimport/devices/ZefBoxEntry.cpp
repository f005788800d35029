#include "devices/ZefBoxEntry.h"

#include <objhandles/handle_cast.h>
#include <projmodel/SymbolReferenceHandle.h>

namespace {

// The entries of the list whose area holds the point, in list order; the first one only when
// bFirstOnly.
template <class Entry, class Entries>
std::vector<Entry*> holding(Entries& entries, const EPoint& point, bool bFirstOnly)
{
    std::vector<Entry*> found;
    for (Entry& entry : entries) {
        if (!entry.m_area.contains(point))
            continue;
        found.push_back(&entry);
        if (bFirstOnly)
            break;
    }
    return found;
}

} // namespace

const _zefboxentry* ZefBoxList::findEntry(const EPoint& point) const
{
    const std::vector<const _zefboxentry*> found = holding<const _zefboxentry>(m_entries, point, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<_zefboxentry*> ZefBoxList::entriesHolding(const EPoint& point)
{
    return holding<_zefboxentry>(m_entries, point, false);
}

bool ZefBoxList::isMember(const SymbolReferenceHandle& hReference) const
{
    const DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    return hFunction.isValid() && isMember(hFunction.getLocation());
}
