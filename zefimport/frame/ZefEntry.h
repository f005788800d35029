#pragma once

#include "frame/ZefMessages.h"

#include <corekit/EString.h>

#include <optional>
#include <vector>

class BaseParser;
class ZefPlace;

// One record of an exchange file: the number as read at the start of its first line, the
// record number after compound numbers are formed (997010, 116005, 954003 ...), its field
// texts in file order, the number of the record before it in the same pass, and the reader
// that made it.
//
// Fields are read only through getField (or its number forms): a field the record does not
// have reads as an empty text, and as 0 when read as a number. Records in old files are
// often shorter than their definition says, so no handler may rely on a field count.
class ZefEntry {
public:
    ZefEntry(BaseParser* parser, int precedingRecord);
    ZefEntry(const ZefEntry& other);
    ZefEntry& operator=(const ZefEntry& other);
    ~ZefEntry() = default;

    int getLeadingNumber() const { return m_iLeadingNumber; }
    int getRecordNumber() const { return m_iRecordNumber; }
    int getPrecedingRecord() const { return m_iPrecedingRecord; }
    BaseParser* getParser() const { return m_pParser; }

    int getFieldCount() const { return m_iFieldCount; }
    // Field i (from 0); an empty text when the record has no such field.
    const EString& getField(int index) const;
    // Field i as a number that the record's layout holds there; 0 when the field is missing,
    // empty or does not begin with a number. A field that holds other characters besides its
    // number ("12abc" reads 12), or a number beyond the range it is read into (which reads 0),
    // is told once per record and field with the file, line and record (messages 1110, 1111);
    // an empty field (or one of blanks) reads 0 without a word, as the format pads fields.
    int getFieldInt(int index) const;
    double getFieldDouble(int index) const;
    // Field i read into a number of the layout as EString::get reads it (the target keeps its
    // value when the field holds no number, or one beyond the target's range); told as
    // getFieldInt tells it. A text that may or may not be a number (a variant that may be a
    // name) is no number of the layout: it is read with EString::get, which tells nothing.
    bool getFieldNumber(int index, int& value) const;
    bool getFieldNumber(int index, short& value) const;
    bool getFieldNumber(int index, unsigned& value) const;
    bool getFieldNumber(int index, bool& value) const;
    bool getFieldNumber(int index, double& value) const;
    // Tells field i as getFieldInt would, without reading it: for a number of the layout that
    // only the silent analyse pass reads.
    void checkNumberField(int index) const;
    // A copy of the fields the record has.
    std::vector<EString> getFields() const;
    // Field i and every field the line wrote after it, as the line wrote them (joined by the
    // separator they were split at, without the fields a short record was padded with): the text
    // of a record whose reader takes one text from field i on, which a separator inside the text
    // does not cut. An empty text when the line wrote no such field.
    EString getTextFrom(int index) const;

    // Where a note about this record stands: after the file name and line of the record
    // (message 1009; ZefMessages); none for a record that no reader read, of which nothing is told.
    std::optional<ZefMessages::At> atRecordLine() const;
    // Message 1018: a record that no object takes, with its leading and record number.
    void outputUnhandledMessage() const;
    // Where this record stands: the reader's file and the record's line; no place for a record
    // without a reader.
    ZefPlace place() const;
    // The same for a message: "DEMO line 24" (the file's name without its extension and the
    // line); empty for a record without a reader.
    EString describePlace() const;

    // --- filled by the reader (and by tests that build records by hand) ---
    void setNumbers(int leadingNumber, int recordNumber)
    {
        m_iLeadingNumber = leadingNumber;
        m_iRecordNumber = recordNumber;
    }
    void setParser(BaseParser* parser) { m_pParser = parser; }
    void appendField(const EString& text) { appendEmptyField() = text; }
    // The separator the line was split at and the number of fields it wrote (the fields after
    // them pad a short record).
    void setWrittenFields(wchar_t separator, int count)
    {
        m_cSeparator = separator;
        m_iWrittenFields = count;
    }
    void appendField(const wchar_t* text, size_t length) { appendEmptyField().assign(text, length); }
    // Appends an empty field and gives it for filling. The storage of earlier records is
    // reused, so reading a file does not allocate per field.
    EString& appendEmptyField();
    // Back to the state of a new entry with the given preceding record (numbers 0, no
    // fields); keeps the field storage.
    void reset(int precedingRecord);

private:
    int m_iLeadingNumber = 0;
    int m_iRecordNumber = 0;
    std::vector<EString> m_fields; // the first m_iFieldCount are the record's fields
    int m_iFieldCount = 0;
    int m_iPrecedingRecord = 0;
    BaseParser* m_pParser = nullptr;
    wchar_t m_cSeparator = L',';
    int m_iWrittenFields = -1; // -1: every field (a record made by hand)
    // The fields already told as no numbers, so that a field read twice is told once.
    mutable std::vector<int> m_toldNumberFields;

    template <class T> bool readNumber(int index, T& value) const;
    enum class NumberSyntax { Integer, Decimal, Flag };
    void tellNumberField(int index, NumberSyntax syntax, bool read, const EString& readAs) const;
};
