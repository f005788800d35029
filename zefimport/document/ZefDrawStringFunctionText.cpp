/*
 * Unpacks one property text record: values 1 to 3 are position and selector, 4 the size, 5 the
 * angle, 6 the justification.
 */
#include "document/ZefDrawStringFunctionText.h"

#include "frame/ZefEntry.h"

ZefDrawStringFunctionText::ZefDrawStringFunctionText(const ZefEntry& entry)
    : m_iX(entry.getFieldInt(1)), m_iY(entry.getFieldInt(2)), m_iSelector(entry.getFieldInt(3))
{
    m_textAttributes.setAngle(entry.getFieldInt(5));
    m_textAttributes.setTextSize(static_cast<signed char>(entry.getFieldInt(4)));
    m_textAttributes.setJustification(entry.getFieldInt(6));
}
