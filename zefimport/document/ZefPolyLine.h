#pragma once
#include "document/ZefDrawBaseElement.h"

#include <utility>
#include <vector>

class ZefEntry;

// A polyline of a declared number of points; flags 1 close it, flags 3 fill it.
// Points arrive one record at a time after the record that starts the polyline.
class ZefPolyLine : public ZefDrawBaseElement {
public:
    typedef std::vector<std::pair<int, int>> PointVector;

    explicit ZefPolyLine(ZefBaseDrawElementContainer* pContainer) : ZefDrawBaseElement(pContainer) {}

    // Command 19 with value 1 = 0: value 2 declared point count, value 3 flags.
    static std::unique_ptr<ZefPolyLine> createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                              const ZefEntry& entry);
    // A further point record (value 1 not 0): point (value 2, value 3).
    void addPoint(const ZefEntry& entry);

    DmgInstanceHandle createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                     DmgInstanceHandle& hBase) override;
    void resize(double dXFactor, double dYFactor) override;
    void rotate(VEMORA5ANGLE eAngle) override;
    std::unique_ptr<ZefDrawBaseElement> clone(ZefBaseDrawElementContainer* pContainer,
                                              const double& dScale) const override;

    unsigned int getElementCount() const { return m_uElementCount; }
    int getFlags() const { return m_iFlags; }
    const PointVector& getPoints() const { return m_points; }

protected:
    void setElementCount(unsigned int uCount) { m_uElementCount = uCount; }
    void setFlags(int iFlags) { m_iFlags = iFlags; }
    void setLineArray(const PointVector& points) { m_points = points; }

private:
    // The points that count: the first declared-count points that arrived.
    size_t usedPointCount() const { return std::min<size_t>(m_uElementCount, m_points.size()); }

    unsigned int m_uElementCount = 0;
    int m_iFlags = 0;
    PointVector m_points;
};
