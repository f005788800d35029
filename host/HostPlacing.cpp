/*
 * Sets the placing flags of HostMemory and HostRunEnd, and clears them in reverse.
 */
#include "HostPlacing.h"

#include "HostMemory.h"
#include "HostRunEnd.h"

HostPlacing::HostPlacing()
{
    HostMemory::setPlacing(true);
    HostRunEnd::setPlacing(true);
}

HostPlacing::~HostPlacing()
{
    HostRunEnd::setPlacing(false);
    HostMemory::setPlacing(false);
}
