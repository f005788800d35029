/*
 * Shared arithmetic of the drawing primitives. Turning and scaling work on the old integer
 * coordinates, while the conversion to host values is left to the owning container, so the same
 * element lands elsewhere under another container.
 */
#include "document/ZefDrawBaseElement.h"

#include "document/ZefBaseDrawElementContainer.h"

#include <drawmodel/DmgVisibleInstanceHandle.h>

#include <cmath>

ZefDrawBaseElement::~ZefDrawBaseElement() = default;

void ZefDrawBaseElement::setAttributes(const ZefGraphicalAttributes& attributes) { m_attributes = attributes; }

void ZefDrawBaseElement::degreesToRadians(int iDegrees, double& dRadians)
{
    dRadians = iDegrees * 0.017453292519943295;
}

void ZefDrawBaseElement::rotatePoint(VEMORA5ANGLE eAngle, int& x, int& y)
{
    // Both old values are saved first because each new coordinate is built from the other:
    // ANGLE_90 turns (10, 4) into (4, -10).
    const int x0 = x;
    const int y0 = y;
    switch (eAngle) {
    case ANGLE_90:
        x = y0, y = -x0;
        break;
    case ANGLE_180:
        x = -x0, y = -y0;
        break;
    case ANGLE_270:
        x = -y0, y = x0;
        break;
    default:
        break;
    }
}

// Halves round upwards for negative values too: 5 * 0.5 gives 3, -5 * 0.5 gives -2.
int ZefDrawBaseElement::scaleValue(int v, double dFactor) { return static_cast<int>(std::floor(v * dFactor + 0.5)); }

void ZefDrawBaseElement::applyGraphicalAttributes(DmgVisibleInstanceHandle& hInstance) const
{
    m_attributes.applyTo(hInstance);
}

EPoint ZefDrawBaseElement::computePoint(int x, int y) const
{
    EPoint result;
    if (m_pContainer)
        m_pContainer->computePoint(x, y, result);
    return result;
}

double ZefDrawBaseElement::computeSize(int iLength) const
{
    double dResult = 0.0;
    if (m_pContainer)
        m_pContainer->computeSize(iLength, dResult);
    return dResult;
}
