#include "MatrixReport.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace matrix {

namespace {

std::set<int> range(int first, int last, std::set<int> more = {})
{
    for (int n = first; n <= last; ++n)
        more.insert(n);
    return more;
}

} // namespace

const std::set<int>& ownRecords(const Family& family)
{
    static const std::map<std::string, std::set<int>> own = {
        {"component", range(350002, 350004,
                            {360018, 360019, 997001, 997003, 997018, 997024, 205, 233, 997004, 997010, 201001, 360013,
                             109021, 109022, 204})},
        {"page", {911, 916}},
        {"header", range(967001, 967004,
                         range(997011, 997014,
                               range(997026, 997029,
                                     {964, 32001, 32002, 997006, 997007, 997022, 997008, 997040, 997009, 997025, 997015,
                                      997016, 997036, 997037})))},
        {"symbol list", range(1005, 1012, {1001, 1002, 1003, 1013, 1104, 1150, 1108, 1109, 997033})},
        {"form", range(602, 606, {0, 600, 607, 940})},
        {"macro", {0, 600, 601, 702, 606, 750, 901, 940}},
    };
    static const std::set<int> none;
    const auto found = own.find(family.name);
    return found == own.end() ? none : found->second;
}

Report::Report(const std::string& family, const Member& member)
    : m_family(family), m_member(std::to_string(member.number) + (member.type ? "/" + std::to_string(member.type) : ""))
{}

Report::~Report()
{
    const char* file = std::getenv("MATRIX_REPORT");
    if (!file || m_lines.empty())
        return;
    std::ofstream out(file, std::ios::app);
    for (const std::string& line : m_lines)
        out << line << "\n";
}

void Report::add(const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
                 const std::string& oldFile, const std::string& kase)
{
    const std::string label = kase.empty() ? std::string("alone") : kase;
    for (const Finding& finding : findings) {
        const std::string where = m_family + "\t" + m_member + "\t" + std::to_string(record.number) + "\t" +
                                  std::to_string(finding.field) + "\t" + label;
        m_lines.push_back(where + "\t" + nameOf(finding.fate) + "\t" + finding.detail);
        if (!isFault(finding.fate))
            continue;
        m_faults += m_family + " " + m_member + ", record '" + marked.line + "' (" + label + ")" +
                    (finding.field >= 0 ? " field " + std::to_string(finding.field) : "") + ": " +
                    nameOf(finding.fate) + ": " + finding.detail + "\n";
        if (m_firstOldFile.empty())
            m_firstOldFile = oldFile;
    }
}

std::string Report::faults() const
{
    return m_faults.empty() ? std::string() : m_faults + "-- the old file of the first:\n" + m_firstOldFile;
}

} // namespace matrix
