#pragma once
// IEsConnectionUpdateManager: the host interface "IEsConnectionUpdateManager", the update of
// the connections of a whole project.

#include <appshell/IAfInterface.h>

class EContext;

class IEsConnectionUpdateManager : public IAfInterface {
public:
    ~IEsConnectionUpdateManager() override = default;

    // Updates the connections of the project database; the stand-in records the call in the
    // host log (kind Action, text "IEsConnectionUpdateManager::updateConnections", parameters
    // "database" and the context's flags) and may throw on demand (fault point of that name).
    virtual void updateConnections(unsigned long databaseId, EContext* context) = 0;
};
