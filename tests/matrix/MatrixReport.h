// The findings of one member's row of the matrix: its faults for the test's failure message, and
// every fate for the report a developer asks for (MATRIX_REPORT=FILE appends one line a mark or
// record: family, member, record, field, fate, detail).
#pragma once

#include "MatrixCheck.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace matrix {

// The records the README's list of the old program's own records names, taken without a word, by
// family ("component", "page", "header", "symbol list", "form", "macro").
std::map<std::string, std::set<int>> readmeOwnRecords();
// The records of that list for the family (none for a family the list does not name).
const std::set<int>& ownRecords(const Family& family);

class Report {
public:
    Report(const std::string& family, const Member& member);
    ~Report();
    // The findings of one record; OLD_FILE is the old file of the case, shown with a fault.
    // CASE names a case of more than one record ("replaced") or a number at an edge ("edge -3").
    // The faults of an open row (MatrixOpen.h) are reported apart.
    void add(const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
             const std::string& oldFile, const std::string& kase = std::string());
    // The faults of rows that are not open, one line each, with the old file of the first ("" when
    // none).
    std::string faults() const;
    // The open rows that showed no fault, one line each ("" when none).
    std::string mended() const { return m_mended; }

private:
    std::string m_family;
    std::string m_member;
    int m_number;
    int m_type;
    std::string m_faults;
    std::string m_mended;
    std::string m_firstOldFile;
    std::vector<std::string> m_lines;
};

} // namespace matrix
