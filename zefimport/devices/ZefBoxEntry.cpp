#include "devices/ZefBoxEntry.h"

#include <objhandles/handle_cast.h>
#include <projmodel/SymbolReferenceHandle.h>

bool zefBoxesHold(const std::list<_zefboxentry>& boxes, const EPoint& point)
{
    for (const _zefboxentry& entry : boxes)
        if (entry.m_area.contains(point))
            return true;
    return false;
}

bool zefBoxesHoldFunction(const std::list<_zefboxentry>& boxes, const SymbolReferenceHandle& hReference)
{
    const DMFunctionHandle hFunction = handle_cast<DMFunctionHandle>(hReference);
    return hFunction.isValid() && zefBoxesHold(boxes, hFunction.getLocation());
}
