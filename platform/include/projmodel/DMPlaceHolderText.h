#pragma once
// Creation of placeholder texts.
#include <projmodel/PlaceHolderTextHandle.h>

class DMPlaceHolderText {
public:
    static PlaceHolderTextHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
