#include "HostPlacing.h"

#include "HostMemory.h"
#include "HostRunEnd.h"

HostPlacing::HostPlacing()
{
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigprocmask(SIG_BLOCK, &stops, &m_before);
    HostMemory::setPlacing(true);
    HostRunEnd::setPlacing(true);
}

HostPlacing::~HostPlacing()
{
    HostRunEnd::setPlacing(false);
    HostMemory::setPlacing(false);
    sigprocmask(SIG_SETMASK, &m_before, nullptr);
}
