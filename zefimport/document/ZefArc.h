#pragma once
#include "document/ZefDrawBaseElement.h"

class ZefEntry;

// A circular arc of centre, diameter and start and end angle (degrees).
class ZefArc : public ZefDrawBaseElement {
public:
    explicit ZefArc(ZefBaseDrawElementContainer* pContainer) : ZefDrawBaseElement(pContainer) {}

    // Command 6: values 1 centre x, 2 centre y, 3 start angle, 4 end angle, 5 diameter.
    static std::unique_ptr<ZefArc> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                         const ZefEntry& entry);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    void rotate(VEMORA5ANGLE eAngle) override;
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    void setStartKoord(int x, int y) { m_iX = x, m_iY = y; }
    void setDurchmesser(int iDiameter) { m_iDiameter = iDiameter; }
    void setStartEndWinkel(int iStart, int iEnd) { m_iStartAngle = iStart, m_iEndAngle = iEnd; }
    int getX() const { return m_iX; }
    int getY() const { return m_iY; }
    int getDurchmesser() const { return m_iDiameter; }
    int getStartWinkel() const { return m_iStartAngle; }
    int getEndWinkel() const { return m_iEndAngle; }

protected:
    // Reads the values of commands 6, 7 and 8.
    void readDrawCommand(const ZefEntry& entry);
    void copyGeometryTo(ZefArc& clone) const;
    // Creates the host arc; bSegment closes it as a segment.
    DmgInstanceHandle createArc(unsigned long ulDatabaseId, DmgGroupHandle& hGroup, DmgInstanceHandle& hBase,
                                bool bSegment, bool bFill);

private:
    int m_iX = 0;
    int m_iY = 0;
    int m_iDiameter = 0;
    int m_iStartAngle = 0;
    int m_iEndAngle = 0;
};
