/*
 * Blocks both signals through the signal mask, then puts the earlier mask back.
 */
#include "HostHeldStops.h"

HostHeldStops::HostHeldStops()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_BLOCK, &stops, &m_before);
}

// Restoring the saved mask, not unblocking, lets holds nest.
HostHeldStops::~HostHeldStops() { sigprocmask(SIG_SETMASK, &m_before, nullptr); }
