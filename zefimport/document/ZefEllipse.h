/*
 * Holds an ellipse from an old drawing as an integer centre, two integer radii and a fill flag,
 * and declares its part in the drawing elements' common interface. An element is filled through
 * its setters or built by createFromDrawCommand, may then be resized or rotated, and is turned
 * into a host graphic by createInstance.
 */
#pragma once
#include "document/ZefDrawBaseElement.h"

class ZefEntry;

// An axis-parallel ellipse of centre and two radii, filled or not.
class ZefEllipse : public ZefDrawBaseElement {
public:
    // The fill flag comes from bFill, so its default of false plays no part here; centre and radii
    // stay 0 until the setters run.
    ZefEllipse(ZefBaseDrawElementContainer* pContainer, bool bFill) : ZefDrawBaseElement(pContainer), m_bFill(bFill) {}

    // Commands 17 and 18: values 1 centre x, 2 centre y, 3 x radius, 4 y radius.
    static std::unique_ptr<ZefEllipse> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                             const ZefEntry& entry, bool bFill);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    void rotate(VEMORA5ANGLE eAngle) override;
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    void setStartKoord(int x, int y) { m_iX = x, m_iY = y; }
    void setRadius(int iRadiusX, int iRadiusY) { m_iRadiusX = iRadiusX, m_iRadiusY = iRadiusY; }
    void setFillFlag(bool bFill) { m_bFill = bFill; }
    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    int getRadiusX() const { return m_iRadiusX; }
    int getRadiusY() const { return m_iRadiusY; }
    bool getFillFlag() const { return m_bFill; }

private:
    int m_iX = 0;
    int m_iY = 0;
    int m_iRadiusX = 0;
    int m_iRadiusY = 0;
    bool m_bFill = false;
};
