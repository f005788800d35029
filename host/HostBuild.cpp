#include "HostBuild.h"

// Made at build time: Q7HOST_BUILD_COMMIT, the short commit or "unknown", and
// Q7HOST_BUILD_CHANGED, 1 when tracked files differed from it.
#include "HostBuildCommit.h"

#ifndef Q7HOST_VERSION
#define Q7HOST_VERSION "unknown"
#endif

std::string HostBuild::version()
{
    return std::string(Q7HOST_VERSION) + " (build " + Q7HOST_BUILD_COMMIT +
           (Q7HOST_BUILD_CHANGED ? " with local changes" : "") + ")";
}
