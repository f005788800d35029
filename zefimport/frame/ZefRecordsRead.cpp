/*
 * Holds a list of read values in reading order and moves each from kept to taken, replaced or
 * named, so that nameNotTaken can tell what is left over. The keep methods append through add; the
 * take methods then change the flags of values already in the list, so they reach only what was
 * kept before the call. Later steps skip a value whose taking is None, which is how unread fields
 * and values with a settled text stay named. handOver moves values into another reader's list, and
 * nameNotTaken ends the cycle by telling the rest and emptying both lists.
 */
#include "frame/ZefRecordsRead.h"

#include "frame/BaseParser.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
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

void ZefRecordsRead::keep(const ZefEntry& entry, const ZefReaderRow& row, std::optional<ZefNoteText<3>> notWritten)
{
    if (row.use == ZefRecordUse::Silent || row.use == ZefRecordUse::NotTaken)
        return;
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    const int iRecord = entry.getRecordNumber();
    EString text;
    if (row.iField == ZefReaderRow::kAllFields) {
        // The fields that are read, as the line gives them, up to the last that holds a value.
        std::vector<EString> fields;
        // The mask has 32 bits, and shifting by 32 or more is undefined, so a field from index 32
        // on counts as read. With mask 0b100, fields 0, 1 and 3 are joined and field 2 is left to
        // the loop over unread fields below.
        for (int i = 0; i < entry.getFieldCount(); ++i)
            if (i >= 32 || (row.uUnreadFields & (1u << i)) == 0)
                fields.push_back(entry.getField(i));
        // Only empty fields at the end go; one in the middle keeps its comma so that the positions
        // stay readable: "a", "", "b", "" becomes "a,,b". If all are empty the text is empty and
        // the other keep adds nothing.
        while (!fields.empty() && fields.back().isEmpty())
            fields.pop_back();
        for (std::size_t i = 0; i < fields.size(); ++i)
            text += (i == 0 ? EString() : EString(L",")) + fields[i];
    } else {
        text = row.bToEnd ? entry.getTextFrom(row.iField) : entry.getField(row.iField);
    }
    // The other keep adds one value or none. Without the size comparison, an empty text would put
    // the notWritten text on an older value, or call back() on an empty list.
    const std::size_t kept = m_values.size();
    keep(row, iRecord, place, text);
    if (notWritten && m_values.size() > kept)
        nameNotWritten(m_values.back(), *notWritten);
    // Each unread field that holds something becomes a value of its own with Taking::None, so
    // taking the record does not hide it. A "0" counts as empty only when the row says so. The
    // field number shown is the zero-based index.
    for (int i = 0; i < entry.getFieldCount() && i < 32; ++i) {
        if ((row.uUnreadFields & (1u << i)) == 0 || entry.getField(i).isEmpty() ||
            (row.bUnreadZeroNoValue && entry.getField(i) == L"0"))
            continue;
        add(iRecord, place, ZefNotConverted::What::Field,
            ZefErrorManager::text(ZefMessageId::FieldValue, decimal(i), entry.getField(i)))
            .taking = Taking::None;
    }
}

void ZefRecordsRead::keep(const ZefReaderRow& row, int iRecord, const ZefRecordPlace& place, const EString& text)
{
    if (row.use == ZefRecordUse::Silent || row.use == ZefRecordUse::NotTaken || text.isEmpty())
        return;
    // The reference points into m_values and holds only until the next add, which may move the
    // vector's elements.
    Value& value = add(iRecord, place, row.what, text);
    // A value that no step converts is not taken, whatever takes its record.
    if (row.use == ZefRecordUse::NotConverted)
        value.taking = Taking::None;
    else if (row.bOneValue)
        value.taking = Taking::Last;
    value.bLanguageText = row.bLanguageText;
}

// Unlike keep, an empty text is kept here too, since no row or text is checked.
void ZefRecordsRead::keepNamed(int iRecord, const ZefRecordPlace& place, ZefNotConverted::What what,
                               const EString& text, ZefNoteText<4> named, const EString& made)
{
    Value& value = add(iRecord, place, what, text);
    value.taking = Taking::None;
    value.naming = Made{named, made};
}

void ZefRecordsRead::keepRefused(const ZefEntry& entry, ZefNoteText<4> why)
{
    Value& value = add(entry.getRecordNumber(), ZefRecordPlace::of(entry), ZefNotConverted::What::Value,
                       ZefNotConverted::fieldsAsRead(entry));
    value.taking = Taking::None;
    value.naming = Refused{why};
}

ZefRecordsRead::Value& ZefRecordsRead::add(int iRecord, const ZefRecordPlace& place, ZefNotConverted::What what,
                                           const EString& text)
{
    Value value;
    value.iRecord = iRecord;
    value.place = place;
    value.what = what;
    value.sText = text;
    m_values.push_back(value);
    return m_values.back();
}

void ZefRecordsRead::take(int iRecord) { take(iRecord, iRecord); }

// Values with Taking::Each are taken on the spot. For the one-value records only the number is
// collected, once each, and takeLastOf then settles each record by itself, so that a value of one
// record in the range never replaces a value of another. Values already marked as replaced are
// passed over.
void ZefRecordsRead::take(int iFirst, int iLast)
{
    std::vector<int> oneValueRecords;
    for (Value& value : m_values) {
        if (value.iRecord < iFirst || value.iRecord > iLast || value.taking == Taking::None || value.replacedBy)
            continue;
        if (value.taking == Taking::Each)
            value.bTaken = true;
        else if (std::find(oneValueRecords.begin(), oneValueRecords.end(), value.iRecord) == oneValueRecords.end())
            oneValueRecords.push_back(value.iRecord);
    }
    for (int iRecord : oneValueRecords)
        takeLastOf({iRecord});
    // Every number of the range is noted, also one without a value here, because another reader
    // may hold values of it when it calls takeTakenBy.
    for (int iRecord = iFirst; iRecord <= iLast; ++iRecord)
        if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
            m_takenRecords.push_back(iRecord);
}

// Searches from the end for the value read last, then walks the whole list to settle the others.
// With the texts "A", "B", "A" of record 5, the last "A" is found, the first "A" is taken as a
// repeat and "B" gets replacedBy 5. Values taken earlier stay taken. The pointer returned is into
// m_values, so it must be used before anything is added or erased.
ZefRecordsRead::Value* ZefRecordsRead::takeLastOf(std::initializer_list<int> records)
{
    const auto ofRecords = [&](const Value& value) {
        return value.taking != Taking::None &&
               std::find(records.begin(), records.end(), value.iRecord) != records.end();
    };
    Value* pLast = nullptr;
    for (auto it = m_values.rbegin(); it != m_values.rend() && !pLast; ++it)
        if (ofRecords(*it))
            pLast = &*it;
    if (!pLast)
        return nullptr;
    for (Value& value : m_values) {
        if (!ofRecords(value) || value.bTaken)
            continue;
        if (&value == pLast || value.sText == pLast->sText) {
            value.bTaken = true;
        } else {
            value.replacedBy = pLast->iRecord;
        }
    }
    return pLast;
}

void ZefRecordsRead::takeLast(int iRecord) { takeLast({iRecord}); }

void ZefRecordsRead::noteTaken(std::initializer_list<int> records)
{
    for (int iRecord : records)
        if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
            m_takenRecords.push_back(iRecord);
}

void ZefRecordsRead::takeLast(std::initializer_list<int> records)
{
    takeLastOf(records);
    noteTaken(records);
}

// Runs takeLastOf first so that the earlier values are settled against this one, and only then
// withdraws the take. The caller must set naming on the result; after that, Taking::None makes
// later searches pass over the value.
ZefRecordsRead::Value* ZefRecordsRead::nameLastOf(std::initializer_list<int> records)
{
    Value* pLast = takeLastOf(records);
    if (pLast) {
        // Named, and no take of its record touches it.
        pLast->bTaken = false;
        pLast->taking = Taking::None;
    }
    return pLast;
}

void ZefRecordsRead::takeLastNamed(std::initializer_list<int> records, ZefNoteText<4> text, const EString& made)
{
    if (Value* pLast = nameLastOf(records))
        pLast->naming = Made{text, made};
}

void ZefRecordsRead::replacedBySource(std::initializer_list<int> records, const EString& source, const EString& instead)
{
    if (Value* pLast = nameLastOf(records))
        pLast->naming = BySource{source, instead};
    noteTaken(records);
}

void ZefRecordsRead::takeFirst(int iRecord)
{
    const Value* pFirst = nullptr;
    for (Value& value : m_values) {
        if (value.iRecord != iRecord || value.taking == Taking::None || value.bTaken)
            continue;
        if (!pFirst || value.sText == pFirst->sText) {
            value.bTaken = true;
            pFirst = pFirst ? pFirst : &value;
            continue;
        }
        // Named, and no take of its record touches it.
        value.taking = Taking::None;
        value.naming = Made{ZefMessageId::EarlierRecordKept, decimal(pFirst->place.iLine)};
    }
    if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
        m_takenRecords.push_back(iRecord);
}

void ZefRecordsRead::replaceAt(int iRecord, const ZefRecordPlace& place, int iBy,
                               std::optional<ZefNotConverted::What> as)
{
    // Line and file together identify the record read, as the same record number can occur many
    // times. Taken values are left alone, so this has no effect after a take of the value.
    for (Value& value : m_values)
        if (value.iRecord == iRecord && value.taking != Taking::None && !value.bTaken &&
            value.place.iLine == place.iLine && value.place.sFile == place.sFile) {
            value.replacedBy = iBy;
            if (as)
                value.what = *as;
        }
}

void ZefRecordsRead::nameAt(int iRecord, const ZefRecordPlace& place, ZefNoteText<3> text)
{
    for (Value& value : m_values)
        if (value.iRecord == iRecord && value.taking != Taking::None && !value.replacedBy &&
            value.place.iLine == place.iLine && value.place.sFile == place.sFile) {
            // Clearing bTaken withdraws an earlier take, since nameNotTaken skips taken values.
            // Taking::None then keeps later takes away.
            value.bTaken = false;
            value.taking = Taking::None;
            nameNotWritten(value, text);
        }
}

// Goes by record numbers, not by places or texts: a record the other reader took at one place only
// is taken here as a whole, by the rules of take.
void ZefRecordsRead::takeTakenBy(const ZefRecordsRead& other)
{
    for (int iRecord : other.m_takenRecords)
        take(iRecord);
}

void ZefRecordsRead::take(int iRecord, const ZefRecordPlace& place)
{
    for (Value& value : m_values)
        if (value.iRecord == iRecord && value.taking != Taking::None && value.place.iLine == place.iLine &&
            value.place.sFile == place.sFile)
            value.bTaken = true;
    if (std::find(m_takenRecords.begin(), m_takenRecords.end(), iRecord) == m_takenRecords.end())
        m_takenRecords.push_back(iRecord);
}

// The chosen values are copied behind those the other reader holds, so there they count as read
// later when a last value is sought. The target must be a different object, because appending to
// the list being walked would invalidate the loop. The notes in m_takenRecords stay here.
void ZefRecordsRead::handOver(int iFirst, int iLast, ZefRecordsRead& to, Handed which,
                              std::optional<ZefNoteText<3>> notWritten)
{
    const bool bTaken = which == Handed::Taken;
    const bool bUnreadFields = which == Handed::NotTakenWithUnreadFields;
    const auto moves = [&](const Value& value) {
        // A value with Taking::None never has bTaken set, so the second condition matters only for
        // the values not taken. NotTakenWithUnreadFields lets through all values with
        // Taking::None, those named with a text of their own included.
        return value.iRecord >= iFirst && value.iRecord <= iLast && value.bTaken == bTaken &&
               (bUnreadFields || value.taking != Taking::None);
    };
    for (const Value& value : m_values)
        if (moves(value)) {
            to.m_values.push_back(value);
            // The other reader starts with the value as not taken, otherwise it would not name it
            // if its own step leaves it unwritten.
            to.m_values.back().bTaken = false;
            if (notWritten)
                nameNotWritten(to.m_values.back(), *notWritten);
        }
    m_values.erase(std::remove_if(m_values.begin(), m_values.end(), moves), m_values.end());
}

// Replaced values and those with Taking::None count as well, since neither has bTaken set.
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
    // Without the reader's language tool (the last page of a file is finished after the file is
    // closed) the text is shown as read.
    const EString shown = ZefUnmappedValues::textOf(text);
    return shown.isEmpty() ? value.sText : shown;
}

// One unread field or other value with Taking::None is enough to make this false, whatever was
// taken.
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
        // One kind: the same text, record and what its value is (and the reader's kind for a record
        // it does not take).
        ZefMessageTally::Where where = ZefMessageTally::Where::atLine(value.place.sFile, value.place.iLine);
        where.sComponent = owner.sSummaryOwner;
        where.sPage = owner.sSummaryPage;
        ZefMessages::At at = ZefMessages::At::atLine(where);
        at.iRecord = value.iRecord;
        at.iWhat = static_cast<int>(value.what);
        if (value.naming && std::holds_alternative<Refused>(*value.naming))
            at.sReaderKind = owner.sKind;
        tellNotTaken(value, owner, what, at);
    }
    // This also clears the noted record numbers, so another reader has to call takeTakenBy before
    // this one names its values.
    forget();
}

// The first matching reason wins: Refused, BySource or Made, then a replacement, and last the
// general text. A NotWritten text therefore shows only for a value that was not replaced.
void ZefRecordsRead::tellNotTaken(const Value& value, const ZefValueOwner& owner, const EString& what,
                                  const ZefMessages::At& at) const
{
    const EString record = decimal(value.iRecord);
    // std::get_if answers null for a null pointer, so a value without naming falls through all the
    // checks below.
    const Naming* pNaming = value.naming ? &*value.naming : nullptr;
    if (const auto* pRefused = std::get_if<Refused>(pNaming)) {
        // A record without fields shows no empty value.
        if (value.sText.isEmpty() && pRefused->text.number == ZefMessageId::RecordNotTakenBy.number)
            ZefMessages::tell(at, ZefMessageId::RecordWithoutValueNotTaken, record, owner.sOwner, owner.sKind);
        else
            ZefMessages::tell(at, pRefused->text, record, what, owner.sOwner, owner.sKind);
        return;
    }
    if (const auto* pSource = std::get_if<BySource>(pNaming)) {
        ZefMessages::tell(at, ZefMessageId::ReplacedBySource, record, what, owner.sOwner, pSource->sSource,
                          pSource->sInstead);
        return;
    }
    if (const auto* pMade = std::get_if<Made>(pNaming)) {
        ZefMessages::tell(at, pMade->text, record, what, owner.sOwner, pMade->sMade);
        return;
    }
    if (value.replacedBy) {
        tellReplaced(value, owner, what, at);
        return;
    }
    ZefNoteText<3> notWritten =
        owner.bSymbolLibrary ? ZefMessageId::NotConvertedOfInSymbolLibrary : ZefMessageId::NotConvertedInProject;
    // The texts override each other from general to specific: the default for project or symbol
    // library, then the owner's, then the value's own.
    if (owner.notWrittenText)
        notWritten = *owner.notWrittenText;
    if (const auto* pNotWritten = std::get_if<NotWritten>(pNaming))
        notWritten = pNotWritten->text;
    ZefMessages::tell(at, notWritten, record, what, owner.sOwner);
}

// Needs replacedBy to be set. If records 10 and 109004 write one value and 109004 came last, a
// differing value of 10 is told with the number 109004; if another 10 came last, the text for a
// later record of the same number is used. A device tag has its own text in both cases.
void ZefRecordsRead::tellReplaced(const Value& value, const ZefValueOwner& owner, const EString& what,
                                  const ZefMessages::At& at)
{
    const EString record = decimal(value.iRecord);
    const EString by = decimal(*value.replacedBy);
    // A device tag replaced: the device is named by the later one, which the owner shows.
    if (value.what == ZefNotConverted::What::DeviceTag)
        ZefMessages::tell(at, ZefMessageId::DeviceTagReplaced, record, what, owner.sOwner, by);
    else if (*value.replacedBy != value.iRecord)
        ZefMessages::tell(at, ZefMessageId::ReplacedByOtherRecord, record, what, owner.sOwner, by);
    else
        ZefMessages::tell(at, ZefMessageId::ReplacedByLaterRecord, record, what, owner.sOwner);
}

// A later NotWritten text overwrites an earlier one, so the step that handled the value last
// explains it. Made, Refused and BySource stay, as they hold a more exact reason.
void ZefRecordsRead::nameNotWritten(Value& value, ZefNoteText<3> notWritten)
{
    if (!value.naming || std::holds_alternative<NotWritten>(*value.naming))
        value.naming = NotWritten{notWritten};
}

void ZefRecordsRead::forget()
{
    m_values.clear();
    m_takenRecords.clear();
}
