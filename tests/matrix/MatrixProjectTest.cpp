// The matrix over the readers of an old project: each kind of component, each page type and the
// project header, with each record the old format names for any member of the family added to a
// small project made from the demo, its text fields marked and its numbers unusual. Every mark
// arrives whole in the new project or a message names it; a record that leaves no trace is one
// the README lists as the old program's own; a record named as not converted changes nothing.

#include "MatrixCheck.h"
#include "MatrixReport.h"

#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace matrix {
namespace {

// The demo's header, without its cable and plug definitions (those are rows of the header's
// table).
const char* const kHeader = "4001 Matrix project\r\n"
                            "956 3\r\n"
                            "957 2\r\n"
                            "958 2\r\n"
                            "966 2\r\n"
                            "959 1\r\n"
                            "960 A1\r\n"
                            "961 L1\r\n"
                            "950 DEMOSYM\r\n"
                            "15 Matrix plant\r\n"
                            "16 MATRIX-001\r\n"
                            "18 Example Ltd\r\n"
                            "997034 A1,1,Main plant\r\n"
                            "997035 L1,1,Control cabinet\r\n";

// A text after the marked record, so that the record is not the last of its page.
const char* const kClosingText = "850 400,400,0,0,-999,0\r\n105 0,60,0,0,Closing text\r\n";

// The file a file field of the record names: one the demo holds, of the kind the record reads.
std::string fileFor(int record)
{
    switch (record) {
    case 202:
    case 203001:
    case 922:
        return "PLOGO.BMP";
    case 107002:
        return "Supply terminals";
    case 108002:
        return "Service socket";
    case 917:
        return "DEMOFRM";
    case 950:
    case 970:
        return "DEMOSYM";
    default:
        return "DEMOKL";
    }
}

// An old project with the member's component, page or header, and the record where the family
// holds it (none: the baseline); LINE receives the record's line.
std::string projectOf(const Family& family, const Member& member, const std::string& record, int* line)
{
    const std::string name = family.name;
    std::string head = kHeader;
    std::string page = "901 1\r\n902 " + std::string(name == "page" ? std::to_string(member.number) : "1") +
                       "\r\n903 Matrix page\r\n909 2\r\n";
    std::string body;
    if (name == "component")
        body = "850 4000,4000,0," + std::to_string(member.type) + "," + std::to_string(member.number) + ",0\r\n" +
               linesOf(member.setup);
    else if (name == "page")
        page += linesOf(member.setup);
    std::string* holder = name == "header" ? &head : name == "page" ? &page : &body;
    const std::string before = head + page + body;
    *line = countLines(name == "header" ? head : before) + 1;
    *holder += record;
    return head + page + body + kClosingText;
}

// With MATRIX_DUMP=R, the old file, the messages and the databases of the case of record R and of
// the baseline go to matrix-case.txt and matrix-baseline.txt of the working folder.
void dumpIfAsked(int record, const std::string& zef, const Outcome& outcome, const Outcome& baseline)
{
    const char* wanted = std::getenv("MATRIX_DUMP");
    if (!wanted || std::atoi(wanted) != record)
        return;
    for (const auto& [name, what] :
         {std::pair<const char*, const Outcome*>{"matrix-case.txt", &outcome}, {"matrix-baseline.txt", &baseline}}) {
        std::ofstream out(name, std::ios::binary);
        out << zef << "\n== answer " << what->answer << "\n";
        for (const std::string& message : what->messages)
            out << message << "\n";
        out << what->outputs;
        for (const auto& file : what->files)
            out << "== file " << file.first << " (" << file.second.size() << " bytes)\n";
    }
}

struct FamilyMember {
    const Family* family;
    Member member;
};

std::string caseName(const ::testing::TestParamInfo<FamilyMember>& info)
{
    const int n = info.param.member.number;
    std::string family = info.param.family->name;
    std::replace(family.begin(), family.end(), ' ', '_');
    return family + "_" + (n < 0 ? "minus" : "") + std::to_string(n < 0 ? -n : n) +
           (info.param.member.type ? "_type" + std::to_string(info.param.member.type) : "");
}

std::vector<FamilyMember> membersOf(std::initializer_list<const Family*> families)
{
    std::vector<FamilyMember> all;
    for (const Family* family : families)
        for (const Member& member : family->members)
            all.push_back({family, member});
    return all;
}

class ProjectMatrix : public ImportInterfaceTest<::testing::TestWithParam<FamilyMember>> {};

TEST_P(ProjectMatrix, EveryMarkArrivesOrIsNamed)
{
    const Family& family = *GetParam().family;
    const Member& member = GetParam().member;
    TestFolder dir("matrix");
    const OldFolder folder(dir.path());
    int line = 0;
    const Outcome baseline = importProject(*m_import, folder, projectOf(family, member, "", &line));
    ASSERT_TRUE(baseline.answer) << "the project without a marked record is not imported";
    Report report(family.name, member);
    for (const Record& record : family.records) {
        const MarkedRecord marked = markRecord(record, fileFor(record.number));
        const std::string lines = linesOf(record.before) + marked.line + "\r\n";
        const std::string zef = projectOf(family, member, lines, &line);
        const Outcome outcome = importProject(*m_import, folder, zef);
        dumpIfAsked(record.number, zef, outcome, baseline);
        const CaseInput input{&marked, record.number, line + countLines(linesOf(record.before)), &ownRecords(family)};
        report.add(record, marked, judge(input, outcome, baseline), zef);
    }
    EXPECT_EQ(report.faults(), "");
}

INSTANTIATE_TEST_SUITE_P(Components, ProjectMatrix, ::testing::ValuesIn(membersOf({&componentFamily()})), caseName);
INSTANTIATE_TEST_SUITE_P(Pages, ProjectMatrix, ::testing::ValuesIn(membersOf({&pageFamily()})), caseName);
INSTANTIATE_TEST_SUITE_P(Header, ProjectMatrix, ::testing::ValuesIn(membersOf({&headerFamily()})), caseName);

} // namespace
} // namespace matrix
