// The matrix of records in combination (MatrixCombinations.h): each combination adds its marked
// records to one of the demo's old files, next to the record or source that replaces them, and
// imports it through the operation a user calls. Every mark arrives (where its row puts it) or a
// message names it; a line the combination marks with "! " is named by a message.

#include "MatrixCheck.h"
#include "MatrixCombinations.h"
#include "MatrixReport.h"

#include "DemoFiles.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace matrix {
namespace {

// A line of the combined file: its text, and the marked record it holds (-1: none) or whether a
// message must name it.
struct Line {
    std::string text;
    int record = -1;
    bool named = false;
};

std::vector<Line> linesOfFile(const std::string& bytes)
{
    std::vector<Line> lines;
    std::stringstream in(bytes);
    for (std::string text; std::getline(in, text);) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        lines.push_back({text});
    }
    return lines;
}

// The lines of an insert, the marked records numbered from FIRST on.
std::vector<Line> linesOfInsert(const Insert& insert, const std::vector<MarkedRecord>& marked, int first)
{
    std::vector<Line> lines;
    std::stringstream plain(insert.lines);
    for (std::string text; std::getline(plain, text);)
        lines.push_back(text.rfind("! ", 0) == 0 ? Line{text.substr(2), -1, true} : Line{text});
    for (std::size_t i = 0; i < insert.records.size(); ++i)
        lines.push_back({marked[static_cast<std::size_t>(first) + i].line, first + static_cast<int>(i)});
    std::stringstream then(insert.then);
    for (std::string text; std::getline(then, text);)
        lines.push_back({text});
    return lines;
}

class CombinationMatrix : public ImportInterfaceTest<::testing::TestWithParam<Combination>> {};

TEST_P(CombinationMatrix, EveryMarkArrivesOrIsNamed)
{
    const Combination& combination = GetParam();
    const bool project = combination.file == CombinedFile::Project;
    std::ifstream in(demoDir() / (project ? "DEMO.ZEF" : "DEMOSYM.ASC"), std::ios::binary);
    std::vector<Line> lines = linesOfFile(std::string(std::istreambuf_iterator<char>(in), {}));

    // The marked records, each with marks of its own (a record of the same number twice holds others).
    std::vector<const Record*> records;
    std::vector<MarkedRecord> marked;
    for (const Insert& insert : combination.inserts)
        for (const Record& record : insert.records) {
            records.push_back(&record);
            marked.push_back(markRecord(record, "PLOGO.BMP", static_cast<char>('q' + marked.size())));
        }
    int first = 0;
    std::string shown; // what a fault shows of the file: the lines the combination adds, by where they stand
    for (const Insert& insert : combination.inserts) {
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.text == insert.after; });
        ASSERT_NE(at, lines.end()) << "the demo's file has no line '" << insert.after << "'";
        const std::vector<Line> added = linesOfInsert(insert, marked, first);
        shown += std::string(insert.replaces ? "in place of '" : "after '") + insert.after + "':\n";
        for (const Line& line : added)
            shown += "  " + line.text + "\n";
        const auto place = insert.replaces ? lines.erase(at) : at + 1;
        lines.insert(place, added.begin(), added.end());
        first += static_cast<int>(insert.records.size());
    }
    std::string file;
    for (const Line& line : lines)
        file += line.text + "\r\n";

    TestFolder dir("matrix");
    const OldFolder folder(dir.path());
    const Outcome outcome = project ? importProject(*m_import, folder, file, std::string(), true)
                                    : importSymbolFile(*m_import, folder, file, "DEMOSYM.ASC");
    const Outcome none;
    Report report("combination", Member{0});
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const int number = static_cast<int>(n) + 1;
        const Line& line = lines[n];
        if (line.named && std::none_of(outcome.messages.begin(), outcome.messages.end(),
                                       [&](const std::string& m) { return namesLine(m, number); })) {
            const Record row{std::atoi(line.text.c_str()), ""};
            MarkedRecord plain;
            plain.line = line.text;
            report.add(row, plain, {{Fate::Dropped, -1, "no message names the line"}}, shown, combination.name);
        }
        if (line.record < 0)
            continue;
        const Record& record = *records[static_cast<std::size_t>(line.record)];
        CaseInput input{&marked[static_cast<std::size_t>(line.record)], record.number, number, nullptr, true};
        input.lands = &record.lands;
        report.add(record, *input.record, judge(input, outcome, none), shown, combination.name);
    }
    EXPECT_EQ(report.faults(), "");
    EXPECT_EQ(report.mended(), "");
}

std::string combinationName(const ::testing::TestParamInfo<Combination>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Combinations, CombinationMatrix, ::testing::ValuesIn(combinations()), combinationName);

} // namespace

// How a combination shows in a test's description: its name and what it shows.
void PrintTo(const Combination& combination, std::ostream* out)
{
    *out << combination.name << ": " << combination.shows;
}

} // namespace matrix
