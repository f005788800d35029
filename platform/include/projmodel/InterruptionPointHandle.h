#pragma once
// An interruption point: a function that marks where a connection continues elsewhere.
#include <projmodel/FunctionBaseHandle.h>

class InterruptionPointHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    InterruptionPointHandle() = default;
    static const char* q7ClassName() { return "DMInterruptionPoint"; }
};

class DMInterruptionPoint {
public:
    static InterruptionPointHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
