/*
 * Declares a line held as two integer end points in the old drawing's coordinates. Callers set the
 * points directly or through createFromDrawCommand, may resize, rotate or clone the line, and then
 * have createInstance make the host graphic.
 */
#pragma once
#include "document/ZefDrawBaseElement.h"

class ZefEntry;

// A straight line from a start to an end point.
class ZefLine : public ZefDrawBaseElement {
public:
    explicit ZefLine(ZefBaseDrawElementContainer* pContainer) : ZefDrawBaseElement(pContainer) {}

    // Command 1: values 1 start x, 2 start y, 3 end x, 4 end y.
    static std::unique_ptr<ZefLine> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                          const ZefEntry& entry);

    // Answers an empty handle when both points coincide after conversion, so callers must expect a
    // line without a graphic.
    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    void rotate(VEMORA5ANGLE eAngle) override;
    // The caller owns the copy; dScale has no effect on a line.
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    void setStartKoord(int x, int y) { m_iStartX = x, m_iStartY = y; }
    void setEndKoord(int x, int y) { m_iEndX = x, m_iEndY = y; }
    int getStartX() const { return m_iStartX; }
    int getStartY() const { return m_iStartY; }
    int getEndX() const { return m_iEndX; }
    int getEndY() const { return m_iEndY; }

private:
    int m_iStartX = 0;
    int m_iStartY = 0;
    int m_iEndX = 0;
    int m_iEndY = 0;
};
