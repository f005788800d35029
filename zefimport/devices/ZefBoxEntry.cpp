/*
 * Finds boxes by point through the area index, whose numbers are also the positions in m_entries.
 */
#include "devices/ZefBoxEntry.h"

#include <objhandles/handle_cast.h>
#include <projmodel/SymbolReferenceHandle.h>

const ZefBoxEntry* ZefBoxList::findEntry(const EPoint& point) const
{
    const std::size_t number = m_areas.firstHolding(point);
    return number < m_entries.size() ? &m_entries[number] : nullptr;
}

std::vector<ZefBoxEntry*> ZefBoxList::entriesHolding(const EPoint& point)
{
    std::vector<ZefBoxEntry*> found;
    // Searching on from number + 1 passes the box just found. With none left the index returns its
    // size, which equals m_entries.size(), and the loop ends.
    for (std::size_t number = m_areas.firstHolding(point); number < m_entries.size();
         number = m_areas.firstHolding(point, number + 1))
        found.push_back(&m_entries[number]);
    return found;
}

bool ZefBoxList::isMember(const SymbolReferenceHandle& hReference) const
{
    const DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    return hFunction.isValid() && isMember(hFunction.getLocation());
}
