/*
 * Keeps two opposite corners in raw coordinates and draws them as a host rectangle or a host
 * shielding. Which of the two it becomes, and whether it is filled, is fixed at construction and
 * carried over by clone. Corners are converted to host positions only in createInstance, so
 * resizing and rotating must come before it.
 */
#include "document/ZefRectangle.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgRectangleHandle.h>
#include <drawmodel/DmgShieldingHandle.h>

// The record supplies only the corners, in values 1 to 4; fill and shielding are decided by the
// caller.
std::unique_ptr<ZefRectangle> ZefRectangle::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                                  const ZefEntry& entry, bool bFill, bool bShielding)
{
    std::unique_ptr<ZefRectangle> pRectangle = std::make_unique<ZefRectangle>(pContainer, bFill, bShielding);
    pRectangle->setStartKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    pRectangle->setEndKoord(entry.getFieldInt(3), entry.getFieldInt(4));
    return pRectangle;
}

DmgInstanceHandle ZefRectangle::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                               DmgInstanceHandle& hBase)
{
    const EPoint first = computePoint(m_iX1, m_iY1);
    const EPoint second = computePoint(m_iX2, m_iY2);
    // Only corners that fall on the same point are dropped. A rectangle that is flat in one
    // direction still has two different points and is drawn.
    if (first == second)
        return DmgInstanceHandle();
    if (m_bShielding) {
        DmgShieldingHandle hShielding =
            createHostGraphic<DmgShielding, DmgShieldingHandle>(ulDatabaseId, hGroup, hBase);
        hShielding.setArea(first, second);
        applyGraphicalAttributes(hShielding);
        if (m_bFill)
            hShielding.fill(DmgPattern());
        return hShielding;
    }
    // A plain rectangle is embedded on the reference itself, not on its block.
    DmgRectangleHandle hRectangle =
        createHostGraphic<DmgRectangle, DmgRectangleHandle>(ulDatabaseId, hGroup, hBase, true);
    hRectangle.setArea(first, second);
    applyGraphicalAttributes(hRectangle);
    if (m_bFill)
        hRectangle.fill(DmgPattern());
    return hRectangle;
}

// Both corners are scaled as coordinates, so the distance from the origin changes with the size.
void ZefRectangle::resize(double dXFactor, double dYFactor)
{
    m_iX1 = scaleValue(m_iX1, dXFactor);
    m_iY1 = scaleValue(m_iY1, dYFactor);
    m_iX2 = scaleValue(m_iX2, dXFactor);
    m_iY2 = scaleValue(m_iY2, dYFactor);
}

// The corners stay opposite each other, but which one is left or lower can change, so no code here
// may rely on their order.
void ZefRectangle::rotate(VEMORA5ANGLE eAngle)
{
    rotatePoint(eAngle, m_iX1, m_iY1);
    rotatePoint(eAngle, m_iX2, m_iY2);
}

// The scale is ignored: the clone gets the corners as they are now, including earlier resizing and
// rotation.
std::unique_ptr<ZefDrawBaseElement> ZefRectangle::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    std::unique_ptr<ZefRectangle> pClone = std::make_unique<ZefRectangle>(pContainer, m_bFill, m_bShielding);
    pClone->setStartKoord(m_iX1, m_iY1);
    pClone->setEndKoord(m_iX2, m_iY2);
    copyAttributesTo(*pClone);
    return pClone;
}
