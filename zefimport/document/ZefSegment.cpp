#include "document/ZefSegment.h"

ZefSegment* ZefSegment::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer, const ZefEntry& entry,
                                              bool bFill)
{
    ZefSegment* pSegment = new ZefSegment(pContainer, bFill);
    pSegment->readDrawCommand(entry);
    return pSegment;
}

DmgInstanceHandle ZefSegment::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                             DmgInstanceHandle& hBase)
{
    return createArc(ulDatabaseId, hGroup, hBase, true, m_bFill);
}

ZefDrawBaseElement* ZefSegment::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    ZefSegment* pClone = new ZefSegment(pContainer, m_bFill);
    copyGeometryTo(*pClone);
    return pClone;
}
