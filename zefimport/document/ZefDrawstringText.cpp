/*
 * Draws a text as a host text. A draw command fills in position, look and contents, resize and
 * rotate change the old coordinates, and createInstance converts the position through the
 * container when the graphic is made. The look comes from the text attributes, which borrow only
 * the layer from the graphical attributes and are applied with the scale given at construction.
 */
#include "document/ZefDrawstringText.h"

#include "frame/ZefBaseObject.h"
#include "frame/ZefEntry.h"

#include <drawmodel/DmgTextHandle.h>

std::unique_ptr<ZefDrawstringText> ZefDrawstringText::createFromDrawCommand(ZefBaseDrawElementContainer* pContainer,
                                                                            const ZefEntry& entry, const double& dScale)
{
    std::unique_ptr<ZefDrawstringText> pText = std::make_unique<ZefDrawstringText>(pContainer, dScale);
    pText->setKoord(entry.getFieldInt(1), entry.getFieldInt(2));
    pText->setTextHight(entry.getFieldInt(3));
    pText->setWinkel(entry.getFieldInt(4));
    pText->setZentrierung(entry.getFieldInt(5));
    // Value 0 is the command, so a record with a text holds at least 7 values.
    if (entry.getFieldCount() >= 7) {
        EMultiLangString text;
        ZefBaseObject::convV5LanguageToQ7Language(entry.getField(6), text);
        pText->setText(text);
    }
    return pText;
}

DmgInstanceHandle ZefDrawstringText::createInstance(unsigned long ulDatabaseId, DmgGroupHandle& hGroup,
                                                    DmgInstanceHandle& hBase)
{
    DmgTextHandle hText = createHostGraphic<DmgText, DmgTextHandle>(ulDatabaseId, hGroup, hBase);
    hText.setLocation(computePoint(m_iX, m_iY));
    // Copied just before use, so a setAttributes call made after the text was built still decides
    // the layer.
    m_textAttributes.setLayer(m_attributes.getLayer());
    m_textAttributes.applyTo(hText, m_dScale, false);
    hText.setContents(m_text);
    return hText;
}

// Only the position changes. The text size is left alone, and m_dScale stays the scale applied to
// the text attributes.
void ZefDrawstringText::resize(double dXFactor, double dYFactor)
{
    m_iX = scaleValue(m_iX, dXFactor);
    m_iY = scaleValue(m_iY, dYFactor);
}

void ZefDrawstringText::rotate(VEMORA5ANGLE eAngle)
{
    m_textAttributes.setAngle(eAngle);
    rotatePoint(eAngle, m_iX, m_iY);
}

std::unique_ptr<ZefDrawBaseElement> ZefDrawstringText::clone(ZefBaseDrawElementContainer* pContainer,
                                                             const double& dScale) const
{
    std::unique_ptr<ZefDrawstringText> pClone = std::make_unique<ZefDrawstringText>(pContainer, dScale);
    pClone->setKoord(m_iX, m_iY);
    pClone->m_text = m_text;
    pClone->m_textAttributes = m_textAttributes;
    return pClone;
}
