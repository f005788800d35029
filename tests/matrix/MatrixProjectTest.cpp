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

// The demo's header, without its cable and plug definitions (those are rows of the header's
// table) and without its symbol file, which only the placed symbols of symbol numbers 0 and above
// read (their members add it).
const char* const kHeader = "4001 Matrix project\r\n"
                            "956 3\r\n"
                            "957 2\r\n"
                            "958 2\r\n"
                            "966 2\r\n"
                            "959 1\r\n"
                            "960 A1\r\n"
                            "961 L1\r\n"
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

// The record number a line starts with.
std::string numberOf(const std::string& line) { return line.substr(0, line.find(' ')); }

// The setup of a component without its lines of the record numbers the record lines hold: the
// record under test gives that value. A setup line it replaced would be named as replaced, with
// the component as it is named now (by the device tag under test) as its owner. Each line left out
// stands as IN_PLACE ("": none; a blank line keeps the lines of the case those of the member).
std::string setupWithout(const char* setup, const std::string& record, const std::string& inPlace = std::string())
{
    std::set<std::string> numbers;
    std::stringstream lines(record);
    for (std::string line; std::getline(lines, line);)
        numbers.insert(numberOf(line));
    std::string kept;
    std::stringstream in(linesOf(setup));
    for (std::string line; std::getline(in, line);)
        kept += numbers.count(numberOf(line)) ? inPlace : line + "\n";
    return kept;
}

// Whether the family's records can be imported several at once, each in a block of its own: a
// component of its own, or a page of its own (the project header is one).
bool inBlocks(const Family& family)
{
    const std::string name = family.name;
    return name == "component" || name == "page";
}

// An old project of the member with a block (a component or a page of the member's kind) for
// each entry of RECORDS, the record lines of one case; with BLANK the lines of the records are
// blank, and the block is the member's without a record. BLOCKS receives the lines of each block,
// FIRSTS the line of each block's first record line.
std::string batchOf(const Family& family, const Member& member, const std::vector<std::string>& records, bool blank,
                    std::vector<BatchBlock>* blocks, std::vector<int>* firsts)
{
    const bool component = std::string(family.name) == "component";
    std::string head = kHeader;
    if (component && member.number >= 0)
        head += "950 DEMOSYM\r\n";
    std::string text = head + (component ? "901 1\r\n902 1\r\n903 Matrix page\r\n909 2\r\n" : "");
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int first = countLines(text) + 1;
        if (component)
            text += "850 4000,4000,0," + std::to_string(member.type) + "," + std::to_string(member.number) + ",0\r\n" +
                    (blank ? linesOf(member.setup) : setupWithout(member.setup, records[i], "\r\n"));
        else
            text += "901 " + std::to_string(i + 1) + "\r\n902 " + std::to_string(member.number) +
                    "\r\n903 Matrix page\r\n909 2\r\n" + linesOf(member.setup);
        firsts->push_back(countLines(text) + 1);
        text += blank ? blankLines(records[i]) : records[i];
        if (!component)
            text += kClosingText;
        blocks->push_back({first, countLines(text), {}});
    }
    return text + (component ? kClosingText : "");
}

// An old project with the member's component, page or header, and the record lines where the
// family holds a record (none: the baseline); LINE receives the line after the lines before them.
std::string projectOf(const Family& family, const Member& member, const std::string& record, int* line)
{
    const std::string name = family.name;
    const bool component = name == "component";
    std::string head = kHeader;
    if (component && member.number >= 0)
        head += "950 DEMOSYM\r\n";
    std::string page = "901 1\r\n902 " + std::string(name == "page" ? std::to_string(member.number) : "1") +
                       "\r\n903 Matrix page\r\n909 2\r\n";
    std::string body;
    if (component)
        body = "850 4000,4000,0," + std::to_string(member.type) + "," + std::to_string(member.number) + ",0\r\n" +
               setupWithout(member.setup, record);
    else if (name == "page")
        page += linesOf(member.setup);
    std::string* holder = name == "header" ? &head : name == "page" ? &page : &body;
    *line = countLines(name == "header" ? head : head + page + body) + 1;
    *holder += record;
    return head + page + body + kClosingText;
}

// The forms of the report pages: a copy of the demo's terminal diagram under the name MATRIX for
// each extension a report page's type reads (its own DEMOKL is the form record 910 names).
void addReportForms(const OldFolder& folder)
{
    std::ifstream in(folder.path() / "DEMOKL.NTK", std::ios::binary);
    const std::string form((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* extension : {"NTK", "NTL", "NTM", "NTN", "NTO", "NTP", "NTC", "NTJ", "NTY", "NTS", "NTR", "NTE",
                                  "NTU", "NTV", "NTZ", "NT3"})
        folder.write(std::string("MATRIX.") + extension, form);
}

// Whether the import without the record names the component of line LINE as one it does not
// convert at all (by the text it shows, not its words): then each of its records goes with it,
// named once.
bool componentNotConverted(const Outcome& baseline, int line)
{
    return std::any_of(baseline.messages.begin(), baseline.messages.end(), [line](const std::string& message) {
        return namesLine(message, line) &&
               MessageIdentity::shipped().shows(message, ZefMessageId::ComponentNotConverted);
    });
}

// The numbers of every record of the component family.
const std::set<int>& everyComponentRecord()
{
    static const std::set<int> all = [] {
        std::set<int> numbers;
        for (const Record& record : componentFamily().records)
            numbers.insert(record.number);
        return numbers;
    }();
    return all;
}

class ProjectMatrix : public ImportInterfaceTest<::testing::TestWithParam<FamilyMember>> {
protected:
    void SetUp() override
    {
        ImportInterfaceTest::SetUp();
        m_dir = std::make_unique<TestFolder>("matrix");
        m_folder = std::make_unique<OldFolder>(m_dir->path());
        addReportForms(*m_folder);
    }

    // The baseline: the member without a record. A component the import does not convert at all
    // takes every record with it.
    void importBaseline()
    {
        int line = 0;
        m_baseline = importProject(*m_import, *m_folder, projectOf(family(), member(), "", &line));
        const int component = line - 1 - countLines(linesOf(member().setup));
        m_componentNotConverted =
            std::string(family().name) == "component" && componentNotConverted(m_baseline, component);
        m_own = m_componentNotConverted ? &everyComponentRecord() : &ownRecords(family());
    }

    CaseInput inputFor(const Record& record, const MarkedRecord& marked, int line, bool marksOnly = false) const
    {
        CaseInput input{&marked, record.number, line, m_own, marksOnly};
        input.lands = &record.lands;
        input.member = member().number;
        input.componentNotConverted = m_componentNotConverted;
        return input;
    }

    // Imports the member's project with LINES where the family holds a record; LINE receives the
    // line of the first of them.
    Outcome importWith(const Record& record, const std::string& lines, int* line, std::string* zef)
    {
        *zef = projectOf(family(), member(), linesOf(record.before) + lines, line);
        *line += countLines(linesOf(record.before));
        const Outcome outcome = importProject(*m_import, *m_folder, *zef);
        dumpIfAsked(record.number, *zef, outcome, m_baseline);
        return outcome;
    }

    // The record alone, and its numbers at their edges.
    void judgeAlone(const Record& record, Report& report)
    {
        const MarkedRecord marked = markRecord(record, fileFor(record.number));
        int line = 0;
        std::string zef;
        const Outcome outcome = importWith(record, marked.line + "\r\n", &line, &zef);
        const CaseInput input = inputFor(record, marked, line);
        report.add(record, marked, judge(input, outcome, m_baseline), zef);
        judgeEdges(
            record, input, outcome, m_baseline,
            [&](const MarkedRecord& edged, std::string* file, int* at) {
                return importWith(record, edged.line + "\r\n", at, file);
            },
            report);
    }

    // The record three times: the second with other marks, the third as the second.
    void judgeRepeated(const Record& record, Report& report)
    {
        const MarkedRecord first = markRecord(record, fileFor(record.number));
        const MarkedRecord second = markRecord(record, fileFor(record.number), 'r');
        int line = 0;
        std::string zef;
        const std::string lines = first.line + "\r\n" + second.line + "\r\n" + second.line + "\r\n";
        const Outcome outcome = importWith(record, lines, &line, &zef);
        report.add(record, first, judge(inputFor(record, first, line, true), outcome, m_baseline), zef, "replaced");
        report.add(record, second, judge(inputFor(record, second, line + 1, true), outcome, m_baseline), zef,
                   "repeated");
    }

    // The records of BATCHED alone (or, REPEATED, each three times), imported in blocks of one
    // project; a project that cannot be told apart by its blocks is imported again in halves,
    // and a few records each alone.
    void judgeBatch(const std::vector<const Record*>& batched, bool repeated, Report& report)
    {
        if (batched.size() < kSmallestBatch) {
            for (const Record* record : batched)
                repeated ? judgeRepeated(*record, report) : judgeAlone(*record, report);
            return;
        }
        std::vector<MarkedRecord> firsts;
        std::vector<MarkedRecord> seconds;
        std::vector<std::string> lines;
        for (const Record* record : batched) {
            firsts.push_back(markRecord(*record, fileFor(record->number)));
            seconds.push_back(markRecord(*record, fileFor(record->number), 'r'));
            const std::string once = firsts.back().line + "\r\n";
            const std::string again = seconds.back().line + "\r\n";
            lines.push_back(linesOf(record->before) + (repeated ? once + again + again : once));
        }
        std::vector<BatchBlock> blocks;
        std::vector<int> at;
        const std::string zef = batchOf(family(), member(), lines, false, &blocks, &at);
        std::vector<BatchBlock> unused;
        std::vector<int> none;
        const Outcome outcome = importProject(*m_import, *m_folder, zef);
        const Outcome base =
            importProject(*m_import, *m_folder, batchOf(family(), member(), lines, true, &unused, &none));
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            for (const Mark& mark : firsts[b].marks)
                blocks[b].tokens.push_back(mark.token);
            for (const Mark& mark : seconds[b].marks)
                blocks[b].tokens.push_back(mark.token);
        }
        const bool split = splitBatch(outcome, base, blocks, [&](std::size_t b, const Outcome& alone) {
            const Record& record = *batched[b];
            const int line = at[b] + countLines(linesOf(record.before));
            int unusedLine = 0;
            // A fault shows the old file of the record alone, as MATRIX_RECORD imports it.
            const std::string file = projectOf(family(), member(), lines[b], &unusedLine);
            dumpIfAsked(record.number, zef, alone, base);
            if (repeated) {
                report.add(record, firsts[b], judge(inputFor(record, firsts[b], line, true), alone, base), file,
                           "replaced");
                report.add(record, seconds[b], judge(inputFor(record, seconds[b], line + 1, true), alone, base), file,
                           "repeated");
                return;
            }
            const CaseInput input = inputFor(record, firsts[b], line);
            report.add(record, firsts[b], judge(input, alone, base), file);
            judgeEdges(
                record, input, alone, m_baseline,
                [&](const MarkedRecord& edged, std::string* written, int* edgeLine) {
                    return importWith(record, edged.line + "\r\n", edgeLine, written);
                },
                report);
        });
        if (split)
            return;
        // The records whose marks arrived somewhere are the likely ones to act: each alone, the
        // others once more together; when all or none arrived, each half of them.
        std::vector<const Record*> quiet;
        std::vector<const Record*> arrived;
        for (std::size_t b = 0; b < blocks.size(); ++b)
            (std::any_of(
                 blocks[b].tokens.begin(), blocks[b].tokens.end(),
                 [&outcome](const std::string& token) { return outcome.outputs.find(token) != std::string::npos; })
                 ? arrived
                 : quiet)
                .push_back(batched[b]);
        if (!quiet.empty() && !arrived.empty()) {
            for (const Record* record : arrived)
                repeated ? judgeRepeated(*record, report) : judgeAlone(*record, report);
            judgeBatch(quiet, repeated, report);
            return;
        }
        const auto half = batched.begin() + static_cast<long>(batched.size() / 2);
        judgeBatch(std::vector<const Record*>(batched.begin(), half), repeated, report);
        judgeBatch(std::vector<const Record*>(half, batched.end()), repeated, report);
    }

    // Whether the record's marks are its own in the family: no other row of the same number.
    bool uniqueInFamily(const Record& record) const
    {
        return std::count_if(family().records.begin(), family().records.end(),
                             [&record](const Record& other) { return other.number == record.number; }) == 1;
    }

    const Family& family() const { return *GetParam().family; }
    const Member& member() const { return GetParam().member; }

    // Fewer records than this are imported each alone.
    static constexpr std::size_t kSmallestBatch = 4;

    std::unique_ptr<TestFolder> m_dir;
    std::unique_ptr<OldFolder> m_folder;
    Outcome m_baseline;
    const std::set<int>* m_own = nullptr;
    bool m_componentNotConverted = false;
};

TEST_P(ProjectMatrix, EveryMarkArrivesOrIsNamed)
{
    importBaseline();
    ASSERT_TRUE(m_baseline.answer) << "the project without a marked record is not imported";
    Report report(family().name, member());
    // The marked records whose marks are their own are imported several at once, in blocks; the
    // others (a record without marks or naming a file acts by what it does), each alone.
    std::vector<const Record*> batched;
    for (const Record& record : family().records) {
        if (!recordWanted(record.number))
            continue;
        const MarkedRecord marked = markRecord(record, fileFor(record.number));
        const bool marks = !marked.marks.empty() && !marked.namesFile;
        if (marks && inBlocks(family()) && uniqueInFamily(record)) {
            batched.push_back(&record);
            continue;
        }
        judgeAlone(record, report);
        if (marks)
            judgeRepeated(record, report);
    }
    judgeBatch(batched, false, report);
    judgeBatch(batched, true, report);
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
