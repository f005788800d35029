/*
 * Keeps the line attributes of old records in their old numbering and converts them when they are
 * asked for or written to a host object. The getters for style, width and factors hold the
 * conversion rules, and the applyTo overloads for graphics, pens and connections share them, so a
 * changed rule reaches these targets together. The by-layer flags win over the stored values
 * without erasing them.
 */
#include "document/ZefGraphicalAttributes.h"

#include "frame/ZefEntry.h"
#include "frame/ZefOldUnit.h"
#include "frame/ZefPropertyId.h"

#include <drawmodel/DmgPen.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>
#include <projmodel/SymbolReferenceHandle.h>
#include <wiretools/ConnectionTools.h>

#include <cstdlib>

void ZefGraphicalAttributes::setLineType(int iLineType)
{
    // The sign is used up here: -3 is stored as 3 with the line hidden, while 3, and also 0, makes
    // the line visible.
    if (iLineType < 0) {
        m_iLineType = -iLineType;
        m_bVisible = false;
    } else {
        m_iLineType = iLineType;
        m_bVisible = true;
    }
}

void ZefGraphicalAttributes::setByLayerFlags(bool bByLayer)
{
    m_bStyleByLayer = bByLayer;
    m_bWidthByLayer = bByLayer;
    m_bPatternByLayer = bByLayer;
}

short ZefGraphicalAttributes::getStyleId() const
{
    if (m_bStyleByLayer)
        return BY_LAYER;
    switch (m_iLineType) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return 5;
    case 4:
        return 3;
    case 5:
        return 6;
    case 6:
        return 4;
    case 7:
        return 0;
    // Line type 0 and types above 7 have no host style, so the layer decides.
    default:
        return BY_LAYER;
    }
}

double ZefGraphicalAttributes::getLineWidth() const
{
    if (m_bWidthByLayer)
        return BY_LAYER;
    switch (m_iPenId) {
    case 1:
        return 0.13;
    case 2:
        return 0.18;
    case 3:
        return 0.25;
    case 4:
        return 0.35;
    case 5:
        return 0.5;
    case 6:
        return 0.7;
    case 7:
        // Pen 7 is the one pen that uses the record's own width; for pens 1 to 6 the stored width
        // has no effect.
        return ZefOldUnit::toMillimetres(m_iLineWidth);
    default:
        return BY_LAYER;
    }
}

double ZefGraphicalAttributes::getPatternFactor() const
{
    // A length of 0 means no pattern was given, so it yields BY_LAYER instead of a factor of 0. A
    // length of 5 gives -20.0.
    if (m_bPatternByLayer || m_iPatternLength == 0)
        return BY_LAYER;
    return m_iPatternLength * -4.0;
}

double ZefGraphicalAttributes::getStyleFactor() const
{
    // Host style 0, which line type 7 gives, takes no pattern factor, even when a pattern length
    // is stored.
    if (getStyleId() == 0)
        return BY_LAYER;
    return getPatternFactor();
}

void ZefGraphicalAttributes::applyTo(DmgVisibleInstanceHandle& hInstance) const
{
    hInstance.setAttributes(m_sLayer, BY_LAYER, getStyleId(), getLineWidth(), getStyleFactor());
    hInstance.setEndType(getHostLineEndType());
    hInstance.setVisibilityFlag(m_bVisible);
}

void ZefGraphicalAttributes::applyTo(SymbolReferenceHandle& hReference) const
{
    DmgVisibleInstanceHandle hGraphic = hReference.getGraphic();
    if (hGraphic.isValid())
        applyTo(hGraphic);
}

void ZefGraphicalAttributes::applyTo(DmgPen& pen) const
{
    pen.setColorId(BY_LAYER);
    pen.setStyleId(getStyleId());
    pen.setWidth(getLineWidth());
    pen.setStyleFactor(static_cast<float>(getStyleFactor()));
    pen.setLineEndType(getHostLineEndType());
}

void ZefGraphicalAttributes::applyTo(ConnectionHandle& hConnection) const
{
    ConnectionTools::setPropertyEx(hConnection, ZefPropertyId::ConnectionColour,
                                   EString::number(static_cast<long long>(BY_LAYER)), true);
    ConnectionTools::setPropertyEx(hConnection, ZefPropertyId::ConnectionLineStyle,
                                   EString::number(static_cast<long long>(getStyleId())), true);
    ConnectionTools::setPropertyEx(hConnection, ZefPropertyId::ConnectionLineWidth, EString::number(getLineWidth()),
                                   true);
    ConnectionTools::setPropertyEx(hConnection, ZefPropertyId::ConnectionStyleFactor, EString::number(getStyleFactor()),
                                   true);
}

void ZefGraphicalAttributes::readLineRecord(const ZefEntry& entry, int& iEndX, int& iEndY)
{
    iEndX = entry.getFieldInt(0);
    iEndY = entry.getFieldInt(1);
    // The setter is needed here, since a negative type in the record must also hide the line.
    setLineType(entry.getFieldInt(2));
    setPenId(entry.getFieldInt(3));
    setPatternLength(entry.getFieldInt(4));
    setLineWidth(entry.getFieldInt(5));
}

void ZefGraphicalAttributes::takeOverValues(const ZefGraphicalAttributes& other)
{
    // The members are copied directly because the stored type has already lost its sign:
    // setLineType would make a hidden line visible again.
    m_iLineType = other.m_iLineType;
    m_iPenId = other.m_iPenId;
    m_iPatternLength = other.m_iPatternLength;
    m_iLineWidth = other.m_iLineWidth;
    m_iLineEndType = other.m_iLineEndType;
    m_sLayer = other.m_sLayer;
    m_bVisible = other.m_bVisible;
}
