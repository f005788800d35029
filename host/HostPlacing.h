#pragma once
// While a verb puts its result in place (a rename, or one for each of its parts), nothing may cut
// that in two: Ctrl-C and SIGTERM wait until the object goes, and memory that runs out meanwhile,
// with the reserve given back already, takes a small reserve of its own (HostMemory) instead of
// ending the run at once. A verb says that its result is in place (HostContext::notePlaced) before
// the object goes.

#include "HostHeldStops.h"

class HostPlacing {
public:
    HostPlacing();
    ~HostPlacing();
    HostPlacing(const HostPlacing&) = delete;
    HostPlacing& operator=(const HostPlacing&) = delete;

private:
    HostHeldStops m_heldStops;
};
