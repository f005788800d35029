#include "project/ZefOwnDefinitions.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"

#include <algorithm>

EString ZefOwnDefinitions::trimmed(EString text)
{
    text.trim();
    return text;
}

// The record as the line gave it: its number and its fields, with the old file and line.
EString ZefOwnDefinitions::recordAsRead(const ZefEntry& entry)
{
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    const EString fields = ZefNotConverted::fieldsAsRead(entry);
    EString record = EString::number(static_cast<long long>(entry.getRecordNumber()));
    if (!fields.isEmpty())
        record += L" " + fields;
    return ZefErrorManager::text(ZefMessageId::OwnDefinitionRecord, place.sFile,
                                 EString::number(static_cast<long long>(place.iLine)), record);
}

void ZefOwnDefinitions::startDefinition(Kind kind, const ZefEntry& entry)
{
    Definition definition;
    definition.kind = kind;
    definition.sName = trimmed(entry.getField(0));
    definition.records.push_back(recordAsRead(entry));
    m_definitions.push_back(definition);
}

void ZefOwnDefinitions::addDetail(Kind kind, const ZefEntry& entry)
{
    const auto last = std::find_if(m_definitions.rbegin(), m_definitions.rend(),
                                   [kind](const Definition& definition) { return definition.kind == kind; });
    if (last != m_definitions.rend())
        last->records.push_back(recordAsRead(entry));
}

void ZefOwnDefinitions::nameNotAsked()
{
    EString records;
    for (const Definition& definition : m_definitions) {
        if (m_asked[static_cast<int>(definition.kind)].count(definition.sName) != 0)
            continue;
        for (const EString& record : definition.records)
            records += (records.isEmpty() ? EString() : EString(L"; ")) + record;
    }
    m_definitions.clear();
    if (!records.isEmpty())
        XZefMsgHandler::getInstance()->outputMessage(
            ZefErrorManager::text(ZefMessageId::OwnDefinitionsNamedByNone, records));
}
