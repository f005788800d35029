#pragma once
// Connection tools of the host: work on connection definition points.
#include <projmodel/ConnectionDefinitionPointHandle.h>

#include <set>
#include <vector>

class ConnectionTools {
public:
    // Merges the connection definition points whose given properties agree with those of the
    // connection they lie on. Recorded in the host log as the action
    // "ConnectionTools::optimizeCDP" with the point count, the property ids and the flag.
    static void optimizeCDP(const std::vector<ConnectionDefinitionPointHandle>& points,
                            const std::set<unsigned short>& propertyIds, bool bFlag);
};
