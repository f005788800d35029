#include "forms/ZefMacroHeadData.h"

#include "frame/BaseParser.h"
#include "frame/ZefEntry.h"

void ZefMacroHeadData::takeRecord(ZefMacroHeadField field, const ZefEntry& entry, BaseParser& parser)
{
    if (entry.getFieldCount() < 1)
        return;
    const EString& value = entry.getField(0);
    switch (field) {
    case ZefMacroHeadField::FormatCharacter:
        if (!value.isEmpty())
            m_cFormat = value.charAt(0);
        break;
    case ZefMacroHeadField::Scale:
        value.get(m_iScale);
        break;
    case ZefMacroHeadField::Value909:
        value.get(m_iValue909);
        break;
    case ZefMacroHeadField::MacroBoxNumber:
        value.get(m_iMacroBoxNumber);
        break;
    case ZefMacroHeadField::Time: // the time of the macro is not converted
        break;
    case ZefMacroHeadField::BoxX:
        value.get(m_iBoxX);
        break;
    case ZefMacroHeadField::BoxY:
        value.get(m_iBoxY);
        break;
    case ZefMacroHeadField::BoxWidth:
        value.get(m_iBoxWidth);
        break;
    case ZefMacroHeadField::BoxHeight:
        value.get(m_iBoxHeight);
        break;
    case ZefMacroHeadField::Value606:
        value.get(m_iValue606);
        break;
    case ZefMacroHeadField::FileName:
        m_fileName = EFileName(value);
        break;
    case ZefMacroHeadField::Description: {
        EMultiLangString description;
        parser.convV5LanguageToQ7Language(value, description);
        m_description = description;
        break;
    }
    case ZefMacroHeadField::None:
        break;
    }
}
