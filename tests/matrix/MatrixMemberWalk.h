// The matrix's walk of one member of a family of an old project (a kind of component, a page type,
// the project header): a small project made from the demo with the member, and each record of the
// family added to it with its text fields marked and its numbers unusual; the marked records whose
// marks are their own in the family are imported several at once, each in a block of its own
// (MatrixBatch.h), the others each alone; each is judged against the member without a record
// (MatrixCheck.h), with the row of the converter's reader table that takes it (MatrixReaderRows.h).
// The whole walk also writes a record of texts three times (the first is named as replaced, a
// repeat replaces nothing) and each number at its edges (MatrixEdges.h).
#pragma once

#include "MatrixBatch.h"
#include "MatrixCheck.h"
#include "MatrixEdges.h"
#include "MatrixRun.h"

#include <set>
#include <string>
#include <vector>

namespace matrix {

// The file a file field of the record names: one the demo holds, of the kind the record reads.
std::string fileFor(int record);

// An old project of the member with a block (a component or a page of the member's kind) for
// each entry of RECORDS, the record lines of one case; with BLANK the lines of the records are
// blank, and the block is the member's without a record. BLOCKS receives the lines of each block,
// FIRSTS the line of each block's first record line.
std::string batchOf(const Family& family, const Member& member, const std::vector<std::string>& records, bool blank,
                    std::vector<BatchBlock>* blocks, std::vector<int>* firsts);

// An old project with the member's component, page or header, and the record lines where the
// family holds a record (none: the baseline); LINE receives the line after the lines before them.
std::string projectOf(const Family& family, const Member& member, const std::string& record, int* line);

// The forms of the report pages: a copy of the demo's terminal diagram under the name MATRIX for
// each extension a report page's type reads (its own DEMOKL is the form record 910 names).
void addReportForms(const OldFolder& folder);

class MemberWalk {
public:
    // A walk of MEMBER of FAMILY through the import interface in FOLDER, telling each judged case.
    MemberWalk(IV5ZefImport& import, const OldFolder& folder, const Family& family, const Member& member,
               CaseSink tell);

    // Imports the member without a record; a component the import does not convert at all takes
    // every record with it.
    const Outcome& importBaseline();
    // Walks the records of the family that RECORD_WANTED wants (the baseline imported first); WHOLE
    // adds the record of texts three times and every number at its edges.
    void walk(const std::function<bool(const Record&)>& recordWanted, bool whole);

private:
    CaseInput inputFor(const Record& record, const MarkedRecord& marked, int line, bool marksOnly = false) const;
    // Imports the member's project with LINES where the family holds a record; LINE receives the
    // line of the first of them.
    Outcome importWith(const Record& record, const std::string& lines, int* line, std::string* zef);
    // The record alone (and, whole, its numbers at their edges).
    void judgeAlone(const Record& record);
    // Whole, the numbers of the record (INPUT, which made UNUSUAL) at their edges, each alone.
    void judgeEdgesOf(const Record& record, const CaseInput& input, const Outcome& unusual);
    // The record three times: the second with other marks, the third as the second.
    void judgeRepeated(const Record& record);
    // The records of BATCHED alone (or, REPEATED, each three times), imported in blocks of one
    // project; a project that cannot be told apart by its blocks is imported again in halves,
    // and a few records each alone.
    void judgeBatch(const std::vector<const Record*>& batched, bool repeated);
    // Whether the record's marks are its own in the family: no other row of the same number.
    bool uniqueInFamily(const Record& record) const;

    // Fewer records than this are imported each alone.
    static constexpr std::size_t kSmallestBatch = 4;

    IV5ZefImport& m_import;
    const OldFolder& m_folder;
    const Family& m_family;
    const Member& m_member;
    CaseSink m_tell;
    bool m_whole = true;
    Outcome m_baseline;
    const std::set<int>* m_own = nullptr;
    bool m_componentNotConverted = false;
};

} // namespace matrix
