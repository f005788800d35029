#pragma once
// ZefBmkSet: the host's placement tools of one page, made for the length of a page's name
// evaluation so that the page can have the placements collected first.

#include <svccore/EsFunctionPlacementTools.h>

class ZefBmkSet : public EsFunctionPlacementTools {
public:
    explicit ZefBmkSet(const PageHandle& page);
    ~ZefBmkSet() override;

    void initPlacements() { doInitPlacements(); }
};
