/*
 * Collects the position values of a text and marks which were given, so that defaults can be told
 * from read values.
 */
#include "devices/ZefPropInstPosition.h"

#include "frame/ZefEntry.h"

bool ZefPropInstPosition::addEntry(ZefEntry& entry)
{
    const int iCount = entry.getFieldCount();
    if (iCount < 2)
        return true;
    m_iRecord = entry.getRecordNumber();
    m_place = ZefRecordPlace::of(entry);
    // An empty field keeps the earlier value.
    if (!entry.getField(0).isEmpty())
        m_iX = entry.getFieldInt(0);
    if (!entry.getField(1).isEmpty())
        m_iY = entry.getFieldInt(1);
    // An offset of 0, 0 counts as not found, whereas an explicit angle of 0 does count.
    m_bOffsetFound = m_iX != 0 || m_iY != 0;
    struct Optional {
        bool& bFound;
        int& iValue;
    };
    // The order follows fields 2, 3 and 4; the references write straight into the members.
    const Optional aOptional[] = {
        {m_bAngleFound, m_iAngle}, {m_bJustificationFound, m_iJustification}, {m_bSizeFound, m_iSize}};
    for (int i = 0; i < 3; ++i) {
        if (2 + i < iCount && !entry.getField(2 + i).isEmpty()) {
            aOptional[i].iValue = entry.getFieldInt(2 + i);
            aOptional[i].bFound = true;
        }
    }
    return true;
}

bool ZefPropInstPosition::hasBeenFound() const
{
    return m_bOffsetFound || m_bAngleFound || m_bJustificationFound || m_bSizeFound || m_bScaleFound;
}
