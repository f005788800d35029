/*
 * Builds an arc segment on the arc base, which reads the record, keeps the geometry and makes the
 * host object, while this code adds the fill flag.
 */
#include "document/ZefSegment.h"

std::unique_ptr<ZefSegment> ZefSegment::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                              const ZefEntry& entry, bool bFill)
{
    std::unique_ptr<ZefSegment> pSegment = std::make_unique<ZefSegment>(pContainer, bFill);
    pSegment->readDrawCommand(entry);
    return pSegment;
}

DmgInstanceHandle ZefSegment::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                             DmgInstanceHandle& hBase)
{
    return createArc(ulDatabaseId, hGroup, hBase, true, m_bFill);
}

std::unique_ptr<ZefDrawBaseElement> ZefSegment::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    // The scale argument goes unused, so the clone has the size that copyGeometryTo gives it.
    std::unique_ptr<ZefSegment> pClone = std::make_unique<ZefSegment>(pContainer, m_bFill);
    copyGeometryTo(*pClone);
    return pClone;
}
