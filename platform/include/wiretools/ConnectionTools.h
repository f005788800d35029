#pragma once
// Connection tools of the host: work on connections and connection definition points.
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/ConnectionHandle.h>

#include <set>
#include <vector>

class ConnectionTools {
public:
    // Merges the connection definition points whose given properties agree with those of the
    // connection they lie on. Recorded in the host log as the action
    // "ConnectionTools::optimizeCDP" with the point count, the property ids and the flag.
    static void optimizeCDP(const std::vector<ConnectionDefinitionPointHandle>& points,
                            const std::set<unsigned short>& propertyIds, bool bFlag);
    // Writes a property of a connection (index 0) from its text; the flag (pass the property
    // on to the connection definition points of the connection) is the host's and is not
    // used here. False when the connection is not valid or the text does not convert.
    static bool setPropertyEx(ConnectionHandle& connection, unsigned short usPropId, const EString& value,
                              bool bPassOn);
};
