#pragma once
// A location box: a function that frames what belongs to one location.
#include <projmodel/FunctionBaseHandle.h>

class LocationBoxHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    LocationBoxHandle() = default;
    static const char* q7ClassName() { return "DMLocationBox"; }
};

class DMLocationBox {
public:
    static LocationBoxHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
