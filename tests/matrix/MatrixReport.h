// The findings of one member's row of the matrix: its faults for the test's failure message, and
// every fate for the report a developer asks for (MATRIX_REPORT=FILE appends one line a mark or
// record: family, member, record, field, fate, detail).
#pragma once

#include "MatrixCheck.h"

#include <set>
#include <string>
#include <vector>

namespace matrix {

// The records the README names as the old program's own, taken without a word, for the family.
const std::set<int>& ownRecords(const Family& family);

class Report {
public:
    Report(const std::string& family, const Member& member);
    ~Report();
    // The findings of one record; OLD_FILE is the old file of the case, shown with a fault.
    // CASE names a case of more than one record ("first of two").
    void add(const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
             const std::string& oldFile, const std::string& kase = std::string());
    // The faults, one line each, with the old file of the first ("" when none).
    std::string faults() const;

private:
    std::string m_family;
    std::string m_member;
    std::string m_faults;
    std::string m_firstOldFile;
    std::vector<std::string> m_lines;
};

} // namespace matrix
