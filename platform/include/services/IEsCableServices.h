#pragma once
// IEsCableServices: the host interface "IEsCableServices", what the host derives of a cable
// function.

#include <appshell/IAfInterface.h>
#include <projmodel/FunctionBaseHandle.h>

class IEsCableServices : public IAfInterface {
public:
    ~IEsCableServices() override = default;

    // The two wire numbers the host gives a cable function (its wires and its wires per bundle).
    virtual void getCableNumbers(const DMFunctionHandle& function, int& first, int& second) = 0;
};
