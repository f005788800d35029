#include "document/ZefNotConvertedComponent.h"

bool ZefNotConvertedComponent::addEntry(ZefEntry& entry)
{
    ZefBaseComponent::addEntry(entry);
    return true;
}
