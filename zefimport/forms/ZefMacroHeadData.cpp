/*
 * Sets one head value from one record: the table row the caller looked up chooses the member, so
 * different record numbers can feed the same value. The raw record is kept before its fields are
 * looked at, so one without fields still counts as read. A later record for the same value
 * overwrites the earlier one.
 */
#include "forms/ZefMacroHeadData.h"

#include "frame/BaseParser.h"
#include "frame/ZefEntry.h"

void ZefMacroHeadData::takeRecord(const ZefReaderRow& row, const ZefEntry& entry, BaseParser& parser)
{
    m_pRecordsRead->keep(entry, row);
    if (entry.getFieldCount() < 1)
        return;
    const EString& value = entry.getField(0);
    switch (row.kind<ZefMacroHeadField>()) {
    case ZefMacroHeadField::FormatCharacter:
        // Only the first character counts, so "12" gives '1'; an empty field leaves the format as
        // it was.
        if (!value.isEmpty())
            m_cFormat = value.charAt(0);
        break;
    case ZefMacroHeadField::Scale:
        entry.getFieldNumber(0, m_iScale);
        break;
    case ZefMacroHeadField::Value909:
        entry.getFieldNumber(0, m_iValue909);
        break;
    case ZefMacroHeadField::MacroBoxNumber:
        entry.getFieldNumber(0, m_iMacroBoxNumber);
        break;
    case ZefMacroHeadField::Time: // the time of the macro is not converted
        break;
    case ZefMacroHeadField::BoxX:
        entry.getFieldNumber(0, m_iBoxX);
        break;
    case ZefMacroHeadField::BoxY:
        entry.getFieldNumber(0, m_iBoxY);
        break;
    case ZefMacroHeadField::BoxWidth:
        entry.getFieldNumber(0, m_iBoxWidth);
        break;
    case ZefMacroHeadField::BoxHeight:
        entry.getFieldNumber(0, m_iBoxHeight);
        break;
    case ZefMacroHeadField::Value606:
        entry.getFieldNumber(0, m_iValue606);
        break;
    case ZefMacroHeadField::FileName:
        // Takes the text from the first field to the end, because records such as 707 arrive split
        // at each separator.
        m_fileName = EFileName(entry.getTextFrom(0));
        break;
    case ZefMacroHeadField::Description: {
        EMultiLangString description;
        parser.convV5LanguageToQ7Language(entry.getTextFrom(0), description);
        m_description = description;
        m_descriptionPlace = entry.place();
        break;
    }
    // Record 750 lands here: its variant is read where the macro is started.
    case ZefMacroHeadField::None:
        break;
    }
}
