#pragma once
// Holds Ctrl-C (SIGINT) and SIGTERM back while the object lives: a request that comes meanwhile
// waits, and is answered (by the handler of main.cpp) when the object goes. What must not be cut
// in two holds them: the putting in place of a result (HostPlacing), and the end of a run, from
// the decision how it ended to its final line (main.cpp), so that a request never says "stopping"
// after the final line said how the run ended.

#include <signal.h>

class HostHeldStops {
public:
    HostHeldStops();
    ~HostHeldStops();
    HostHeldStops(const HostHeldStops&) = delete;
    HostHeldStops& operator=(const HostHeldStops&) = delete;

private:
    sigset_t m_before;
};
