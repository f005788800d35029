/*
 * Holds the texts of one card point in layout order and hands them out one by one. The placement
 * has to be set before the first text is added, since the reversed flag is looked at on each
 * insertion and a later change does not reorder what is there. Reading moves a cursor kept in the
 * object, so two interleaved walks over the same layout disturb each other.
 */
#include "devices/ZefSpsTextLayout.h"

void ZefSpsTextLayout::setPlacement(const EPoint& origin, double dDirectionX, double dDirectionY, bool bReversed)
{
    m_origin = origin;
    m_dDirectionX = dDirectionX;
    m_dDirectionY = dDirectionY;
    m_bReversed = bReversed;
}

void ZefSpsTextLayout::getPlacement(EPoint& origin, double& dDirectionX, double& dDirectionY, bool& bReversed) const
{
    origin = m_origin;
    dDirectionX = m_dDirectionX;
    dDirectionY = m_dDirectionY;
    bReversed = m_bReversed;
}

void ZefSpsTextLayout::addElement(const EPropDescr& property, double dWidth, double dOffset, bool bVariableWidth,
                                  bool bShown, int iLanguageIndex)
{
    ZefSpsLayoutElement element;
    element.property = property;
    element.dWidth = dWidth;
    element.dOffset = dOffset;
    element.bVariableWidth = bVariableWidth;
    element.bShown = bShown;
    element.iLanguageIndex = iLanguageIndex;
    // Adding A, B and C to a reversed layout stores C, B, A.
    if (m_bReversed)
        m_elements.insert(m_elements.begin(), element);
    else
        m_elements.push_back(element);
}

bool ZefSpsTextLayout::getNextElement(EPropDescr& property, double& dWidth, double& dOffset, bool& bVariableWidth,
                                      bool& bShown, int& iLanguageIndex, bool bRestart)
{
    if (bRestart)
        m_uCursor = 0;
    // Past the end the outputs stay untouched and the cursor stays put, so further calls fail
    // until a restart.
    if (m_uCursor >= m_elements.size())
        return false;
    const ZefSpsLayoutElement& element = m_elements[m_uCursor++];
    property = element.property;
    dWidth = element.dWidth;
    dOffset = element.dOffset;
    bVariableWidth = element.bVariableWidth;
    bShown = element.bShown;
    iLanguageIndex = element.iLanguageIndex;
    return true;
}

bool ZefSpsTextLayout::setFrontOffset(double dOffset)
{
    if (m_elements.empty())
        return false;
    // In a reversed layout this is the text added last.
    m_elements.front().dOffset = dOffset;
    return true;
}

bool ZefSpsTextLayout::hasElementOf(unsigned short uPropertyId) const
{
    for (const ZefSpsLayoutElement& element : m_elements)
        if (element.property.getId() == uPropertyId)
            return true;
    return false;
}
