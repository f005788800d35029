#pragma once
// ZefChangeEqualNameFunctor: gives a fluid page of a project with user-defined fluid structure
// the craft of its functions in front of its name (hydraulics, pneumatics, cooling or
// lubrication, as the user's settings name them).

#include <projmodel/PageHandle.h>

class ZefChangeEqualNameFunctor {
public:
    ZefChangeEqualNameFunctor() = default;
    ZefChangeEqualNameFunctor(const ZefChangeEqualNameFunctor&) = default;
    ZefChangeEqualNameFunctor& operator=(const ZefChangeEqualNameFunctor&) = default;
    virtual ~ZefChangeEqualNameFunctor() = default;

    // Only pages of host page type 34; the craft is the value of property 20466 that most
    // functions of the page carry (2 hydraulics, 3 pneumatics, 4 cooling, 5 lubrication; of
    // equal counts the smaller value).
    void doChangeFullPageName(PageHandle& page, unsigned char hostPageType);

    // The craft of a set of function values (0 when none counts).
    static int chooseCraft(const std::vector<int>& values);
};
