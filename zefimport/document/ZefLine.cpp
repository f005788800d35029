/*
 * Builds a line from a draw command, changes its integer end points and creates the host line from
 * them. The points stay in the old drawing's coordinates until createInstance converts them with
 * computePoint, so resize and rotate must come before it to have an effect.
 */
#include "document/ZefLine.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgLineHandle.h>

std::unique_ptr<ZefLine> ZefLine::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer, const ZefEntry& entry)
{
    std::unique_ptr<ZefLine> pLine = std::make_unique<ZefLine>(pContainer);
    pLine->setStartKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    pLine->setEndKoord(entry.getFieldInt(3), entry.getFieldInt(4));
    return pLine;
}

DmgInstanceHandle ZefLine::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase)
{
    const EPoint start = computePoint(m_iStartX, m_iStartY);
    const EPoint end = computePoint(m_iEndX, m_iEndY);
    // Compared after conversion and before anything is created: a line without length gives an
    // empty handle and leaves no host graphic behind.
    if (start == end)
        return DmgInstanceHandle();
    DmgLineHandle hLine = createHostGraphic<DmgLine, DmgLineHandle>(ulDatabaseId, hGroup, hBase);
    hLine.setStartPoint(start);
    hLine.setEndPoint(end);
    applyGraphicalAttributes(hLine);
    return hLine;
}

void ZefLine::resize(double dXFactor, double dYFactor)
{
    m_iStartX = scaleValue(m_iStartX, dXFactor);
    m_iStartY = scaleValue(m_iStartY, dYFactor);
    m_iEndX = scaleValue(m_iEndX, dXFactor);
    m_iEndY = scaleValue(m_iEndY, dYFactor);
}

void ZefLine::rotate(VEMORA5ANGLE eAngle)
{
    rotatePoint(eAngle, m_iStartX, m_iStartY);
    rotatePoint(eAngle, m_iEndX, m_iEndY);
}

// The scale is left unnamed because the end points are copied unscaled; the attributes are copied
// separately.
std::unique_ptr<ZefDrawBaseElement> ZefLine::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    std::unique_ptr<ZefLine> pClone = std::make_unique<ZefLine>(pContainer);
    pClone->setStartKoord(m_iStartX, m_iStartY);
    pClone->setEndKoord(m_iEndX, m_iEndY);
    copyAttributesTo(*pClone);
    return pClone;
}
