#include "devices/ZefBoxEntry.h"

#include <objhandles/handle_cast.h>
#include <projmodel/SymbolReferenceHandle.h>

bool ZefBoxList::isMember(const EPoint& point) const
{
    for (const _zefboxentry& entry : m_entries)
        if (entry.m_area.contains(point))
            return true;
    return false;
}

bool ZefBoxList::isMember(const SymbolReferenceHandle& hReference) const
{
    const DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    return hFunction.isValid() && isMember(hFunction.getLocation());
}
