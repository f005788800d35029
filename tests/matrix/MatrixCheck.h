// What became of one marked record, told from what a user sees: every mark arrived whole in a
// database, or a message names it; a record the import leaves without a trace is one the README
// lists as the old program's own; a record named as not converted changed nothing.
#pragma once

#include "MatrixCase.h"
#include "MatrixRun.h"

#include <set>
#include <string>
#include <vector>

namespace matrix {

// What became of a mark, or of a record without marks.
enum class Fate {
    Arrived,    // whole and unchanged in a database
    Named,      // a message names it (its value, or the record's line)
    Own,        // the old program's own: no trace, as the README says
    Acted,      // a record without marks changed what the import made
    Dropped,    // fault: no trace, and not the old program's own
    Changed,    // fault: a part of it arrived, or it arrived otherwise, and nothing names it
    FalseAlarm, // fault: named as not converted, and it arrived, or its record changed what the import made
    Refused,    // fault: the import answered false, and no message names the record
    EmptySlot,  // fault: a message of the case shows an empty slot where a value belongs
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
};

// The fate of each mark of the record (or of the record, when it has no marks or names a file),
// and the faults of the record as a whole.
std::vector<Finding> judge(const CaseInput& input, const Outcome& outcome, const Outcome& baseline);

} // namespace matrix
