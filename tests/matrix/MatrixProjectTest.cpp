// The matrix over the readers of an old project: each kind of component, each page type and the
// project header, with each record the old format names for any member of the family added to a
// small project made from the demo, its text fields marked and its numbers unusual. Every mark
// arrives whole in the new project or a message names it; a record that leaves no trace is one
// the README lists as the old program's own; a record named as not converted changes nothing.
// A record of text marks is also written three times, with other marks the second time and the
// same the third: the first is named as replaced, the second arrives, and the third, which
// repeats it, replaces nothing.

#include "MatrixBatch.h"
#include "MatrixCheck.h"
#include "MatrixEdges.h"
#include "MatrixMemberWalk.h"
#include "MatrixMembers.h"
#include "MatrixReport.h"

#include "HostRunner.h"
#include "MessageIdentity.h"
#include "ImportInterface.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace matrix {
namespace {

class ProjectMatrix : public ImportInterfaceTest<::testing::TestWithParam<FamilyMember>> {
protected:
    const Family& family() const { return *GetParam().family; }
    const Member& member() const { return GetParam().member; }
};

TEST_P(ProjectMatrix, EveryMarkArrivesOrIsNamed)
{
    const TestFolder dir("matrix");
    const OldFolder folder(dir.path());
    addReportForms(folder);
    Report report(family().name, member());
    MemberWalk walk(*m_import, folder, family(), member(),
                    [&report](const Record& record, const MarkedRecord& marked, const std::vector<Finding>& findings,
                              const std::string& oldFile,
                              const std::string& kase) { report.add(record, marked, findings, oldFile, kase); });
    ASSERT_TRUE(walk.importBaseline().answer) << "the project without a marked record is not imported";
    walk.walk([](const Record& record) { return recordWanted(record.number); }, true);
    EXPECT_EQ(report.faults(), "");
    EXPECT_EQ(report.mended(), "");
}

// A sample of the matrix imported through q7host as a user runs it: what the import interface shows
// of each mark, q7host shows too: a mark that arrives is in a file q7host wrote, a mark that is
// named is on its standard error or in the host log it keeps, and the run ends as the interface
// answered.
struct HostSample {
    const Family* family;
    int member;
    int type;
    int record;
};

void PrintTo(const HostSample& sample, std::ostream* out)
{
    *out << sample.family->name << " " << sample.member << "/" << sample.type << " record " << sample.record;
}

const Member& memberOf(const HostSample& sample)
{
    for (const Member& member : sample.family->members)
        if (member.number == sample.member && member.type == sample.type)
            return member;
    throw std::runtime_error("the matrix has no such member");
}

const Record& recordOf(const HostSample& sample)
{
    for (const Record& record : sample.family->records)
        if (record.number == sample.record)
            return record;
    throw std::runtime_error("the matrix has no such record");
}

class MatrixHostSample : public ImportInterfaceTest<::testing::TestWithParam<HostSample>> {};

TEST_P(MatrixHostSample, Q7hostShowsWhatTheInterfaceShows)
{
    const HostSample& sample = GetParam();
    const TestFolder dir("matrix_host");
    const OldFolder folder(dir.path());
    addReportForms(folder);
    const Record& record = recordOf(sample);
    const MarkedRecord marked = markRecord(record, fileFor(record.number));
    int line = 0;
    const std::string zef =
        projectOf(*sample.family, memberOf(sample), linesOf(record.before) + marked.line + "\r\n", &line);
    const Outcome outcome = importProject(*m_import, folder, zef);

    folder.write("P.ZEF", zef);
    const fs::path out = dir.path() / "host";
    const fs::path log = dir.path() / "log.jsonl";
    const HostRun run = runQ7Host({"--log", log.string(), "import-project", (folder.path() / "P.ZEF").string(),
                                   "--target", (out / "p.q7p").string()},
                                  (dir.path() / "run").string());
    EXPECT_EQ(run.status == 0, outcome.answer) << run.err;
    std::string written;
    for (const auto& [name, bytes] : folderSnapshot(out))
        written += bytes;
    ASSERT_FALSE(marked.marks.empty());
    for (const Mark& mark : marked.marks) {
        SCOPED_TRACE(mark.value);
        const bool arrived = outcome.outputs.find(mark.value) != std::string::npos;
        const bool named = std::any_of(outcome.messages.begin(), outcome.messages.end(),
                                       [&](const std::string& m) { return m.find(mark.value) != std::string::npos; });
        EXPECT_TRUE(arrived || named) << "the matrix finds the mark neither arrived nor named";
        EXPECT_EQ(written.find(mark.value) != std::string::npos, arrived) << run.err;
        // The first value of a kind is on standard error, each later one in the host's log.
        EXPECT_EQ(run.err.find(mark.value) != std::string::npos ||
                      readWholeFile(log).find(mark.value) != std::string::npos,
                  named)
            << run.err;
    }
}

// A header text with a comma, a record a page does not take, the further texts of a strip's
// definition text, a terminal's visible tag.
const HostSample kHostSamples[] = {
    {&headerFamily(), 0, 0, 18},
    {&pageFamily(), 1, 0, 919},
    {&componentFamily(), -91, 0, 90},
    {&componentFamily(), 20, 100, 10},
};

// A batch tells each record's findings apart as the record's import alone finds them: a sample of
// records of a member, imported each alone and then in one batch, each with its fates (field and
// fate) alike; and a batch that holds a record whose change it cannot tell apart is not split.
struct BatchSample {
    const char* name;
    const Family* family;
    int member;
    int type;
    std::vector<int> records;
    bool split; // whether the batch of them is told apart
};

void PrintTo(const BatchSample& sample, std::ostream* out)
{
    *out << sample.family->name << " " << sample.member << "/" << sample.type << " records";
    for (int record : sample.records)
        *out << " " << record;
}

// The fates of the findings, one "field fate" each.
std::string fatesOf(const std::vector<Finding>& findings)
{
    std::string fates;
    for (const Finding& finding : findings)
        fates += std::to_string(finding.field) + " " + nameOf(finding.fate) + "; ";
    return fates;
}

class MatrixBatchSample : public ImportInterfaceTest<::testing::TestWithParam<BatchSample>> {};

TEST_P(MatrixBatchSample, EachRecordOfABatchIsJudgedAsAlone)
{
    const BatchSample& sample = GetParam();
    const TestFolder dir("matrix_batch");
    const OldFolder folder(dir.path());
    addReportForms(folder);
    const Family& family = *sample.family;
    const Member& member = memberOf({&family, sample.member, sample.type, 0});
    int line = 0;
    const Outcome baseline = importProject(*m_import, folder, projectOf(family, member, "", &line));
    std::vector<const Record*> records;
    std::vector<MarkedRecord> marked;
    std::vector<std::string> lines;
    std::vector<std::string> alone;
    for (int number : sample.records) {
        records.push_back(&recordOf({&family, sample.member, sample.type, number}));
        marked.push_back(markRecord(*records.back(), fileFor(number)));
        lines.push_back(linesOf(records.back()->before) + marked.back().line + "\r\n");
        const Outcome outcome = importProject(*m_import, folder, projectOf(family, member, lines.back(), &line));
        CaseInput input{&marked.back(), number, line + countLines(linesOf(records.back()->before)),
                        &ownRecords(family)};
        input.lands = &records.back()->lands;
        input.member = member.number;
        alone.push_back(fatesOf(judge(input, outcome, baseline)));
    }
    std::vector<BatchBlock> blocks;
    std::vector<BatchBlock> blankBlocks;
    std::vector<int> firsts;
    std::vector<int> blankFirsts;
    const Outcome batch = importProject(*m_import, folder, batchOf(family, member, lines, false, &blocks, &firsts));
    const Outcome base =
        importProject(*m_import, folder, batchOf(family, member, lines, true, &blankBlocks, &blankFirsts));
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (const Mark& mark : marked[b].marks)
            blocks[b].tokens.push_back(mark.token);
    std::vector<std::string> split(records.size());
    const bool told = splitBatch(batch, base, blocks, [&](std::size_t b, const Outcome& outcome) {
        CaseInput input{&marked[b], records[b]->number, firsts[b] + countLines(linesOf(records[b]->before)),
                        &ownRecords(family)};
        input.lands = &records[b]->lands;
        input.member = member.number;
        split[b] = fatesOf(judge(input, outcome, base));
    });
    ASSERT_EQ(told, sample.split);
    if (told) {
        EXPECT_EQ(split, alone);
    }
}

// Texts a terminal names as not converted; texts it takes, and its device tag, which makes it
// another device, whose changes the batch does not tell apart; a page's name, which arrives, and a
// record no page takes.
const BatchSample kBatchSamples[] = {
    {"terminal_texts", &componentFamily(), -91, 0, {11, 12, 90, 100}, true},
    {"terminal_takes_texts", &componentFamily(), -91, 0, {16, 17}, false},
    {"terminal_with_its_tag", &componentFamily(), -91, 0, {11, 853, 16}, false},
    {"page_records", &pageFamily(), 1, 0, {919, 903}, true},
};

INSTANTIATE_TEST_SUITE_P(Sample, MatrixBatchSample, ::testing::ValuesIn(kBatchSamples),
                         [](const ::testing::TestParamInfo<BatchSample>& info) { return info.param.name; });

// A sample's test name: its family, member and record ("component_minus91_record_90").
std::string sampleName(const ::testing::TestParamInfo<HostSample>& info)
{
    const HostSample& sample = info.param;
    const auto number = [](int n) { return (n < 0 ? "minus" : "") + std::to_string(n < 0 ? -n : n); };
    std::string family = sample.family->name;
    std::replace(family.begin(), family.end(), ' ', '_');
    return family + "_" + number(sample.member) + (sample.type ? "_type" + std::to_string(sample.type) : "") +
           "_record_" + number(sample.record);
}

INSTANTIATE_TEST_SUITE_P(Sample, MatrixHostSample, ::testing::ValuesIn(kHostSamples), sampleName);

INSTANTIATE_TEST_SUITE_P(Components, ProjectMatrix, ::testing::ValuesIn(membersOf(componentFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Pages, ProjectMatrix, ::testing::ValuesIn(membersOf(pageFamily())), caseName);
INSTANTIATE_TEST_SUITE_P(Header, ProjectMatrix, ::testing::ValuesIn(membersOf(headerFamily())), caseName);

} // namespace
} // namespace matrix
