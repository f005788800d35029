/*
 * Keeps the attributes of an old text in their old codes and converts them to host values when
 * they are applied. The setters and the position record settle size, by-layer flag and hidden
 * state, and the shift functions move a justification code into its row. applyTo then writes to a
 * text object and applyToTextInfo to a text info, both through the same angle, height and
 * justification conversions.
 */
#include "document/ZefTextAttributes.h"

#include "devices/ZefPropInstPosition.h"
#include "document/ZefGraphicalAttributes.h"
#include "frame/ZefTextSizeTable.h"
#include "frame/ZefTrace.h"

#include <drawmodel/DmgBaseTextHandle.h>
#include <drawmodel/DmgTextInfo.h>

void ZefTextAttributes::setTextSize(signed char cSize)
{
    if (cSize < 0) {
        // Negated as an int, so -128 becomes 128, a value a signed char cannot hold.
        m_iSize = -static_cast<int>(cSize);
        m_bHidden = true;
    } else {
        m_iSize = cSize;
        m_bHidden = false;
        if (cSize == 0)
            m_bSizeByLayer = true;
    }
}

void ZefTextAttributes::takeSizeOfPositionRecord(ZefEntry& record)
{
    ZefPropInstPosition position;
    position.addEntry(record);
    if (!position.isSizeFound())
        return;
    m_bSizeByLayer = true;
    // Overwrites the hidden state both ways: a text hidden by its own size -3 shows again when the
    // record gives a size other than -128. m_iSize stays as it was.
    m_bHidden = position.getSize() == -128;
}

int ZefTextAttributes::getQ7Justification() const
{
    // 30 to 32 give 1 to 3, 20 to 22 give 4 to 6, 10 to 12 give 7 to 9, and 0 to 2 give 10 to 12.
    // An unknown code falls to 10, as code 0 does.
    switch (m_iJustification) {
    case 30:
        return 1;
    case 31:
        return 2;
    case 32:
        return 3;
    case 20:
        return 4;
    case 21:
        return 5;
    case 22:
        return 6;
    case 10:
        return 7;
    case 11:
        return 8;
    case 12:
        return 9;
    case 1:
        return 11;
    case 2:
        return 12;
    default:
        return 10;
    }
}

void ZefTextAttributes::shiftJustification(int iBase)
{
    // A code can be shifted once: 1 with base 20 becomes 21, and a second shift reports that 21
    // and keeps it.
    if (m_iJustification >= 0 && m_iJustification <= 2) {
        m_iJustification += iBase;
        return;
    }
    zefAssertTrace(L"(m_iJustification >= 0) && (m_iJustification <= 2)", L"ZefTextAttributes.cpp", 95);
}

void ZefTextAttributes::shiftJustificationBy30() { shiftJustification(30); }
void ZefTextAttributes::shiftJustificationBy20() { shiftJustification(20); }
void ZefTextAttributes::shiftJustificationBy10() { shiftJustification(10); }

double ZefTextAttributes::sizeToTextHeight(int iSize) { return zefTextHeightOfSize(iSize); }

double ZefTextAttributes::sizeToCharWidth(int iSize) { return zefCharWidthOfSize(iSize); }

// Multiplied in double: an angle read from a damaged file may be any number.
double ZefTextAttributes::getAngleInRadians() const { return m_iAngle * 90.0 * 0.017453292519943295; }

double ZefTextAttributes::getHostTextHeight(double dScale, bool bHeightByLayerAllowed) const
{
    // A real scale goes before the by-layer rule, since it needs a height in numbers to multiply;
    // 0 counts as unscaled.
    if (dScale != 0.0 && dScale != 1.0)
        return dScale * getTextHeight();
    if (m_bSizeByLayer && bHeightByLayerAllowed)
        return ZefGraphicalAttributes::BY_LAYER;
    return getTextHeight();
}

void ZefTextAttributes::applyTo(DmgBaseTextHandle& hText, double dScale, bool bHeightByLayerAllowed) const
{
    hText.setColorId(ZefGraphicalAttributes::BY_LAYER);
    hText.setRotation(getAngleInRadians());
    hText.setTextHeight(getHostTextHeight(dScale, bHeightByLayerAllowed));
    hText.setAttachment(getQ7Justification());
    hText.setVisibilityFlag(!m_bHidden);
    hText.setLayerId(m_sLayer);
    if (m_bUseTextBox) {
        // The changed info takes effect through setTextInfo. 16 and 32 together are the 0x30 that
        // applyToTextInfo sets.
        DmgTextInfo info = hText.getTextInfo();
        info.setAttribute(16);
        info.setAttribute(32);
        hText.setTextInfo(info);
        hText.setTextBox(true);
    }
}

// Hidden state and layer are not passed on here; a caller that needs them reads isHidden and
// getLayer.
void ZefTextAttributes::applyToTextInfo(DmgTextInfo& info, double dScale, bool bHeightByLayerAllowed) const
{
    info.setColorId(ZefGraphicalAttributes::BY_LAYER);
    info.setAngle(getAngleInRadians());
    info.setTextHeight(getHostTextHeight(dScale, bHeightByLayerAllowed));
    info.setJustification(getQ7Justification());
    if (m_bUseTextBox)
        info.setAttributes(info.getAttributes() | 0x30);
}
