// The texts a symbol variant gets in the host library: the connection-point designations of
// its terminal definitions and the property texts of the symbol (device tag, function texts …),
// either at the standard places of its symbol type or at the placements of records 997032.

#include "symbols/V5SymbolVariante.h"

#include "frame/ZefOldUnit.h"
#include "frame/ZefPropertyId.h"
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
    // NaN and infinity become 0 here, because the clamp below would let a NaN through to the
    // integer conversion, which is undefined for it.
    if (!std::isfinite(v))
        return 0;
    // The clamp to the int range comes before the cast because converting an out-of-range double
    // to int is undefined.
    const double t = std::trunc(std::max(static_cast<double>(INT_MIN), std::min(static_cast<double>(INT_MAX), v)));
    // Keeping 16 bits wraps rather than saturates: 40000.7 truncates to 40000 and comes back as
    // -25536, while -3.9 simply gives -3.
    return static_cast<short>(static_cast<int>(t));
}

// Angles are in radians. Height and colour stay with the layer, so callers choose just the angle
// and the attachment.
DmgTextInfo textInfo(double dAngle, int iAttachment)
{
    return DmgTextInfo(kByLayer, dAngle, 0, static_cast<short>(kByLayer), 0, iAttachment);
}

// One property text of the variant with the settings every text shares.
DMContextPropertyInstanceHandle addText(const SymbolVariantHandle& hVariant, std::uint16_t uPropId, short sIndex,
                                        short sLayer, const DmgTextInfo& info, const EPoint& location)
{
    // The text is embedded in the variant at once; the returned handle lets callers add a master,
    // a configuration or a reference point afterwards.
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

// The style of a symbol type's connection-point texts; for types 3 and 4 the layer and S
// chosen by the host symbol: 428 with S when it is not valid, 428 without S for placement
// type 3, else 432 with S.
V5TermTextStyleRow resolvedTermTextStyle(const V5TermTextStyleRow& row, const V5Symbol* pSymbol)
{
    // Works on a copy so that the table row stays unchanged. Rows without byPlacementType are
    // returned as they stand, and pSymbol is not read for them.
    V5TermTextStyleRow style = row;
    if (!row.byPlacementType)
        return style;
    const SymbolHandle& hSymbol = pSymbol->getHandle();
    if (!hSymbol.isValid()) {
        style.layer = 428;
        style.flagS = true;
    } else if (hSymbol.getPlacementType() == 3) {
        style.layer = 428;
        style.flagS = false;
    } else {
        style.layer = 432;
        style.flagS = true;
    }
    return style;
}

// Whether a terminal gives its connection text a position of its own: not at (0, 0), and for
// symbols 329 and 330 not farther than 20000 old units in either direction.
bool hasOwnTextPosition(const gfkanbindung& terminal, int iSymbolNumber)
{
    if (terminal.textX == 0 && terminal.textY == 0)
        return false;
    // The values are widened before abs because the magnitude of the most negative int does not
    // fit into an int. With textX 25000 the position is refused for symbol 329 but still accepted
    // for symbol 328.
    const bool bFar = std::abs(static_cast<long long>(terminal.textX)) > 20000 ||
                      std::abs(static_cast<long long>(terminal.textY)) > 20000;
    return !(bFar && (iSymbolNumber == 329 || iSymbolNumber == 330));
}

// The property index of a terminal definition's connection-point text.
std::int16_t terminalIndexOf(const DMGraphTermDef& def) { return static_cast<std::int16_t>(def.getTerminalIdx() + 1); }

// The text made the terminal's property text at the terminal itself: S (20038) or P (20039,
// layer 421), index 0.
void makeTerminalPropertyText(DMContextPropertyInstanceHandle& hText, bool bS, const EPoint& location)
{
    // Overrides what addText and addTermTexts set before: the index, the reference point (16
    // becomes 0) and the location, which must now include the terminal's position. With S the
    // layer of the style is kept.
    hText.setPropIndex(0);
    if (bS) {
        hText.setPropId(ZefPropertyId::FunctionText20038);
    } else {
        hText.setPropId(ZefPropertyId::DisplayedText20039);
        hText.setLayerId(421);
    }
    hText.setReferencePoint(0);
    hText.setLocation(location);
}

// A visible copy of the text on layer 421 with the text as its master: property 20039 with P,
// 20029 without.
void addVisibleCopy(const DMContextPropertyInstanceHandle& hText, const SymbolVariantHandle& hVariant, bool bP)
{
    // The clone takes over the settings made so far, so this must run after the text has its
    // location, index and configuration. Visibility is set explicitly because the style may have
    // hidden the master.
    DMContextPropertyInstanceHandle hCopy = DMContextPropertyInstance::cloneEmbedded(hText, hVariant);
    hCopy.setPropId(bP ? ZefPropertyId::DisplayedText20039 : ZefPropertyId::ConnectionPointText20029);
    hCopy.setLayerId(421);
    hCopy.setInvisible(false);
    hCopy.setMaster(hText);
}

} // namespace

// Computes in old units, with y0 counted opposite to the host's y, and converts at the end. It
// reads m_pntAktAnschlTextPos, so takeTermTextPosition must have run for the current terminal
// first. Turning affects just directions 1 and 4; other directions ignore bRotated.
void V5SymbolVariante::getAnschlPosKorrektur(EPoint& point, char cDirection, int& iAttachment, double& dAngle,
                                             bool bRotated) const
{
    const double tx = m_pntAktAnschlTextPos.getX();
    const double ty = m_pntAktAnschlTextPos.getY();
    int x0 = truncate16(ZefOldUnit::toOldUnits(tx));
    int y0 = 0;
    // For direction 1 the distance depends on the second value of record 1109: 400 gives y0 =
    // -100, which ends as 100 old units in positive y, while 480 or more gives 162.
    if (cDirection == 1)
        y0 = static_cast<short>(m_Extent1109[1]) < 480 ? -100 : -162;
    else if (cDirection == 4)
        y0 = 36;
    // Directions 8 and 2 force the side of the text, so the sign of the configured x offset does
    // not matter: both 50 and -50 give -50 for direction 8 and 50 for direction 2.
    if (cDirection == 8) {
        x0 = -std::abs(x0);
        y0 = truncate16(ZefOldUnit::toOldUnits(-ty));
    } else if (cDirection == 2) {
        x0 = std::abs(x0);
        y0 = truncate16(ZefOldUnit::toOldUnits(-ty));
    }
    // The attachment follows the final sign of x0, so a zero offset yields 7 even for direction 8.
    // The turned cases below replace this choice.
    iAttachment = x0 < 0 ? 9 : 7;
    dAngle = 0.0;
    // The turned text replaces both coordinates computed above. With an offset of 50 and 20 old
    // units, direction 1 gets x0 = -50 and y0 = -100; direction 4 gets x0 = -50 and y0 = -20.
    if (bRotated && cDirection == 1) {
        y0 = truncate16(ZefOldUnit::toOldUnits(-ty) - 80.0);
        x0 = truncate16(ZefOldUnit::toOldUnits(-tx));
        iAttachment = 7;
        dAngle = kPi / 2.0;
    } else if (bRotated && cDirection == 4) {
        y0 = truncate16(ZefOldUnit::toOldUnits(ty) - 40.0);
        x0 = truncate16(ZefOldUnit::toOldUnits(-tx));
        iAttachment = 9;
        dAngle = kPi / 2.0;
    }
    // Subtracting from 0.0 flips the y axis and gives plain zero, not negative zero, when y0 is 0.
    point = EPoint(ZefOldUnit::toMillimetres(x0), 0.0 - ZefOldUnit::toMillimetres(y0));
}

// ---------------------------------------------------------------- connection-point texts

void V5SymbolVariante::createTermProps(bool bContactImage)
{
    // A symbol type without a style row gets no connection-point texts.
    const V5TermTextStyleRow* pRow = zefLookupTermTextStyle(getSymbolType());
    if (!pRow || !m_hVariant.isValid())
        return;
    const V5TermTextStyleRow style = resolvedTermTextStyle(*pRow, m_pSymbol);

    std::vector<DMGraphTermDef> defs = m_hVariant.getGraphTermDefs();
    // The definitions are paired with m_Terminals purely by position, so this sort order has to
    // agree with the order of that vector. The stable sort keeps definitions that compare equal in
    // their existing sequence.
    std::stable_sort(defs.begin(), defs.end(), XZefV5GraphTermDefSortCriterion());
    auto cursor = m_Terminals.cbegin();
    for (const DMGraphTermDef& def : defs) {
        double dx = 0.0, dy = 0.0;
        getTermAdjustment(def.getDirection(), dx, dy);
        EPoint own;
        // Called exactly once per definition and before any text is made: it advances the cursor
        // and sets the offset that getAnschlPosKorrektur reads.
        const bool bOwn = takeTermTextPosition(cursor, own);
        // The contact image skips the adjustment and the stop below, so each definition gets its
        // text there even when the style has P or S.
        if (bContactImage) {
            addContactImageTermText(def, style, bOwn, own);
            continue;
        }
        addTermTexts(def, style, bOwn, own, EPoint(dx, dy));
        // With P or S only the first terminal gets texts.
        if (style.flagP || style.flagS)
            break;
    }
}

// The point own is written just when the answer is true. Definitions beyond the last terminal fall
// back to the shared default offset.
bool V5SymbolVariante::takeTermTextPosition(std::vector<gfkanbindung>::const_iterator& cursor, EPoint& own)
{
    const int iNumber = m_pSymbol ? m_pSymbol->getSymbolNumber() : 0;
    bool bOwn = false;
    if (cursor == m_Terminals.cend() || !hasOwnTextPosition(*cursor, iNumber)) {
        m_pntAktAnschlTextPos = s_pntAnschlTextPos;
    } else {
        m_pntAktAnschlTextPos = EPoint(0.0, 0.0);
        computePoint(cursor->textX, cursor->textY, own);
        bOwn = true;
    }
    // The cursor moves on even when the terminal gave no position; otherwise the following
    // definitions would read the wrong terminal.
    if (cursor != m_Terminals.cend())
        ++cursor;
    return bOwn;
}

// Directions 8 and 2 leave the location at its initial value and ignore a position of the
// terminal's own; the attachment alone sets the side. Other directions use the own position or the
// computed one.
void V5SymbolVariante::addContactImageTermText(const DMGraphTermDef& def, const V5TermTextStyleRow& style, bool bOwn,
                                               const EPoint& own)
{
    const char d = def.getDirection();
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
        // Without turning, the returned angle is 0, which is why the text below is created with a
        // fixed angle of 0.
        getAnschlPosKorrektur(location, d, iAttachment, dAngle, false);
    }
    DMContextPropertyInstanceHandle hText =
        addText(m_hVariant, ZefPropertyId::ConnectionPointDesignation, terminalIndexOf(def), style.layer,
                textInfo(0.0, iAttachment), location);
    hText.setReferencePoint(16);
    hText.setInvisible(style.invisible);
}

void V5SymbolVariante::addTermTexts(const DMGraphTermDef& def, const V5TermTextStyleRow& style, bool bOwn,
                                    const EPoint& own, const EPoint& adjustment)
{
    const char d = def.getDirection();
    const int iDocking = d == 4 ? 8 : 16;
    const bool bMayRotate = d != 8 && d != 2;
    // Equal flags mean both or neither. With both set, the text itself becomes the S property and
    // its visible copy the P property.
    const bool bCopy = style.flagP == style.flagS;
    // Two texts: project configuration 2 (never turned) and 1 (turned for vertical terminals).
    for (int iConfiguration = 2; iConfiguration >= 1; --iConfiguration) {
        // An own position serves both configurations unturned, with the default justification;
        // just computed positions differ between the two passes.
        EPoint location = own;
        DmgTextInfo info = textInfo(0.0, DmgTextInfo().getJustification());
        if (!bOwn) {
            int iAttachment = 7;
            double dAngle = 0.0;
            getAnschlPosKorrektur(location, d, iAttachment, dAngle, iConfiguration == 1 && bMayRotate);
            info.setAngle(dAngle);
            info.setJustification(iAttachment);
        }
        // The definition lies outside its terminal by the adjustment, so the text is moved back by
        // the same amount to stay where the terminal is.
        location -= adjustment;
        DMContextPropertyInstanceHandle hText = addText(m_hVariant, ZefPropertyId::ConnectionPointDesignation,
                                                        terminalIndexOf(def), style.layer, info, location);
        hText.setProjectConfiguration(iConfiguration);
        hText.setReferencePoint(16);
        hText.setInvisible(style.invisible);
        // S takes precedence over P here. The terminal position is added because this text no
        // longer refers to reference point 16.
        if (style.flagP || style.flagS)
            makeTerminalPropertyText(hText, style.flagS, location + def.getTerminalPos());
        if (bCopy) {
            addVisibleCopy(hText, m_hVariant, style.flagP);
            // Set after the copy was cloned, so this docking style goes to the master text alone.
            hText.setDockingStyle(iConfiguration == 2 ? iDocking : 16);
        }
    }
}

// An invalid variant or a symbol type without a table row counts as success, since there is
// nothing to write. Otherwise the texts are built as a chain of masters, with hLast holding the
// text that the next one hangs on.
bool V5SymbolVariante::createPropertyInstances()
{
    if (!m_hVariant.isValid())
        return true;
    const V5PropertyTextRow* pRow = zefLookupPropertyText(getSymbolType());
    if (!pRow)
        return true;
    // The positions start as zeros, so a variant that received no text values uses the point
    // computed for (0, 0) and attachment 4.
    EPoint a1, a2;
    computePoint(m_MainTextPos[0], m_MainTextPos[1], a1);
    computePoint(m_SecondTextPos[0], m_SecondTextPos[1], a2);
    const int iAttachment1 = attachmentOf(m_MainTextPos[3]);
    const int iAttachment2 = attachmentOf(m_SecondTextPos[3]);
    const EPoint oneLeft(1.0, 0.0);

    // These defaults stay in force for a place not handled below and for a symbol number that has
    // no row in the number table.
    EPoint position = a1;
    int iAttachment = iAttachment1;
    switch (pRow->place) {
    case V5PropertyTextPlace::NumberTable: {
        const int iNumber = m_pSymbol ? m_pSymbol->getSymbolNumber() : 0;
        // The key is the symbol number times ten, so symbol 329 looks up 3290. The found
        // coordinates are used directly, without computePoint.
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
    // Unlike MainLeft, this place keeps the attachment from the variant's own text values.
    case V5PropertyTextPlace::MainAndSecond:
        position = a1 - oneLeft;
        break;
    }

    DmgTextInfo info = textInfo(0.0, iAttachment);
    if (pRow->mainProperty == ZefPropertyId::DeviceTag && m_bFluid)
        info.setAttribute(kFluidTextAttribute);
    DMContextPropertyInstanceHandle hLast = addText(m_hVariant, pRow->mainProperty, 0, pRow->mainLayer, info, position);
    // A property of 0 means the row has no second text. The second one sits 4 lower in y and
    // becomes the master for whatever follows.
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
            // The first chain text starts a chain of its own at the second place, unless both
            // places coincide; then it hangs on the text made last above. Later entries share one
            // position and each hangs on its predecessor.
            if (!bFirst || a1 == a2)
                hText.setMaster(hLast);
            bFirst = false;
            hLast = hText;
        }
    }
    // Two alternatives of the same property: for a1 = (-6, 2), configuration 2 gets an unturned
    // text at (6, 2) and configuration 1 one turned by 90 degrees at (-6, 2).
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

// Writes the placements in list order, which matters because a master link refers to the text made
// just before.
bool V5SymbolVariante::createImportedPropertyInstances()
{
    // Here the text attribute of the device tag depends on the special symbol number 3, not on
    // m_bFluid as in createPropertyInstances.
    const bool bStandardThree = m_pSymbol && m_pSymbol->isSpecialSymbol() && m_pSymbol->getSymbolNumber() == 3;
    DMContextPropertyInstanceHandle hPrevious;
    for (const V5PropertyPlacement& placement : m_PropertyPlacements) {
        EPoint location;
        computePoint(placement.m_iX, placement.m_iY, location);
        DmgTextInfo info =
            textInfo(placement.m_Attributes.getAngleInRadians(), placement.m_Attributes.getQ7Justification());
        if (placement.m_uPropId == ZefPropertyId::DeviceTag && bStandardThree)
            info.setAttribute(kFluidTextAttribute);
        DMContextPropertyInstanceHandle hText = addText(m_hVariant, placement.m_uPropId, placement.m_sPropIndex,
                                                        placement.m_Attributes.getLayer(), info, location);
        // The reference point is passed on just together with a configuration; with configuration
        // 0 the text keeps the one it was created with.
        if (placement.m_iConfiguration != 0) {
            hText.setSymRefConfiguration(placement.m_iConfiguration);
            hText.setReferencePoint(placement.m_cReferencePoint);
        }
        if (placement.m_iDockingStyle != 8)
            hText.setDockingStyle(placement.m_iDockingStyle);
        // A first placement flagged this way has no predecessor and stays without a master.
        if (placement.m_bMaster && hPrevious.isValid())
            hText.setMaster(hPrevious);
        if (placement.m_Attributes.isHidden())
            hText.setInvisible(true);
        // Updated for unlinked texts too: with A unflagged and B and C flagged, B hangs on A and C
        // hangs on B.
        hPrevious = hText;
    }
    return true;
}
