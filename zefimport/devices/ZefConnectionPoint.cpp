/*
 * Fills a connection point from one record, replacing its line attributes as a whole.
 */
#include "devices/ZefConnectionPoint.h"

#include "frame/ZefEntry.h"

void ZefConnectionPoint::readEntry(const ZefEntry& entry)
{
    // Starts from defaults, so record 206 resets the line width but keeps kind and flag.
    ZefGraphicalAttributes attributes;
    if (entry.getRecordNumber() == 852 || entry.getRecordNumber() == 119) {
        if (entry.getFieldCount() >= 1) {
            // The low four bits are the directions: 261 gives kind 5, up and down, with the flag
            // set.
            const int iValue = entry.getFieldInt(0);
            m_iKind = iValue & 15;
            m_bFlag = (iValue & 256) != 0;
        }
        attributes.setLineType(entry.getFieldInt(1));
        attributes.setPenId(entry.getFieldInt(2));
        attributes.setPatternLength(entry.getFieldInt(3));
        attributes.setLineWidth(entry.getFieldInt(4));
    } else {
        attributes.setLineType(entry.getFieldInt(0));
        attributes.setPenId(entry.getFieldInt(1));
        attributes.setPatternLength(entry.getFieldInt(2));
    }
    m_attributes = attributes;
    m_bFilled = true;
    m_iRecord = entry.getRecordNumber();
    m_place = ZefRecordPlace::of(entry);
}
