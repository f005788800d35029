/*
 * Draws an ellipse, filled on request, as a host arc. A draw command supplies the position and two
 * radii in old units, resize and rotate change those integers, and createInstance converts them
 * through the container. No tilt is stored, because quarter turns keep the axes parallel to the
 * page.
 */
#include "document/ZefEllipse.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgArcHandle.h>

#include <utility>

std::unique_ptr<ZefEllipse> ZefEllipse::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                              const ZefEntry& entry, bool bFill)
{
    std::unique_ptr<ZefEllipse> pEllipse = std::make_unique<ZefEllipse>(pContainer, bFill);
    pEllipse->setStartKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    pEllipse->setRadius(entry.getFieldInt(3), entry.getFieldInt(4));
    return pEllipse;
}

DmgInstanceHandle ZefEllipse::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                             DmgInstanceHandle& hBase)
{
    const double dRadiusX = computeSize(m_iRadiusX);
    const double dRadiusY = computeSize(m_iRadiusY);
    // Tested before anything is created, so no empty arc is left behind. Scaling can lead here: a
    // radius of 2 resized by 0.2 rounds to 0.
    if (dRadiusX == 0.0 || dRadiusY == 0.0)
        return DmgInstanceHandle();
    DmgArcHandle hArc = createHostGraphic<DmgArc, DmgArcHandle>(ulDatabaseId, hGroup, hBase);
    hArc.setEllipse(computePoint(m_iX, m_iY), dRadiusX, dRadiusY, 0.0, false);
    applyGraphicalAttributes(hArc);
    if (m_bFill)
        hArc.fill(DmgPattern());
    return hArc;
}

void ZefEllipse::resize(double dXFactor, double dYFactor)
{
    m_iX = scaleValue(m_iX, dXFactor);
    m_iY = scaleValue(m_iY, dYFactor);
    // Each radius follows its own axis: 40 and 40 with factors 0.5 and 1 become 20 and 40.
    m_iRadiusX = scaleValue(m_iRadiusX, dXFactor);
    m_iRadiusY = scaleValue(m_iRadiusY, dYFactor);
}

void ZefEllipse::rotate(VEMORA5ANGLE eAngle)
{
    rotatePoint(eAngle, m_iX, m_iY);
    // A half turn leaves the radii on their axes, so only the other two swap them.
    if (eAngle == ANGLE_90 || eAngle == ANGLE_270)
        std::swap(m_iRadiusX, m_iRadiusY);
}

std::unique_ptr<ZefDrawBaseElement> ZefEllipse::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    std::unique_ptr<ZefEllipse> pClone = std::make_unique<ZefEllipse>(pContainer, m_bFill);
    pClone->setStartKoord(m_iX, m_iY);
    pClone->setRadius(m_iRadiusX, m_iRadiusY);
    copyAttributesTo(*pClone);
    return pClone;
}
