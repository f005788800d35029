#pragma once
// The placements of one page as the host's placement services keep them.
#include <projmodel/PageHandle.h>

class EsPagePlacementContainer {
public:
    explicit EsPagePlacementContainer(const PageHandle& page) : m_page(page) {}

    // Reads the page's placements anew after objects were moved off or onto the page; the
    // stand-in records the call in the host log (kind Action, text
    // "EsPagePlacementContainer::forceReloadPlacements", parameter "page").
    void forceReloadPlacements();

private:
    PageHandle m_page;
};
