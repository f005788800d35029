#pragma once
// Creation of connection definition points.
#include <projmodel/ConnectionDefinitionPointHandle.h>

class DMConnectionDefinitionPoint {
public:
    static ConnectionDefinitionPointHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
