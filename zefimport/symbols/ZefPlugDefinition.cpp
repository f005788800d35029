#include "symbols/ZefPlugDefinition.h"

#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "symbols/ZefCatalogueFile.h"

#include <corekit/DbDTString.h>
#include <services/IV5LanguageTool.h>

bool ZefPlugDefinition::isPEPin(const EString& name)
{
    return name.contains(L"PE") || name.findFirst(static_cast<wchar_t>(0xE001)) >= 0;
}

bool ZefPlugDefinition::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 997015: {
        m_sPlugType = entry.getField(0);
        if (IV5LanguageTool* tool = getLanguageTool()) {
            tool->convertToMultiLang(entry.getField(1), m_description);
            ZefErrorManager::getInstance()->setSeverityFlag(tool->getLastStatus());
        }
        m_iPinCount = entry.getFieldInt(2);
        if (m_iPinCount > 0)
            m_vecPinNames.reserve(static_cast<std::size_t>(m_iPinCount));
        return true;
    }
    case 997016:
        m_vecPinNames.push_back(entry.getField(0));
        return true;
    default:
        return false;
    }
}

bool ZefPlugDefinition::readPlugDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                                       std::list<ZefPlugDefinition>& definitions)
{
    return ZefCatalogueFile::forEachRecord(fileName, [&](ZefCatalogueFile& file, long long) {
        EString type, description, pinCount, sortFlag;
        if (!file.readString(type) || !file.readString(description) || !file.readString(pinCount) ||
            !file.readString(sortFlag))
            return;
        ZefPlugDefinition def;
        languageTool->convertLine(type);
        def.m_sPlugType = type;
        languageTool->convertLine(description);
        languageTool->convertToMultiLang(description, def.m_description);
        pinCount.get(def.m_iPinCount);
        // A damaged pin count would ask for far more pins than the file holds: the pins end
        // at the end of the file.
        for (int i = 0; i < def.m_iPinCount && !file.atEnd(); ++i) {
            EString pin;
            if (!file.readString(pin))
                continue;
            pin.replaceSubstr(EString(static_cast<wchar_t>(0xCF)), L"PE");
            languageTool->convertLine(pin);
            def.m_vecPinNames.push_back(pin);
        }
        if (sortFlag == L"0")
            DbDTString::sortEStrings(def.m_vecPinNames);
        definitions.push_back(def);
    });
}
