#pragma once
// A potential definition point: a placed point that names the potential of the connections
// at it (its name is property 33000, its kind of potential property 31006).
#include <projmodel/FunctionBaseHandle.h>

class PotentialDefinitionHandle : public DMFunctionHandle {
public:
    using DMFunctionHandle::DMFunctionHandle;
    PotentialDefinitionHandle() = default;
    static const char* q7ClassName() { return "DMPotentialDefinition"; }
};

class DMPotentialDefinition {
public:
    static PotentialDefinitionHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
