// What became of one marked record, told from what a user sees: every mark arrived whole in a
// database (where the format puts it, when the row says where), or a message names it; a number
// with a destination arrived there as written or is named; a record the import leaves without a
// trace is one the README lists as the old program's own; a record named as not converted changed
// nothing; a value that the converter's reader table says is not converted is named. Messages are
// told apart by the module's text they show (MessageIdentity), not by their words.
#pragma once

#include "MatrixCase.h"
#include "MatrixReaderRows.h"
#include "MatrixRun.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace matrix {

// What became of a mark, or of a record without marks.
enum class Fate {
    Arrived,    // whole and unchanged in a database (where the format puts it)
    Named,      // a message names it (its value, or the record's line)
    Own,        // the old program's own: no trace, as the README says
    Acted,      // a record without marks changed what the import made
    Dropped,    // fault: no trace, and not the old program's own
    Changed,    // fault: a part of it arrived, or it arrived otherwise, and nothing names it
    Misplaced,  // fault: it arrived whole, but not where the format puts it, and nothing names it
    FalseAlarm, // fault: named as not converted, and it arrived, or its record changed what the import made
    Refused,    // fault: the import answered false, and no message names the record
    EmptySlot,  // fault: a message of the case shows an empty slot where a value belongs
    Unnamed,    // fault: its reader's table says its value is not converted, and nothing names it
};

const char* nameOf(Fate fate);
bool isFault(Fate fate);

struct Finding {
    Fate fate;
    int field; // -1: the record as a whole
    std::string detail;
};

struct CaseInput {
    const MarkedRecord* record;
    int number; // the record number
    int line;   // the record's line in its file
    // The records the README names as the old program's own for this family.
    const std::set<int>* own;
    // Only the fates of the marks: the record is the second of two of the same number, whose
    // record as a whole the first one judges.
    bool marksOnly = false;
    // The line of the record 850 that starts the component whose own record the record is (a
    // special text's record), 0 for none: a message of the component names that line and the
    // record's number.
    int componentLine = 0;
    // Where the format puts the values of the record's fields (none: nowhere the matrix knows).
    const std::vector<Lands>* lands = nullptr;
    // Only the fate of this field at its destination and the faults of the record as a whole: the
    // field holds a number at one of its edges (-1: every field).
    int onlyField = -1;
    // The import without the record names the record's component as one it does not convert, with
    // every record of it: a record that changes what the import made contradicts it.
    bool componentNotConverted = false;
    // The member's number, which chooses among destinations given for some members only.
    int member = 0;
    // The rows of the converter's reader tables that take the record (none: no table the matrix
    // knows): when they say its value is not converted, something names it.
    std::vector<ReaderRow> readerRows = {};
};

// A message that says the record as a whole is not taken: its reader does not take it, or no
// reader knows it.
bool refusesRecord(const std::string& message);
// Whether the message says what the import did with a record that acts wherever it stands, where
// its reader has no place for it.
bool saysWhatItDid(const std::string& message);

// The texts that say a value is not converted (or not placed, imported or written), each with the
// values (1: its first) that hold what it says so of.
struct NotConvertedText {
    unsigned text;
    std::vector<int> values;
};
const std::vector<NotConvertedText>& notConvertedTexts();

// Whether the message says of the value that it is not converted: it shows a text that says so,
// and the value stands in what the text says it of.
bool callsNotConverted(const std::string& message, const std::string& value);

// Whether the message names the line ("line 57" not followed by a digit).
bool namesLine(const std::string& message, int line);

// The fate of each mark of the record (or of the record, when it has no marks or names a file),
// and the faults of the record as a whole.
std::vector<Finding> judge(const CaseInput& input, const Outcome& outcome, const Outcome& baseline);

// Whether the findings of a record say the import wrote the value its reader's row ROW holds,
// without a fault: the value's field (any field, for a row of every field) arrived, or the record
// without marks changed what the import made.
bool wroteValue(const ZefReaderRow& row, const std::vector<Finding>& findings);

// What a walk tells of each judged case: the record, as marked, its findings, the old file of the
// case and the case ("" alone, "replaced", "repeated", "edge V" ...).
using CaseSink =
    std::function<void(const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
                       const std::string& oldFile, const std::string& kase)>;

// Whether the field of the case holds a number that arrived as written at each destination the
// field has for the member of the case (false when it has none).
bool arrivedWhereItLands(const CaseInput& input, int field, const Outcome& outcome);

} // namespace matrix
