/*
 * Holds a rectangle as two integer corner points with a fill flag and a shielding flag. It is
 * either built from a draw command or constructed and then given its corners through the setters;
 * createInstance, resize, rotate and clone override the draw element base.
 */
#pragma once
#include "document/ZefDrawBaseElement.h"

class ZefEntry;

// A rectangle of two corners, filled or not; as a shielding it becomes a host shielding.
class ZefRectangle : public ZefDrawBaseElement {
public:
    ZefRectangle(ZefBaseDrawElementContainer* pContainer, bool bFill, bool bShielding)
        : ZefDrawBaseElement(pContainer), m_bFill(bFill), m_bShielding(bShielding)
    {}

    // Commands 2, 3 and 254: values 1 first corner x, 2 y, 3 second corner x, 4 y.
    static std::unique_ptr<ZefRectangle> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                               const ZefEntry& entry, bool bFill, bool bShielding);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    void rotate(VEMORA5ANGLE eAngle) override;
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    // Corners are stored as given and not sorted, so X1 may be greater than X2.
    void setStartKoord(int x, int y) { m_iX1 = x, m_iY1 = y; }
    void setEndKoord(int x, int y) { m_iX2 = x, m_iY2 = y; }
    // The fill can change later, while the shielding choice has no setter and comes from the
    // constructor.
    void setFillFlag(bool bFill) { m_bFill = bFill; }
    bool getFillFlag() const { return m_bFill; }
    bool isShielding() const { return m_bShielding; }
    int getX1() const { return m_iX1; }
    int getY1() const { return m_iY1; }
    int getX2() const { return m_iX2; }
    int getY2() const { return m_iY2; }

private:
    // Until the corners are set, both lie at 0/0.
    int m_iX1 = 0;
    int m_iY1 = 0;
    int m_iX2 = 0;
    int m_iY2 = 0;
    bool m_bFill = false;
    bool m_bShielding = false;
};
