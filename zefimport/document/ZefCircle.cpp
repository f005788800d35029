/*
 * Turns a draw command into a circle held as plain integers and, on request, into a filled or open
 * host arc. Resizing, rotating and cloning work on the stored integers; createInstance converts
 * them to host coordinates, so changes must come before it.
 */
#include "document/ZefCircle.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgArcHandle.h>

std::unique_ptr<ZefCircle> ZefCircle::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                            const ZefEntry& entry, bool bFill)
{
    std::unique_ptr<ZefCircle> pCircle = std::make_unique<ZefCircle>(pContainer, bFill);
    pCircle->setStartKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    pCircle->setDurchmesser(entry.getFieldInt(3));
    return pCircle;
}

DmgInstanceHandle ZefCircle::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                            DmgInstanceHandle& hBase)
{
    const double dDiameter = computeSize(m_iDiameter);
    // This test precedes the creation of the arc, so a circle without size adds nothing to the
    // group and gives an empty handle.
    if (dDiameter == 0.0)
        return DmgInstanceHandle();
    DmgArcHandle hArc = createHostGraphic<DmgArc, DmgArcHandle>(ulDatabaseId, hGroup, hBase);
    hArc.setCircle(computePoint(m_iX, m_iY), dDiameter * 0.5);
    applyGraphicalAttributes(hArc);
    if (m_bFill)
        hArc.fill(DmgPattern());
    return hArc;
}

void ZefCircle::resize(double dXFactor, double dYFactor)
{
    m_iX = scaleValue(m_iX, dXFactor);
    m_iY = scaleValue(m_iY, dYFactor);
    // Only the x factor reaches the diameter: with factors 2 and 3 it is scaled by 2, and the
    // shape stays a circle.
    m_iDiameter = scaleValue(m_iDiameter, dXFactor);
}

void ZefCircle::rotate(VEMORA5ANGLE eAngle) { rotatePoint(eAngle, m_iX, m_iY); }

// The scale is ignored; the copy keeps the unscaled numbers.
std::unique_ptr<ZefDrawBaseElement> ZefCircle::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    std::unique_ptr<ZefCircle> pClone = std::make_unique<ZefCircle>(pContainer, m_bFill);
    pClone->setStartKoord(m_iX, m_iY);
    pClone->setDurchmesser(m_iDiameter);
    copyAttributesTo(*pClone);
    return pClone;
}
