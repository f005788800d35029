/*
 * Collects a polyline from several records and draws it as one host graphic. The starting record
 * gives the declared count and the flags, each later record appends one raw point, and
 * createInstance converts the points to host positions. resize and rotate overwrite the stored
 * points, so they affect only graphics created afterwards.
 */
#include "document/ZefPolyLine.h"

#include "frame/ZefEntry.h"

#include <drawmodel/DmgPolyLineHandle.h>

#include <algorithm>

std::unique_ptr<ZefPolyLine> ZefPolyLine::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                                const ZefEntry& entry)
{
    std::unique_ptr<ZefPolyLine> pPolyLine = std::make_unique<ZefPolyLine>(pContainer);
    const int iCount = entry.getFieldInt(2);
    // A negative count becomes 0. Converted to unsigned directly, -1 would be a huge number and
    // every point that arrived would count.
    pPolyLine->setElementCount(iCount > 0 ? static_cast<unsigned int>(iCount) : 0u);
    pPolyLine->setFlags(entry.getFieldInt(3));
    return pPolyLine;
}

// Points past the declared count are stored too, but not used: with 3 declared and 5 arrived, the
// first 3 are drawn.
void ZefPolyLine::addPoint(const ZefEntry& entry) { m_points.emplace_back(entry.getFieldInt(2), entry.getFieldInt(3)); }

DmgInstanceHandle ZefPolyLine::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                              DmgInstanceHandle& hBase)
{
    // A declared count of 0 draws nothing, even if points arrived.
    if (m_uElementCount == 0)
        return DmgInstanceHandle();
    DmgPolyLineHandle hPolyLine = createHostGraphic<DmgPolyLine, DmgPolyLineHandle>(ulDatabaseId, hGroup, hBase);
    // Never more points than arrived: a polyline whose point records are missing draws the ones it has.
    const size_t uCount = usedPointCount();
    for (size_t i = 0; i < uCount; ++i)
        hPolyLine.addPoint(computePoint(m_points[i].first, m_points[i].second));
    if (m_iFlags == 1)
        hPolyLine.setClosed(true);
    else if (m_iFlags == 3)
        hPolyLine.fill(DmgPattern());
    applyGraphicalAttributes(hPolyLine);
    return hPolyLine;
}

void ZefPolyLine::resize(double dXFactor, double dYFactor)
{
    const size_t uCount = usedPointCount();
    for (size_t i = 0; i < uCount; ++i) {
        m_points[i].first = scaleValue(m_points[i].first, dXFactor);
        m_points[i].second = scaleValue(m_points[i].second, dYFactor);
    }
}

void ZefPolyLine::rotate(VEMORA5ANGLE eAngle)
{
    const size_t uCount = usedPointCount();
    for (size_t i = 0; i < uCount; ++i)
        rotatePoint(eAngle, m_points[i].first, m_points[i].second);
}

// The scale is ignored, so the copy has the same size. All stored points are copied along with the
// declared count, so the clone uses the same ones.
std::unique_ptr<ZefDrawBaseElement> ZefPolyLine::clone(ZefBaseDrawElementContainer* pContainer, const double&) const
{
    std::unique_ptr<ZefPolyLine> pClone = std::make_unique<ZefPolyLine>(pContainer);
    pClone->setElementCount(m_uElementCount);
    pClone->setFlags(m_iFlags);
    pClone->setLineArray(m_points);
    copyAttributesTo(*pClone);
    return pClone;
}
