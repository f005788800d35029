#include "frame/ZefRecordsRead.h"

#include "frame/BaseParser.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefBaseObject.h"
#include "frame/ZefUnmappedValues.h"

#include <corekit/EMultiLangString.h>

#include <algorithm>
#include <vector>

namespace {

EString decimal(long long i) { return EString::number(i); }

} // namespace

ZefRecordPlace ZefRecordPlace::of(const ZefEntry& entry)
{
    ZefRecordPlace place;
    if (const BaseParser* pParser = entry.getParser()) {
        place.sFile = pParser->getBareFileName();
        place.iLine = pParser->getRecordLine();
    }
    return place;
}

void ZefRecordsRead::keep(const ZefEntry& entry, const ZefReaderRow& row)
{
    if (row.use == ZefRecordUse::Silent || row.use == ZefRecordUse::NotTaken)
        return;
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    const int iRecord = entry.getRecordNumber();
    EString text;
    if (row.iField == ZefReaderRow::kAllFields) {
        // The fields that are read, as the line gives them, up to the last that holds a value.
        std::vector<EString> fields;
        for (int i = 0; i < entry.getFieldCount(); ++i)
            if (i >= 32 || (row.uUnreadFields & (1u << i)) == 0)
                fields.push_back(entry.getField(i));
        while (!fields.empty() && fields.back().isEmpty())
            fields.pop_back();
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i == 0 ? EString() : EString(L",")) + fields[i];
    } else {
        text = row.bToEnd ? entry.getTextFrom(row.iField) : entry.getField(row.iField);
    }
    keep(iRecord, place, row.what, text, row.use, row.bLanguageText, row.bOneValue);
    for (int i = 0; i < entry.getFieldCount() && i < 32; ++i) {
        if ((row.uUnreadFields & (1u << i)) == 0 || entry.getField(i).isEmpty())
            continue;
        Value value;
        value.iRecord = iRecord;
        value.place = place;
        value.what = ZefNotConverted::What::Field;
        value.sText = ZefErrorManager::text(ZefMessageId::FieldValue, decimal(i), entry.getField(i));
        value.bUnreadField = true;
        m_values.push_back(value);
    }
}

void ZefRecordsRead::keep(int iRecord, const ZefRecordPlace& place, ZefNotConverted::What what, const EString& text,
                          ZefRecordUse use, bool bLanguageText, bool bOneValue)
{
    if (use == ZefRecordUse::Silent || use == ZefRecordUse::NotTaken || text.isEmpty())
        return;
    Value value;
    value.iRecord = iRecord;
    value.place = place;
    value.what = what;
    value.sText = text;
    // A value that no step converts is not taken, whatever takes its record.
    value.bUnreadField = use == ZefRecordUse::NotConverted;
    value.bLanguageText = bLanguageText;
    value.bOneValue = bOneValue;
    m_values.push_back(value);
}

void ZefRecordsRead::keepRefused(const ZefEntry& entry)
{
    Value value;
    value.iRecord = entry.getRecordNumber();
    value.place = ZefRecordPlace::of(entry);
    value.what = ZefNotConverted::What::Value;
    value.sText = ZefNotConverted::fieldsAsRead(entry);
    value.reason = Reason::Refused;
    value.bUnreadField = true;
    m_values.push_back(value);
}

void ZefRecordsRead::take(int iRecord) { take(iRecord, iRecord); }

void ZefRecordsRead::take(int iFirst, int iLast)
{
    std::vector<int> oneValueRecords;
    for (Value& value : m_values) {
        if (value.iRecord < iFirst || value.iRecord > iLast || value.bUnreadField)
            continue;
        if (!value.bOneValue)
            value.bTaken = true;
        else if (std::find(oneValueRecords.begin(), oneValueRecords.end(), value.iRecord) == oneValueRecords.end())
            oneValueRecords.push_back(value.iRecord);
    }
    for (int iRecord : oneValueRecords)
        takeLastOf(iRecord);
    for (int iRecord = iFirst; iRecord <= iLast; ++iRecord)
        if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
            m_takenRecords.push_back(iRecord);
}

void ZefRecordsRead::takeLastOf(int iRecord)
{
    Value* pLast = nullptr;
    for (auto it = m_values.rbegin(); it != m_values.rend() && !pLast; ++it)
        if (it->iRecord == iRecord && !it->bUnreadField)
            pLast = &*it;
    if (!pLast)
        return;
    for (Value& value : m_values) {
        if (value.iRecord != iRecord || value.bUnreadField || value.bTaken)
            continue;
        if (&value == pLast || value.sText == pLast->sText)
            value.bTaken = true;
        else
            value.reason = Reason::Replaced;
    }
}

void ZefRecordsRead::takeLast(int iRecord)
{
    takeLastOf(iRecord);
    if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
        m_takenRecords.push_back(iRecord);
}

void ZefRecordsRead::takeTakenBy(const ZefRecordsRead& other)
{
    for (int iRecord : other.m_takenRecords)
        take(iRecord);
}

void ZefRecordsRead::take(int iRecord, const ZefRecordPlace& place)
{
    for (Value& value : m_values)
        if (value.iRecord == iRecord && !value.bUnreadField && value.place.iLine == place.iLine &&
            value.place.sFile == place.sFile)
            value.bTaken = true;
}

void ZefRecordsRead::handOver(int iFirst, int iLast, ZefRecordsRead& to, Handed which)
{
    const bool bTaken = which == Handed::Taken;
    const bool bUnreadFields = which == Handed::NotTakenWithUnreadFields;
    const auto moves = [&](const Value& value) {
        return value.iRecord >= iFirst && value.iRecord <= iLast && value.bTaken == bTaken &&
               (bUnreadFields || !value.bUnreadField);
    };
    for (const Value& value : m_values)
        if (moves(value)) {
            to.m_values.push_back(value);
            to.m_values.back().bTaken = false;
        }
    m_values.erase(std::remove_if(m_values.begin(), m_values.end(), moves), m_values.end());
}

bool ZefRecordsRead::holds(int iRecord) const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [iRecord](const Value& value) { return value.iRecord == iRecord && !value.bTaken; });
}

EString ZefRecordsRead::shownText(const Value& value)
{
    if (!value.bLanguageText)
        return value.sText;
    EMultiLangString text;
    ZefBaseObject::convV5LanguageToQ7Language(value.sText, text);
    return ZefUnmappedValues::textOf(text);
}

bool ZefRecordsRead::allTaken() const
{
    return std::all_of(m_values.begin(), m_values.end(), [](const Value& value) { return value.bTaken; });
}

void ZefRecordsRead::nameNotTaken(const ZefValueOwner& owner)
{
    for (const Value& value : m_values) {
        if (value.bTaken)
            continue;
        const EString what = ZefErrorManager::text(ZefNotConverted::textOf(value.what), shownText(value));
        ZefTextNumber<3> notWritten =
            owner.bSymbolLibrary ? ZefMessageId::NotConvertedOfInSymbolLibrary : ZefMessageId::NotConvertedInProject;
        if (owner.notWrittenText)
            notWritten = *owner.notWrittenText;
        if (value.reason == Reason::Replaced)
            notWritten = ZefMessageId::ReplacedByLaterRecord;
        const unsigned uText =
            value.reason == Reason::Refused ? ZefMessageId::RecordNotTakenBy.number : notWritten.number;
        const EString text = value.reason == Reason::Refused
                                 ? ZefErrorManager::text(ZefMessageId::RecordNotTakenBy, decimal(value.iRecord), what,
                                                         owner.sOwner, owner.sKind)
                                 : ZefErrorManager::text(notWritten, decimal(value.iRecord), what, owner.sOwner);
        // One kind: the same text, record and what its value is (and the reader's kind for a record
        // it does not take).
        ZefMessageTally::Kind kind;
        kind.uText = uText;
        kind.iRecord = value.iRecord;
        kind.iWhat = static_cast<int>(value.what);
        if (value.reason == Reason::Refused)
            kind.sReaderKind = owner.sKind;
        ZefMessageTally::Where where = ZefMessageTally::Where::atLine(value.place.sFile, value.place.iLine);
        where.sComponent = owner.sSummaryOwner;
        where.sPage = owner.sSummaryPage;
        XZefMsgHandler::getInstance()->outputAtLine(kind, text, where);
    }
    forget();
}

void ZefRecordsRead::forget()
{
    m_values.clear();
    m_takenRecords.clear();
}
