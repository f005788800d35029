#pragma once
// What a reader of an old file does with each record it takes: one table per reader class (a
// component class, the page, the project header, the heads of forms, macros and symbol files, the
// parameter files), one row per record or range of records.
//
// - written: the value reaches the new project (or library, or parts database); the code that
//   writes it takes it (ZefRecordsRead::take). A value no step took is named as not converted
//   when the reader's import ends.
// - notConverted: the value is read, and the new project has no place for it: whenever it holds
//   a value it is named.
// - silent: the old program's own bookkeeping, which holds nothing a user wrote; the row says
//   why it is taken without a word.
// - notTaken: a record the class's base takes and the class does not (the reader then names it as
//   not taken); the row says why.
//
// A class's table leads to the table of the class it hands the other records to (its base class,
// or the reader whose records it shares); a row of the class itself comes before a row of its
// base. Adding a record to a reader means adding its row: the reader keeps the value of every
// record it takes by its row, and a record taken without a row is an internal fault (the tests
// walk every reader and every record). A reader that takes every record it is given (a plug's
// definition text) has one row more, for every record no row of its chain holds.

#include "frame/ZefNotConverted.h"

#include <cstddef>

enum class ZefRecordUse : unsigned char {
    Written,
    NotConverted,
    Silent,
    NotTaken, // a record the base class takes and this class does not: the row says why
};

struct ZefReaderRow {
    // The field that holds the value; kAllFields: the record's fields as read, joined by commas.
    static constexpr int kAllFields = -1;

    int iFirst = 0;
    int iLast = 0;
    ZefRecordUse use = ZefRecordUse::Written;
    // How a value that is named shows: "the text 'T'", "the article 'A'" ...
    ZefNotConverted::What what = ZefNotConverted::What::Text;
    int iField = 0;
    // Fields of a written record that no step reads (bit i: field i): each is named on its own
    // when it holds a value, whatever becomes of the rest of the record.
    unsigned uUnreadFields = 0;
    // An unread field that holds 0 holds no value: the old program wrote 0 there.
    bool bUnreadZeroNoValue = false;
    // The value is an old language text: a message shows the texts of its languages.
    bool bLanguageText = false;
    // The reader keeps one value of the record: a later record of the same number replaces an
    // earlier one, which is named as replaced when it differs (a repeated record replaces nothing).
    bool bOneValue = false;
    // The value is field iField and every field the line wrote after it, as written: a text that
    // the record's layout splits at its separators.
    bool bToEnd = false;
    // What the reader does with the record in its own terms (the page's kinds of record ...).
    int iKind = 0;
    // Where a written value goes, why a value is not converted, or why a silent record holds
    // nothing to convert: for the maintainer who reads the table, never shown. No document is
    // made from it; the tests ask for it on every silent and not-taken row, and hold the table of
    // a component's records in docs/architecture.md against the rows' records.
    const char* pszNote = "";

    constexpr bool holds(int iRecord) const { return iRecord >= iFirst && iRecord <= iLast; }

    constexpr ZefReaderRow naming(ZefNotConverted::What whatIs) const
    {
        ZefReaderRow row = *this;
        row.what = whatIs;
        return row;
    }
    constexpr ZefReaderRow field(int i) const
    {
        ZefReaderRow row = *this;
        row.iField = i;
        return row;
    }
    constexpr ZefReaderRow allFields() const { return field(kAllFields); }
    constexpr ZefReaderRow unreadField(int i) const
    {
        ZefReaderRow row = *this;
        row.uUnreadFields |= 1u << i;
        return row;
    }
    // Fields FIRST to LAST, each read by no step.
    constexpr ZefReaderRow unreadFields(int first, int last) const
    {
        ZefReaderRow row = *this;
        for (int i = first; i <= last; ++i)
            row.uUnreadFields |= 1u << i;
        return row;
    }
    // The unread fields hold 0 where the old program wrote nothing of its own: a 0 is no value.
    constexpr ZefReaderRow unreadZeroNoValue() const
    {
        ZefReaderRow row = *this;
        row.bUnreadZeroNoValue = true;
        return row;
    }
    constexpr ZefReaderRow languageText() const
    {
        ZefReaderRow row = *this;
        row.bLanguageText = true;
        return row;
    }
    constexpr ZefReaderRow oneValue() const
    {
        ZefReaderRow row = *this;
        row.bOneValue = true;
        return row;
    }
    constexpr ZefReaderRow toEnd() const
    {
        ZefReaderRow row = *this;
        row.bToEnd = true;
        return row;
    }
    template <class Kind> constexpr ZefReaderRow as(Kind kind) const
    {
        ZefReaderRow row = *this;
        row.iKind = static_cast<int>(kind);
        return row;
    }
    template <class Kind> constexpr Kind kind() const { return static_cast<Kind>(iKind); }
    constexpr ZefReaderRow note(const char* text) const
    {
        ZefReaderRow row = *this;
        row.pszNote = text;
        return row;
    }
};

// A record (or range) whose value the code that writes it takes.
constexpr ZefReaderRow written(int iFirst, int iLast = 0)
{
    ZefReaderRow row;
    row.iFirst = iFirst;
    row.iLast = iLast == 0 ? iFirst : iLast;
    row.use = ZefRecordUse::Written;
    return row;
}

// A record (or range) whose value no step writes: named whenever it holds a value.
constexpr ZefReaderRow notConverted(int iFirst, int iLast = 0)
{
    ZefReaderRow row = written(iFirst, iLast);
    row.use = ZefRecordUse::NotConverted;
    return row;
}

// A record (or range) of the old program's own bookkeeping, taken without a word for the reason
// given.
constexpr ZefReaderRow silent(int iFirst, int iLast, const char* why)
{
    ZefReaderRow row = written(iFirst, iLast);
    row.use = ZefRecordUse::Silent;
    row.pszNote = why;
    return row;
}
constexpr ZefReaderRow silent(int iRecord, const char* why) { return silent(iRecord, iRecord, why); }

// A record (or range) that the base class takes and this class does not, for the reason given.
constexpr ZefReaderRow notTaken(int iFirst, int iLast, const char* why)
{
    ZefReaderRow row = silent(iFirst, iLast, why);
    row.use = ZefRecordUse::NotTaken;
    return row;
}
constexpr ZefReaderRow notTaken(int iRecord, const char* why) { return notTaken(iRecord, iRecord, why); }

class ZefReaderTable {
public:
    template <std::size_t N>
    constexpr ZefReaderTable(const char* reader, const ZefReaderRow (&rows)[N], const ZefReaderTable* base = nullptr,
                             const ZefReaderRow* otherwise = nullptr)
        : m_pszReader(reader), m_pRows(rows), m_count(N), m_pBase(base), m_pOtherwise(otherwise)
    {}

    // The row of the record: the class's own first, then its base's; then the row of every other
    // record, when the reader takes every record; null when none has one.
    const ZefReaderRow* find(int iRecord) const;
    // The row of every record that no row of the chain holds, of a reader that takes every record
    // (its own, else its base's); null for a reader that refuses the records it has no row for.
    const ZefReaderRow* otherwise() const;
    // Whether the reader takes the record: it has a row that is no notTaken row.
    bool takes(int iRecord) const
    {
        const ZefReaderRow* pRow = find(iRecord);
        return pRow && pRow->use != ZefRecordUse::NotTaken;
    }

    const char* reader() const { return m_pszReader; }
    const ZefReaderRow* begin() const { return m_pRows; }
    const ZefReaderRow* end() const { return m_pRows + m_count; }
    std::size_t size() const { return m_count; }
    const ZefReaderTable* base() const { return m_pBase; }

private:
    const char* m_pszReader;
    const ZefReaderRow* m_pRows;
    std::size_t m_count;
    const ZefReaderTable* m_pBase;
    const ZefReaderRow* m_pOtherwise;
};
