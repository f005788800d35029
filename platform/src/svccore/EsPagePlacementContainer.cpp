/*
 * Records in the host log that a reload of the placements was asked for, with the object id of the
 * page.
 */
#include <svccore/EsPagePlacementContainer.h>

#include <corekit/EHostLog.h>

void EsPagePlacementContainer::forceReloadPlacements()
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = L"EsPagePlacementContainer::forceReloadPlacements";
    entry.params.emplace_back(L"page", EString::number(static_cast<long long>(m_page.getObjectId())));
    EHostLog::append(entry);
}
