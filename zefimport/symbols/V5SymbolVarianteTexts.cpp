// The texts a symbol variant gets in the host library: the connection-point designations of
// its terminal definitions and the property texts of the symbol (device tag, function texts …),
// either at the standard places of its symbol type or at the placements of records 997032.

#include "symbols/V5SymbolVariante.h"

#include "symbols/V5PropertyTextTable.h"
#include "symbols/V5Symbol.h"
#include "symbols/V5SymbolList.h"
#include "symbols/V5TermTextStyleTable.h"
#include "symbols/XZefV5GraphTermDefSortCriterion.h"

#include <drawmodel/DmgTextInfo.h>
#include <projmodel/DMContextPropertyInstance.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

const double kPi = 3.14159265358979323846;
const int kContextType = 15;
// The value that takes text height and colour from the layer.
const int kByLayer = -16002;
const unsigned kFluidTextAttribute = 2048;

// Truncation toward zero, kept to 16 bits.
int truncate16(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(std::max(static_cast<double>(INT_MIN), std::min(static_cast<double>(INT_MAX), v)));
    return static_cast<short>(static_cast<int>(t));
}

DmgTextInfo textInfo(double dAngle, int iAttachment)
{
    return DmgTextInfo(kByLayer, dAngle, 0, static_cast<short>(kByLayer), 0, iAttachment);
}

// One property text of the variant with the settings every text shares.
DMContextPropertyInstanceHandle addText(const SymbolVariantHandle& hVariant, std::uint16_t uPropId, short sIndex,
                                        short sLayer, const DmgTextInfo& info, const EPoint& location)
{
    DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hVariant);
    hText.setContextType(kContextType);
    hText.setPropId(uPropId);
    hText.setPropIndex(sIndex);
    hText.setLayerId(sLayer);
    hText.setTextInfo(info);
    hText.setLocation(location);
    return hText;
}

// The attachment of records 1106 and 1107 (their fourth value).
int attachmentOf(int iCode) { return iCode == 0 ? 4 : iCode == 1 ? 5 : 6; }

} // namespace

void V5SymbolVariante::getAnschlPosKorrektur(EPoint& point, char cDirection, int& iAttachment, double& dAngle,
                                             bool bRotated) const
{
    const double tx = m_pntAktAnschlTextPos.getX();
    const double ty = m_pntAktAnschlTextPos.getY();
    int x0 = truncate16(tx * 40.0);
    int y0 = 0;
    if (cDirection == 1)
        y0 = static_cast<short>(m_Extent1109[1]) < 480 ? -100 : -162;
    else if (cDirection == 4)
        y0 = 36;
    if (cDirection == 8) {
        x0 = -std::abs(x0);
        y0 = truncate16(-ty * 40.0);
    } else if (cDirection == 2) {
        x0 = std::abs(x0);
        y0 = truncate16(-ty * 40.0);
    }
    iAttachment = x0 < 0 ? 9 : 7;
    dAngle = 0.0;
    if (bRotated && cDirection == 1) {
        y0 = truncate16(-ty * 40.0 - 80.0);
        x0 = truncate16(-tx * 40.0);
        iAttachment = 7;
        dAngle = kPi / 2.0;
    } else if (bRotated && cDirection == 4) {
        y0 = truncate16(ty * 40.0 - 40.0);
        x0 = truncate16(-tx * 40.0);
        iAttachment = 9;
        dAngle = kPi / 2.0;
    }
    point = EPoint(x0 * 0.025, 0.0 - y0 * 0.025);
}

void V5SymbolVariante::createTermProps(bool bContactImage)
{
    const V5TermTextStyleRow* pStyle = zefLookupTermTextStyle(getSymbolType());
    if (!pStyle || !m_hVariant.isValid())
        return;
    short sLayer = pStyle->layer;
    const bool bInvisible = pStyle->invisible;
    const bool bP = pStyle->flagP;
    bool bS = pStyle->flagS;
    if (pStyle->byPlacementType) {
        const SymbolHandle& hSymbol = m_pSymbol->getHandle();
        if (!hSymbol.isValid()) {
            sLayer = 428;
            bS = true;
        } else if (hSymbol.getPlacementType() == 3) {
            sLayer = 428;
            bS = false;
        } else {
            sLayer = 432;
            bS = true;
        }
    }
    const bool bCopy = bP == bS;

    std::vector<DMGraphTermDef> defs = m_hVariant.getGraphTermDefs();
    std::stable_sort(defs.begin(), defs.end(), XZefV5GraphTermDefSortCriterion());
    auto cursor = m_Terminals.cbegin();
    const int iNumber = m_pSymbol ? m_pSymbol->getSymbolNumber() : 0;

    for (const DMGraphTermDef& def : defs) {
        const char d = def.getDirection();
        const std::int16_t sIndex = static_cast<std::int16_t>(def.getTerminalIdx() + 1);
        double dx = 0.0, dy = 0.0;
        getTermAdjustment(d, dx, dy);
        bool bOwn = false;
        EPoint own;
        if (cursor == m_Terminals.cend() || (cursor->textX == 0 && cursor->textY == 0) ||
            ((std::abs(static_cast<long long>(cursor->textX)) > 20000 ||
              std::abs(static_cast<long long>(cursor->textY)) > 20000) &&
             (iNumber == 329 || iNumber == 330))) {
            m_pntAktAnschlTextPos = s_pntAnschlTextPos;
        } else {
            m_pntAktAnschlTextPos = EPoint(0.0, 0.0);
            computePoint(cursor->textX, cursor->textY, own);
            bOwn = true;
        }
        if (cursor != m_Terminals.cend())
            ++cursor;

        if (bContactImage) {
            EPoint location;
            int iAttachment = 7;
            double dAngle = 0.0;
            if (d == 8) {
                iAttachment = 9;
            } else if (d == 2) {
                iAttachment = 7;
            } else if (bOwn) {
                location = own;
            } else {
                getAnschlPosKorrektur(location, d, iAttachment, dAngle, false);
            }
            DMContextPropertyInstanceHandle hText =
                addText(m_hVariant, 20028, sIndex, sLayer, textInfo(0.0, iAttachment), location);
            hText.setReferencePoint(16);
            hText.setInvisible(bInvisible);
            continue;
        }

        const int iDocking = d == 4 ? 8 : 16;
        const bool bMayRotate = d != 8 && d != 2;
        // Two texts: project configuration 2 (never turned) and 1 (turned for vertical terminals).
        for (int iConfiguration = 2; iConfiguration >= 1; --iConfiguration) {
            EPoint location = own;
            DmgTextInfo info = textInfo(0.0, DmgTextInfo().getJustification());
            if (!bOwn) {
                int iAttachment = 7;
                double dAngle = 0.0;
                getAnschlPosKorrektur(location, d, iAttachment, dAngle, iConfiguration == 1 && bMayRotate);
                info.setAngle(dAngle);
                info.setJustification(iAttachment);
            }
            location -= EPoint(dx, dy);
            DMContextPropertyInstanceHandle hText = addText(m_hVariant, 20028, sIndex, sLayer, info, location);
            hText.setProjectConfiguration(iConfiguration);
            hText.setReferencePoint(16);
            hText.setInvisible(bInvisible);
            if (bP || bS) {
                hText.setPropIndex(0);
                if (bS) {
                    hText.setPropId(20038);
                } else {
                    hText.setPropId(20039);
                    hText.setLayerId(421);
                }
                hText.setReferencePoint(0);
                hText.setLocation(location + def.getTerminalPos());
            }
            if (bCopy) {
                DMContextPropertyInstanceHandle hCopy = DMContextPropertyInstance::cloneEmbedded(hText, m_hVariant);
                hCopy.setPropId(bP ? 20039 : 20029);
                hCopy.setLayerId(421);
                hCopy.setInvisible(false);
                hCopy.setMaster(hText);
                hText.setDockingStyle(iConfiguration == 2 ? iDocking : 16);
            }
        }
        if (bP || bS)
            break;
    }
}

bool V5SymbolVariante::createPropertyInstances()
{
    if (!m_hVariant.isValid())
        return true;
    const V5PropertyTextRow* pRow = zefLookupPropertyText(getSymbolType());
    if (!pRow)
        return true;
    EPoint a1, a2;
    computePoint(m_MainTextPos[0], m_MainTextPos[1], a1);
    computePoint(m_SecondTextPos[0], m_SecondTextPos[1], a2);
    const int iAttachment1 = attachmentOf(m_MainTextPos[3]);
    const int iAttachment2 = attachmentOf(m_SecondTextPos[3]);
    const EPoint oneLeft(1.0, 0.0);

    EPoint position = a1;
    int iAttachment = iAttachment1;
    switch (pRow->place) {
    case V5PropertyTextPlace::NumberTable: {
        const int iNumber = m_pSymbol ? m_pSymbol->getSymbolNumber() : 0;
        if (const V5PropertyTextNumberRow* pPlace = zefLookupPropertyTextNumber(iNumber * 10 + 0)) {
            position = EPoint(pPlace->x, pPlace->y);
            iAttachment = pPlace->attachment;
        }
        break;
    }
    case V5PropertyTextPlace::MainLeft:
        position = a1 - oneLeft;
        iAttachment = 6;
        break;
    case V5PropertyTextPlace::MainAndSecond:
        position = a1 - oneLeft;
        break;
    }

    DmgTextInfo info = textInfo(0.0, iAttachment);
    if (pRow->mainProperty == 20010 && m_bFluid)
        info.setAttribute(kFluidTextAttribute);
    DMContextPropertyInstanceHandle hLast = addText(m_hVariant, pRow->mainProperty, 0, pRow->mainLayer, info, position);
    if (pRow->secondProperty != 0) {
        DMContextPropertyInstanceHandle hSecond = addText(m_hVariant, pRow->secondProperty, 0, pRow->secondLayer,
                                                          textInfo(0.0, iAttachment), position - EPoint(0.0, 4.0));
        hSecond.setMaster(hLast);
        hLast = hSecond;
    }
    if (pRow->place == V5PropertyTextPlace::MainAndSecond) {
        const EPoint chainPosition = a2 - oneLeft;
        bool bFirst = true;
        for (std::size_t i = 0; i < g_v5PropertyTextChainTableSize; ++i) {
            const V5PropertyTextChainRow& chain = g_v5PropertyTextChainTable[i];
            DMContextPropertyInstanceHandle hText = addText(m_hVariant, chain.property, chain.index, chain.layer,
                                                            textInfo(0.0, iAttachment2), chainPosition);
            if (!bFirst || a1 == a2)
                hText.setMaster(hLast);
            bFirst = false;
            hLast = hText;
        }
    }
    if (pRow->moreProperty != 0) {
        DMContextPropertyInstanceHandle hLeft = addText(m_hVariant, pRow->moreProperty, 0, pRow->moreLayer,
                                                        textInfo(0.0, 4), EPoint(0.0 - a1.getX(), a1.getY()));
        hLeft.setProjectConfiguration(2);
        DMContextPropertyInstanceHandle hTurned =
            addText(m_hVariant, pRow->moreProperty, 0, pRow->moreLayer, textInfo(kPi / 2.0, 4), a1);
        hTurned.setProjectConfiguration(1);
    }
    return true;
}

bool V5SymbolVariante::createImportedPropertyInstances()
{
    const bool bStandardThree = m_pSymbol && m_pSymbol->isSpecialSymbol() && m_pSymbol->getSymbolNumber() == 3;
    DMContextPropertyInstanceHandle hPrevious;
    for (const V5PropertyPlacement& placement : m_PropertyPlacements) {
        EPoint location;
        computePoint(placement.m_iX, placement.m_iY, location);
        DmgTextInfo info =
            textInfo(placement.m_Attributes.getAngleInRadians(), placement.m_Attributes.getQ7Justification());
        if (placement.m_uPropId == 20010 && bStandardThree)
            info.setAttribute(kFluidTextAttribute);
        DMContextPropertyInstanceHandle hText = addText(m_hVariant, placement.m_uPropId, placement.m_sPropIndex,
                                                        placement.m_Attributes.getLayer(), info, location);
        if (placement.m_iConfiguration != 0) {
            hText.setSymRefConfiguration(placement.m_iConfiguration);
            hText.setReferencePoint(placement.m_cReferencePoint);
        }
        if (placement.m_iDockingStyle != 8)
            hText.setDockingStyle(placement.m_iDockingStyle);
        if (placement.m_bMaster && hPrevious.isValid())
            hText.setMaster(hPrevious);
        if (placement.m_Attributes.isHidden())
            hText.setInvisible(true);
        hPrevious = hText;
    }
    return true;
}
