#pragma once
// The values a reader read, until the code that writes them takes them. Every reader (a
// component, a page, the project header, the head of a form, macro or symbol file, a parameter
// file) holds one: the reader keeps the value of every record it takes by the record's row of its
// table (ZefReaderTable), as read, with the old file and line; the code that writes a value takes
// it; and when the reader's import ends, whatever was kept and not taken is named once as not
// converted, with the reader's place (nameNotTaken). A record the reader does not take at all is
// kept the same way (keepRefused) and named with the reason.

#include "frame/ZefMessages.h"
#include "frame/ZefTextNumber.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefReaderTable.h"

#include <corekit/EString.h>

#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

class ZefEntry;

// Where a record was read: the old file as its reader names it in messages ("DEMO") and the
// line; empty and 0 for a record no reader made.
struct ZefRecordPlace {
    EString sFile;
    int iLine = 0;

    static ZefRecordPlace of(const ZefEntry& entry);
};

// The reader whose values are named, as the texts show it.
struct ZefValueOwner {
    // What the values belong to, filled into the text: "the component at DEMO line 118, page
    // 4/A1/L1, device =A1+L1-K1", "page 4/A1/L1".
    EString sOwner;
    // The kind of reader in words, for a record it does not take: "a terminal strip (old symbol
    // -91)".
    EString sKind;
    // Where the values go: the texts say "the new project" or "the new symbol library".
    bool bSymbolLibrary = false;
    // For the summary of many values of one kind: the reader (its own place: file and line of its
    // first record; empty for a page, which the page below counts) and its page.
    EString sSummaryOwner;
    EString sSummaryPage;
    // The text that names a value no step took, in place of "the new project has no place for
    // it" (none): why the step the reader handed the value to did not write it.
    std::optional<ZefNoteText<3>> notWrittenText;
};

class ZefRecordsRead {
public:
    // Keeps the value of a record the reader took, as its row says: nothing for a silent row or
    // for a value that is empty; each unread field of the row that holds a value on its own.
    // NOTWRITTEN, when given, is the text that names the value (not its unread fields) if no step
    // takes it, in place of the owner's: what another step did with the record (a form taken, a
    // file copied).
    void keep(const ZefEntry& entry, const ZefReaderRow& row, std::optional<ZefNoteText<3>> notWritten = std::nullopt);
    // Keeps TEXT, a value the reader made itself (a text continued over records, a part of a
    // record that is named on its own), as the value of the record read at the place, as ROW says:
    // the record's row, which holds it and gives what the value is named as, whether a step writes
    // it, whether it is an old language text and whether the reader keeps one value of the record.
    // Nothing for a silent row or for an empty text.
    void keep(const ZefReaderRow& row, int iRecord, const ZefRecordPlace& place, const EString& text);
    // Keeps a value that is named whatever takes its record, with TEXT (record, value, owner and
    // MADE): a value read and written nowhere, for a reason MADE gives.
    void keepNamed(int iRecord, const ZefRecordPlace& place, ZefNotConverted::What what, const EString& text,
                   ZefNoteText<4> named, const EString& made);
    // Keeps a record that the reader does not take at all: named with the reader's kind as the
    // reason, its fields as read. WHY is the text that names it (record, value, owner, the
    // reader's kind): by default that the reader does not take the record; for a record that
    // another step took all the same (a form imported, a file copied), what that step did.
    void keepRefused(const ZefEntry& entry, ZefNoteText<4> why = ZefMessageId::RecordNotTakenBy);

    // The code that writes the value of a record takes it: every value of that record kept so far
    // (of each record of the range); of a record whose reader keeps one value, the last, and an
    // earlier one that differs from it is named as replaced. An unread field of the record stays.
    void take(int iRecord);
    void take(int iFirst, int iLast);
    // Takes the value of the record that was read last; one read before it is named as replaced by
    // it when it differs (a later record of the same number replaces the value; one that repeats it
    // replaces nothing).
    void takeLast(int iRecord);
    // The same for records that write one value (the visible device tag of record 10 or 109004):
    // the value read last of any of them is taken, and one read before it that differs is named
    // as replaced by that later record.
    void takeLast(std::initializer_list<int> records);
    // The same, but the value read last was written other than as read (a terminal's visible tag
    // that does not fit its name format): it is named with TEXT, whose fourth value MADE says what
    // was made of it.
    void takeLastNamed(std::initializer_list<int> records, ZefNoteText<4> text, const EString& made);
    // Names the value read last of the records as replaced by another source, which gives INSTEAD
    // (a value as the texts show one: "the cable type 'NYM-J'") in its place: SOURCE in words ("the
    // cable-layout page of the cable W1"). One read before it is taken or named as takeLast does.
    void replacedBySource(std::initializer_list<int> records, const EString& source, const EString& instead);
    // Takes the value of the record that was read first (a cable keeps the text of its first
    // record 109003): one read after it that differs is named as not written, with the line of the
    // first.
    void takeFirst(int iRecord);
    // Names the value of the record read at the place as replaced by a later record BY: a record
    // number that holds two kinds of value, told apart by the reader (a cable's line or tag of
    // record 103), whose later value of the same kind replaces it. AS, when given, is what the
    // value is named as (the visible tag of a cable's one-field 103 is its device tag).
    void replaceAt(int iRecord, const ZefRecordPlace& place, int iBy,
                   std::optional<ZefNotConverted::What> as = std::nullopt);
    // Names the value of the record read at the place with TEXT (record, value, owner), also when
    // it was taken and whatever takes its record later: a value the reader found to apply to
    // nothing (a drawing string's line attributes that no drawing command follows).
    void nameAt(int iRecord, const ZefRecordPlace& place, ZefNoteText<3> text);
    // Takes every record the other reader's values took (a device made of the parts of a
    // multi-part device writes what it was handed of its first part).
    void takeTakenBy(const ZefRecordsRead& other);
    // Takes the value of the record read at the place and no other value of that record: a
    // record number that holds two kinds of value, told apart by the record before it (the line
    // and the text of a dimension's records 109).
    void take(int iRecord, const ZefRecordPlace& place);
    // Which values handOver hands over.
    enum class Handed : unsigned char {
        // The values no step took yet, for the step that writes them later (the page that gives a
        // box's articles to its cable): an unread field stays.
        NotTaken,
        // The same, with the unread fields, for the reader that writes them later (a connection
        // definition line hands its articles to the document, which writes them onto the first
        // connection definition point on the line): taken or named there, no more here.
        NotTakenWithUnreadFields,
        // The values a step took instead, as not taken: for the step that may remove what they
        // were written onto (the finishing that replaces a graphical box by its graphics), which
        // names them when it does. An unread field stays.
        Taken,
    };
    // Hands the values of the records (of each record of the range) to another reader, as WHICH
    // says: they leave this reader, so it does not name them, and the other names what of them it
    // does not write. NOTWRITTEN, when given, is the text that names each of them there in place
    // of the other reader's (a value that the later step keeps elsewhere).
    void handOver(int iFirst, int iLast, ZefRecordsRead& to, Handed which = Handed::NotTaken,
                  std::optional<ZefNoteText<3>> notWritten = std::nullopt);

    // Whether a value of the record was kept and is not taken.
    bool holds(int iRecord) const;
    // Whether every value kept was taken (also when none was kept): nothing to name.
    bool allTaken() const;

    // Names every value kept and not taken, each with the old file and line of its record and the
    // owner, and forgets them all, so that each is named once.
    void nameNotTaken(const ZefValueOwner& owner);
    // Forgets every value without a word (a reader whose import did not run, when another reader
    // names the values).
    void forget();

private:
    // How the takes of its record touch a value.
    enum class Taking : unsigned char {
        Each, // every take of its record takes it
        Last, // its reader keeps one value of the record: the one read last is taken
        None, // named whatever takes its record (an unread field, a value no step converts, a
              // value named with a text of its own)
    };
    // A value named with a text of its own, in place of the owner's; each text fills in the
    // record, the value and the owner, then what its kind holds.
    struct NotWritten {
        ZefNoteText<3> text; // what another step did with the record
    };
    struct Made {
        ZefNoteText<4> text; // what was made of the value,
        EString sMade;       // filled in
    };
    struct Refused {
        ZefNoteText<4> text; // a record the reader does not take: fills in the reader's kind
    };
    struct BySource {
        EString sSource;  // replaced by another source, in words,
        EString sInstead; // and the value it gives in its place
    };
    using Naming = std::variant<NotWritten, Made, Refused, BySource>;
    struct Value {
        int iRecord = 0;
        ZefRecordPlace place;
        ZefNotConverted::What what = ZefNotConverted::What::Text;
        EString sText;
        bool bLanguageText = false; // an old language text, shown as the texts of its languages
        Taking taking = Taking::Each;
        bool bTaken = false;
        std::optional<int> replacedBy; // a value replaced: the record that replaced it
        std::optional<Naming> naming;  // named with a text of its own
    };

    // Keeps a value of the record at the place, and answers it for what else it holds.
    Value& add(int iRecord, const ZefRecordPlace& place, ZefNotConverted::What what, const EString& text);
    // Takes the last value of the records and, of those before it, the ones that repeat it; names
    // the others as replaced.
    // Answers the value read last, or null when none was read.
    Value* takeLastOf(std::initializer_list<int> records);
    // The same, and the value read last is named (no take of its record touches it).
    Value* nameLastOf(std::initializer_list<int> records);
    // Names the value with the text of NOTWRITTEN unless a text of its own names it already.
    static void nameNotWritten(Value& value, ZefNoteText<3> notWritten);
    // Notes the records as taken, for takeTakenBy.
    void noteTaken(std::initializer_list<int> records);
    // Tells the text that names a value no step took, where the place says.
    void tellNotTaken(const Value& value, const ZefValueOwner& owner, const EString& what,
                      const ZefMessages::At& at) const;
    // Tells the text that names a value a later record replaced.
    static void tellReplaced(const Value& value, const ZefValueOwner& owner, const EString& what,
                             const ZefMessages::At& at);

    static EString shownText(const Value& value);

    std::vector<Value> m_values;
    // The records whose values a step took, for takeTakenBy.
    std::vector<int> m_takenRecords;
};
