#pragma once
// IConnectionManager: the host interface "IConnectionManager", the connections of one page.

#include <appshell/IAfInterface.h>
#include <projmodel/PageHandle.h>

class IConnectionManager : public IAfInterface {
public:
    ~IConnectionManager() override = default;

    // Updates the connections of a page; the stand-in records the call in the host log (kind
    // Action, text "IConnectionManager::updatePageConnections", parameter "page").
    virtual void updatePageConnections(PageHandle page) = 0;
};
