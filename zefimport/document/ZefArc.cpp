/*
 * Holds a circular arc in the integer units and degrees of the old drawing and turns it into a
 * host arc. The values come from a draw command or from another arc, may be scaled and turned in
 * place, and are converted to host coordinates and radians only when createArc runs. The stored
 * geometry therefore stays in old units throughout.
 */
#include "document/ZefArc.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgArcHandle.h>

std::unique_ptr<ZefArc> ZefArc::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer, const ZefEntry& entry)
{
    std::unique_ptr<ZefArc> pArc = std::make_unique<ZefArc>(pContainer);
    pArc->readDrawCommand(entry);
    return pArc;
}

void ZefArc::readDrawCommand(const ZefEntry& entry)
{
    setStartKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    setStartEndWinkel(entry.getFieldInt(3), entry.getFieldInt(4));
    setDurchmesser(entry.getFieldInt(5));
}

DmgInstanceHandle ZefArc::createArc(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase,
                                    bool bSegment, bool bFill)
{
    const double dDiameter = computeSize(m_iDiameter);
    double dStart = 0.0;
    double dEnd = 0.0;
    degreesToRadians(m_iStartAngle, dStart);
    degreesToRadians(m_iEndAngle, dEnd);
    // An arc without size or sweep creates nothing, so callers must expect an invalid handle.
    if (dDiameter == 0.0 || dStart == dEnd)
        return DmgInstanceHandle();
    DmgArcHandle hArc = createHostGraphic<DmgArc, DmgArcHandle>(ulDatabaseId, hGroup, hBase);
    hArc.setArc(computePoint(m_iX, m_iY), dDiameter * 0.5, dStart, dEnd, bSegment);
    applyGraphicalAttributes(hArc);
    if (bFill)
        hArc.fill(DmgPattern());
    return hArc;
}

DmgInstanceHandle ZefArc::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase)
{
    return createArc(ulDatabaseId, hGroup, hBase, false, false);
}

void ZefArc::resize(double dXFactor, double dYFactor)
{
    // A circle has one diameter, so it follows the x factor alone; with unequal factors the y
    // factor moves just the centre.
    m_iX = scaleValue(m_iX, dXFactor);
    m_iY = scaleValue(m_iY, dYFactor);
    m_iDiameter = scaleValue(m_iDiameter, dXFactor);
}

void ZefArc::rotate(VEMORA5ANGLE eAngle)
{
    // Other values leave the arc as it is.
    if (eAngle != ANGLE_90 && eAngle != ANGLE_180 && eAngle != ANGLE_270)
        return;
    rotatePoint(eAngle, m_iX, m_iY);
    // The angles grow by the turn and are not reduced modulo 360.
    m_iStartAngle += 90 * eAngle;
    // The enum value counts quarter turns: an end angle of 300 turned by ANGLE_180 becomes 480.
    m_iEndAngle += 90 * eAngle;
}

void ZefArc::copyGeometryTo(ZefArc& clone) const
{
    clone.setStartKoord(m_iX, m_iY);
    clone.setDurchmesser(m_iDiameter);
    clone.setStartEndWinkel(m_iStartAngle, m_iEndAngle);
    copyAttributesTo(clone);
}

std::unique_ptr<ZefDrawBaseElement> ZefArc::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    // The scale is not applied here: the copy has the same numbers and belongs to the given
    // container.
    std::unique_ptr<ZefArc> pClone = std::make_unique<ZefArc>(pContainer);
    copyGeometryTo(*pClone);
    return pClone;
}
