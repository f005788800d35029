#pragma once
// A connection definition point: a function placed on a connection.
#include <projmodel/FunctionBaseHandle.h>

class ConnectionDefinitionPointHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    ConnectionDefinitionPointHandle() = default;
    static const char* q7ClassName() { return "DMConnectionDefinitionPoint"; }
};
