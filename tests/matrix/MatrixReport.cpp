/*
 * Reads from the README which record numbers each family lists as the old program's own, and
 * gathers the findings on one member of a family into failure text and report lines. The list is
 * cut into items, each item gives family names and a set of numbers, and ownRecords keeps the
 * result for later calls. A Report is fed through add, which looks up whether the record is an
 * open row and sorts its faults by that; the report lines wait until the Report is destroyed.
 */
#include "MatrixReport.h"

#include "MatrixOpen.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <vector>

namespace matrix {

namespace {

const char* const kOwnList = "The records that the old program keeps for itself";

// The families a line of the README's own list speaks of, by the words it begins with (a symbol
// file's list holds for each level of it).
std::vector<std::string> familiesOfItem(const std::string& item)
{
    static const std::pair<const char*, std::vector<std::string>> labels[] = {
        {"- Components:", {"component"}},
        {"- Pages:", {"page"}},
        {"- The project header:", {"header"}},
        {"- A symbol file:", {"symbol list", "symbol", "variant"}},
        {"- A form:", {"form"}},
        {"- A macro:", {"macro"}},
        {"- A contactor definition file:", {"contactor"}},
        {"- The project parameters:", {"parameter"}},
    };
    for (const auto& label : labels)
        if (item.rfind(label.first, 0) == 0)
            return label.second;
    return {};
}

// The numbers in backticks of one item, "`A` to `B`" standing for every number from A to B.
std::set<int> numbersOfItem(const std::string& item)
{
    std::set<int> numbers;
    int last = -1;
    bool to = false;
    for (std::size_t open = item.find('`'); open != std::string::npos; open = item.find('`', open + 1)) {
        const std::size_t close = item.find('`', open + 1);
        if (close == std::string::npos)
            break;
        const std::string text = item.substr(open + 1, close - open - 1);
        if (text.find_first_not_of("-0123456789") != std::string::npos) {
            // Going on from the closing backtick keeps it from being taken as the start of the
            // next pair.
            open = close;
            continue;
        }
        const int number = std::stoi(text);
        // After a number followed by " to ", the next one fills the range: with 5 to 8, the 5 is
        // inserted first, then the loop runs from 6 to 8. Otherwise it runs once, for the number
        // itself.
        for (int n = to ? last + 1 : number; n <= number; ++n)
            numbers.insert(n);
        to = item.compare(close + 1, 4, " to ") == 0;
        last = number;
        open = close;
    }
    return numbers;
}

} // namespace

std::map<std::string, std::set<int>> readmeOwnRecords()
{
    std::ifstream readme(ZEF_SOURCE_DIR "/README.md");
    std::string line;
    // Reads up to and past the line that opens the list. If there is none, the stream is at its
    // end and the map stays empty.
    while (std::getline(readme, line) && line.rfind(kOwnList, 0) != 0) {
    }
    std::map<std::string, std::set<int>> own;
    std::string item;
    const auto takeItem = [&] {
        for (const std::string& family : familiesOfItem(item))
            own[family] = numbersOfItem(item);
        item.clear();
    };
    while (std::getline(readme, line) && line.rfind("## ", 0) != 0) {
        if (line.rfind("- ", 0) == 0)
            takeItem();
        // An indented line goes on with the item, its two spaces replaced by one, so a range
        // broken after "to" still reads " to " between its numbers.
        if (line.rfind("- ", 0) == 0 || (!item.empty() && line.rfind("  ", 0) == 0))
            item += (item.empty() ? "" : " ") + line.substr(line.rfind("  ", 0) == 0 ? 2 : 0);
    }
    // No further item follows to close the last one.
    takeItem();
    return own;
}

const std::set<int>& ownRecords(const Family& family)
{
    // Read once, at the first call; the references handed out stay valid because both sets are
    // static.
    static const std::map<std::string, std::set<int>> own = readmeOwnRecords();
    static const std::set<int> none;
    const auto found = own.find(family.name);
    return found == own.end() ? none : found->second;
}

// Number 7 with type 2 is shown as "7/2", with type 0 as "7".
Report::Report(const std::string& family, const Member& member)
    : m_family(family),
      m_member(std::to_string(member.number) + (member.type ? "/" + std::to_string(member.type) : "")),
      m_number(member.number), m_type(member.type)
{}

Report::~Report()
{
    const char* file = std::getenv("MATRIX_REPORT");
    if (!file || m_lines.empty())
        return;
    // Appending lets the reports of several members gather in one file.
    std::ofstream out(file, std::ios::app);
    for (const std::string& line : m_lines)
        out << line << "\n";
}

void Report::add(const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
                 const std::string& oldFile, const std::string& kase)
{
    const std::string label = kase.empty() ? std::string("alone") : kase;
    const OpenRow* open = openRow(m_family, {m_number, m_type}, record.number, record.fields, record.before, label);
    const std::string family = m_family + (open ? " (open)" : "");
    bool fault = false;
    for (const Finding& finding : findings) {
        const std::string where = family + "\t" + m_member + "\t" + std::to_string(record.number) + "\t" +
                                  std::to_string(finding.field) + "\t" + label;
        m_lines.push_back(where + "\t" + nameOf(finding.fate) + "\t" + finding.detail);
        fault = fault || isFault(finding.fate);
        // Faults of an open row reach the report lines but not the failure text.
        if (!isFault(finding.fate) || open)
            continue;
        m_faults += m_family + " " + m_member + ", record '" + marked.line + "' (" + label + ")" +
                    (finding.field >= 0 ? " field " + std::to_string(finding.field) : "") + ": " +
                    nameOf(finding.fate) + ": " + finding.detail + "\n";
        if (m_firstOldFile.empty())
            m_firstOldFile = oldFile;
    }
    if (open && !fault)
        m_mended += m_family + " " + m_member + ", record '" + marked.line + "' (" + label +
                    ") is mended: take it out of the open rows (" + open->shows + ")\n";
}

std::string Report::faults() const
{
    return m_faults.empty() ? std::string() : m_faults + "-- the old file of the first:\n" + m_firstOldFile;
}

} // namespace matrix
