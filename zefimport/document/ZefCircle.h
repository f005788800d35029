/*
 * Holds a circle's centre, diameter and fill flag between reading a draw command and creating the
 * host graphic. The values are kept as read, and resize and rotate change them in place.
 */
#pragma once
#include "document/ZefDrawBaseElement.h"

class ZefEntry;

// A full circle of centre and diameter, filled or not.
class ZefCircle : public ZefDrawBaseElement {
public:
    ZefCircle(ZefBaseDrawElementContainer* pContainer, bool bFill) : ZefDrawBaseElement(pContainer), m_bFill(bFill) {}

    // Commands 4 and 5: values 1 centre x, 2 centre y, 3 diameter.
    static std::unique_ptr<ZefCircle> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                            const ZefEntry& entry, bool bFill);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    // Turns the centre only, since a circle looks the same at every angle.
    void rotate(VEMORA5ANGLE eAngle) override;
    // The copy belongs to the caller and is tied to the container passed in, which may differ from
    // this circle's own.
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    void setStartKoord(int x, int y) { m_iX = x, m_iY = y; }
    void setDurchmesser(int iDiameter) { m_iDiameter = iDiameter; }
    void setFillFlag(bool bFill) { m_bFill = bFill; }
    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    int getDurchmesser() const { return m_iDiameter; }
    bool getFillFlag() const { return m_bFill; }

private:
    int m_iX = 0;
    int m_iY = 0;
    // A diameter and not a radius; createInstance halves it for the host arc.
    int m_iDiameter = 0;
    bool m_bFill = false;
};
