/*
 * Holds one record's fields in slots that are kept from record to record: a count marks how many
 * are in use, and reads go by that count, not by the vector's size. For a new record, reset puts
 * the count back to 0 and appending fills the slots again. Number reads pass through one template,
 * which leaves the conversion to EString::get and has only unusual fields checked more closely.
 * Without a parser the numbers are still read, but nothing is told.
 */
#include "frame/ZefEntry.h"

#include "frame/BaseParser.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefPlace.h"

#include <algorithm>
#include <type_traits>

namespace {

// getField returns a reference, so a missing field needs a text that outlives the call.
const EString s_emptyField;

bool isBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }
bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// A plain number: an optional minus and digits, and for a decimal a point with digits after it
// (how nearly every number field is written).
bool isPlainNumber(const EString& text, bool decimal)
{
    size_t p = !text.empty() && text[0] == L'-' ? 1 : 0;
    const size_t first = p;
    while (p < text.size() && isDigit(text[p]))
        ++p;
    // A point counts only with something after it, so "12." stops at the point and is not plain; a
    // lone "-" fails below because p never passes first.
    if (decimal && p > first && p + 1 < text.size() && text[p] == L'.') {
        ++p;
        while (p < text.size() && isDigit(text[p]))
            ++p;
    }
    return p > first && p == text.size();
}

// Digits from p on; answers how many.
size_t skipDigits(const EString& text, size_t& p)
{
    const size_t start = p;
    while (p < text.size() && isDigit(text[p]))
        ++p;
    return p - start;
}

} // namespace

ZefEntry::ZefEntry(BaseParser* parser, int precedingRecord) : m_iPrecedingRecord(precedingRecord), m_pParser(parser) {}

// Takes only the fields in use; slots left over from longer earlier records are not copied.
ZefEntry::ZefEntry(const ZefEntry& other)
    : m_iLeadingNumber(other.m_iLeadingNumber), m_iRecordNumber(other.m_iRecordNumber),
      m_fields(other.m_fields.begin(), other.m_fields.begin() + other.m_iFieldCount),
      m_iFieldCount(other.m_iFieldCount), m_iPrecedingRecord(other.m_iPrecedingRecord), m_pParser(other.m_pParser),
      m_cSeparator(other.m_cSeparator), m_iWrittenFields(other.m_iWrittenFields),
      m_toldNumberFields(other.m_toldNumberFields)
{}

ZefEntry& ZefEntry::operator=(const ZefEntry& other)
{
    // Without this, setting the count to 0 below would leave the loop nothing to copy, and the
    // record would lose its fields.
    if (this == &other)
        return *this;
    m_iLeadingNumber = other.m_iLeadingNumber;
    m_iRecordNumber = other.m_iRecordNumber;
    m_iFieldCount = 0;
    for (int i = 0; i < other.m_iFieldCount; ++i)
        appendField(other.m_fields[static_cast<size_t>(i)]);
    m_iPrecedingRecord = other.m_iPrecedingRecord;
    m_pParser = other.m_pParser;
    m_cSeparator = other.m_cSeparator;
    m_iWrittenFields = other.m_iWrittenFields;
    m_toldNumberFields = other.m_toldNumberFields;
    return *this;
}

EString ZefEntry::getTextFrom(int index) const
{
    // Cuts off the padding: with fields "a", "b", "c", "" of which 3 were written, index 1 gives
    // "b,c" when the separator is a comma.
    const int written = m_iWrittenFields < 0 ? m_iFieldCount : std::min(m_iWrittenFields, m_iFieldCount);
    if (index < 0 || index >= written)
        return EString();
    EString text = m_fields[static_cast<size_t>(index)];
    for (int i = index + 1; i < written; ++i) {
        text += m_cSeparator;
        text += m_fields[static_cast<size_t>(i)];
    }
    return text;
}

const EString& ZefEntry::getField(int index) const
{
    if (index < 0 || index >= m_iFieldCount)
        return s_emptyField;
    return m_fields[static_cast<size_t>(index)];
}

int ZefEntry::getFieldInt(int index) const
{
    int value = 0;
    readNumber(index, value);
    return value;
}

double ZefEntry::getFieldDouble(int index) const
{
    double value = 0.0;
    readNumber(index, value);
    return value;
}

bool ZefEntry::getFieldNumber(int index, int& value) const { return readNumber(index, value); }
bool ZefEntry::getFieldNumber(int index, short& value) const { return readNumber(index, value); }
bool ZefEntry::getFieldNumber(int index, unsigned& value) const { return readNumber(index, value); }
bool ZefEntry::getFieldNumber(int index, bool& value) const { return readNumber(index, value); }
bool ZefEntry::getFieldNumber(int index, double& value) const { return readNumber(index, value); }

// Checks for a whole number, so a field holding "2.5" is told here, though getFieldDouble would
// take it silently.
void ZefEntry::checkNumberField(int index) const
{
    int value = 0;
    readNumber(index, value);
}

template <class T> bool ZefEntry::readNumber(int index, T& value) const
{
    const EString& field = getField(index);
    // get also takes a leading number ("12abc" gives 12), so its success alone does not prove the
    // field well formed.
    const bool read = field.get(value);
    // Most fields are plain numbers or empty: told nothing, and looked at no further.
    if (!m_pParser || field.empty() || (read && isPlainNumber(field, std::is_same_v<T, double>)))
        return read;
    NumberSyntax syntax = NumberSyntax::Integer;
    if constexpr (std::is_same_v<T, double>)
        syntax = NumberSyntax::Decimal;
    else if constexpr (std::is_same_v<T, bool>)
        syntax = NumberSyntax::Flag;
    EString readAs;
    // Set after the read, so the message shows the value the caller goes on with, which for a
    // failed read is the one it passed in.
    readAs.set(value);
    tellNumberField(index, syntax, read, readAs);
    return read;
}

// Tells field i when it is not one number of the syntax alone (blanks around it allowed), or a
// number that the target could not take. An empty field, or one of blanks, is the format's
// padding and tells nothing.
void ZefEntry::tellNumberField(int index, NumberSyntax syntax, bool read, const EString& readAs) const
{
    const EString& field = getField(index);
    size_t first = 0, last = field.size();
    while (first < last && isBlank(field[first]))
        ++first;
    while (last > first && isBlank(field[last - 1]))
        --last;
    if (first == last)
        return;
    const EString text = field.substr(first, last - first);
    bool whole = false;
    size_t p = 0;
    if (syntax == NumberSyntax::Flag && (text.equalsNoCase(L"true") || text.equalsNoCase(L"false"))) {
        whole = true;
    } else {
        if (text[p] == L'+' || text[p] == L'-')
            ++p;
        size_t digits = skipDigits(text, p);
        if (syntax == NumberSyntax::Decimal) {
            if (p < text.size() && text[p] == L'.') {
                ++p;
                digits += skipDigits(text, p);
            }
            if (digits > 0 && p < text.size() && (text[p] == L'e' || text[p] == L'E')) {
                // q tries the exponent ahead and p follows only if digits come: "1e5" is whole,
                // while "1e" leaves p at the "e" and is not.
                size_t q = p + 1;
                if (q < text.size() && (text[q] == L'+' || text[q] == L'-'))
                    ++q;
                if (skipDigits(text, q) > 0)
                    p = q;
            }
        }
        // At least one digit is required, so "+" or "." is no number; "+5" and " 5 " are not plain
        // to readNumber but count as whole here.
        whole = digits > 0 && p == text.size();
    }
    // A whole number that was read is fine; a whole one that was not lies beyond the target's range.
    if (whole && read)
        return;
    if (std::find(m_toldNumberFields.begin(), m_toldNumberFields.end(), index) != m_toldNumberFields.end())
        return;
    m_toldNumberFields.push_back(index);
    // One kind: the same field of the same record, whatever it holds.
    const auto message = whole ? ZefMessageId::NumberFieldBeyondRange : ZefMessageId::NumberFieldNotANumber;
    // Padded with zeros to six digits: 1461 becomes "001461".
    const EString record = EString::formatted(L"%6.6d", m_iRecordNumber);
    const EString fieldNumber = EString::number(static_cast<long long>(index) + 1);
    if (const auto at = atRecordLine())
        ZefMessages::tell(at->alike(record, fieldNumber), message, record, fieldNumber, text, readAs);
}

std::vector<EString> ZefEntry::getFields() const
{
    return std::vector<EString>(m_fields.begin(), m_fields.begin() + m_iFieldCount);
}

EString& ZefEntry::appendEmptyField()
{
    // A new slot is made only when all are in use. Growing the vector may move its texts, so a
    // reference from an earlier call must not be used after the next one.
    if (static_cast<size_t>(m_iFieldCount) == m_fields.size())
        m_fields.emplace_back();
    EString& field = m_fields[static_cast<size_t>(m_iFieldCount++)];
    field.clear();
    return field;
}

// The parser stays set, and the told fields are forgotten so that the next record's bad fields are
// told anew.
void ZefEntry::reset(int precedingRecord)
{
    m_iLeadingNumber = 0;
    m_iRecordNumber = 0;
    m_iFieldCount = 0;
    m_iPrecedingRecord = precedingRecord;
    m_cSeparator = L',';
    m_iWrittenFields = -1;
    m_toldNumberFields.clear();
}

std::optional<ZefMessages::At> ZefEntry::atRecordLine() const
{
    if (!m_pParser)
        return std::nullopt;
    return m_pParser->atRecordLine();
}

ZefPlace ZefEntry::place() const
{
    // The entry keeps no line of its own: file and line are what the parser answers at the time of
    // the call.
    return m_pParser ? ZefPlace(m_pParser->getBareFileName(), m_pParser->getRecordLine()) : ZefPlace();
}

EString ZefEntry::describePlace() const { return place().text(); }

void ZefEntry::outputUnhandledMessage() const
{
    const EString leading = EString::number(static_cast<long long>(m_iLeadingNumber));
    const EString record = EString::number(static_cast<long long>(m_iRecordNumber));
    if (const auto at = atRecordLine())
        ZefMessages::tell(at->alike(leading, record), ZefMessageId::RecordNotConverted, leading, record);
}
