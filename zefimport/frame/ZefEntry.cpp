#include "frame/ZefEntry.h"

#include "frame/BaseParser.h"

namespace {
const EString s_emptyField;
}

ZefEntry::ZefEntry(BaseParser* parser, int precedingRecord) : m_iPrecedingRecord(precedingRecord), m_pParser(parser) {}

ZefEntry::ZefEntry(const ZefEntry& other)
    : m_iLeadingNumber(other.m_iLeadingNumber), m_iRecordNumber(other.m_iRecordNumber),
      m_fields(other.m_fields.begin(), other.m_fields.begin() + other.m_iFieldCount),
      m_iFieldCount(other.m_iFieldCount), m_iPrecedingRecord(other.m_iPrecedingRecord), m_pParser(other.m_pParser)
{}

ZefEntry& ZefEntry::operator=(const ZefEntry& other)
{
    if (this == &other)
        return *this;
    m_iLeadingNumber = other.m_iLeadingNumber;
    m_iRecordNumber = other.m_iRecordNumber;
    m_iFieldCount = 0;
    for (int i = 0; i < other.m_iFieldCount; ++i)
        appendField(other.m_fields[static_cast<size_t>(i)]);
    m_iPrecedingRecord = other.m_iPrecedingRecord;
    m_pParser = other.m_pParser;
    return *this;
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
    getField(index).get(value);
    return value;
}

double ZefEntry::getFieldDouble(int index) const
{
    double value = 0.0;
    getField(index).get(value);
    return value;
}

std::vector<EString> ZefEntry::getFields() const
{
    return std::vector<EString>(m_fields.begin(), m_fields.begin() + m_iFieldCount);
}

EString& ZefEntry::appendEmptyField()
{
    if (static_cast<size_t>(m_iFieldCount) == m_fields.size())
        m_fields.emplace_back();
    EString& field = m_fields[static_cast<size_t>(m_iFieldCount++)];
    field.clear();
    return field;
}

void ZefEntry::reset(int precedingRecord)
{
    m_iLeadingNumber = 0;
    m_iRecordNumber = 0;
    m_iFieldCount = 0;
    m_iPrecedingRecord = precedingRecord;
}

void ZefEntry::outputMessage(const EString& text) const
{
    if (m_pParser)
        m_pParser->outputMessage(text);
}

void ZefEntry::outputUnhandledMessage() const
{
    EString text = EString::loadResString(1018, L"ZefImport");
    text.replaceSubstr(L"%1!s!", EString::number(static_cast<long long>(m_iLeadingNumber)), true, false);
    text.replaceSubstr(L"%2!s!", EString::number(static_cast<long long>(m_iRecordNumber)), true, false);
    outputMessage(text);
}
