#pragma once
// ITrmnConnectionInfo: the host interface "ITrmnConnectionInfo", what the host knows of the
// connection points of a terminal: whether a point is the target of the terminal and whether
// a cable is connected to it.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>

#include <list>

class ITrmnConnectionInfo : public IAfInterface {
public:
    struct Entry {
        bool terminalTarget = false;
        bool cableConnectionPoint = false;
        EString text;
    };

    ~ITrmnConnectionInfo() override = default;

    // Appends the entry of one connection point of the terminal function to the list.
    virtual void getConnectionInfo(const DMFunctionHandle& function, int pointIndex, std::list<Entry>& entries) = 0;
};
