// The numbers of a record at their edges: each number field with a destination (MatrixTables.h,
// Lands) at which its unusual value arrived is written once with each of its edges (0, a negative
// number, the largest the field takes, one beyond), and each must arrive there as written or be
// named by a message of its record. An edge the format reads as "no value", and says so where the user
// sees it, is not judged (Lands::noValue). A field whose unusual value does not arrive where it lands has
// its fault told by that case already, and is not written again.
#pragma once

#include "MatrixCheck.h"
#include "MatrixReport.h"

#include <functional>
#include <string>

namespace matrix {

// Imports the member with the record written as marked; FILE receives the old file and LINE the
// record's line in it.
using ImportMarked = std::function<Outcome(const MarkedRecord& marked, std::string* file, int* line)>;

// Judges the edges of the record's number fields (INPUT and UNUSUAL: the case of the record as
// markRecord writes it, and what it made) against BASELINE, and tells each to TELL.
void judgeEdges(const Record& record, const CaseInput& input, const Outcome& unusual, const Outcome& baseline,
                const ImportMarked& import, const CaseSink& tell);
// The same, added to the report.
void judgeEdges(const Record& record, const CaseInput& input, const Outcome& unusual, const Outcome& baseline,
                const ImportMarked& import, Report& report);

} // namespace matrix
