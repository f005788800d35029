#include "MatrixMemberWalk.h"

#include "MatrixBatch.h"
#include "MatrixReaderRows.h"
#include "MatrixReport.h"

#include "MessageIdentity.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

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

} // namespace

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

void addReportForms(const OldFolder& folder)
{
    std::ifstream in(folder.path() / "DEMOKL.NTK", std::ios::binary);
    const std::string form((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* extension : {"NTK", "NTL", "NTM", "NTN", "NTO", "NTP", "NTC", "NTJ", "NTY", "NTS", "NTR", "NTE",
                                  "NTU", "NTV", "NTZ", "NT3"})
        folder.write(std::string("MATRIX.") + extension, form);
}

MemberWalk::MemberWalk(IV5ZefImport& import, const OldFolder& folder, const Family& family, const Member& member,
                       CaseSink tell)
    : m_import(import), m_folder(folder), m_family(family), m_member(member), m_tell(std::move(tell))
{}

const Outcome& MemberWalk::importBaseline()
{
    int line = 0;
    m_baseline = importProject(m_import, m_folder, projectOf(m_family, m_member, "", &line));
    const int component = line - 1 - countLines(linesOf(m_member.setup));
    m_componentNotConverted = std::string(m_family.name) == "component" && componentNotConverted(m_baseline, component);
    m_own = m_componentNotConverted ? &everyComponentRecord() : &ownRecords(m_family);
    return m_baseline;
}

void MemberWalk::walk(const std::function<bool(const Record&)>& recordWanted, bool whole)
{
    m_whole = whole;
    // The marked records whose marks are their own are imported several at once, in blocks; the
    // others (a record without marks or naming a file acts by what it does), each alone.
    std::vector<const Record*> batched;
    for (const Record& record : m_family.records) {
        if (!recordWanted(record))
            continue;
        const MarkedRecord marked = markRecord(record, fileFor(record.number));
        const bool marks = !marked.marks.empty() && !marked.namesFile;
        if (marks && inBlocks(m_family) && uniqueInFamily(record)) {
            batched.push_back(&record);
            continue;
        }
        judgeAlone(record);
        if (marks && whole)
            judgeRepeated(record);
    }
    judgeBatch(batched, false);
    if (whole)
        judgeBatch(batched, true);
}

CaseInput MemberWalk::inputFor(const Record& record, const MarkedRecord& marked, int line, bool marksOnly) const
{
    CaseInput input{&marked, record.number, line, m_own, marksOnly};
    input.lands = &record.lands;
    input.member = m_member.number;
    input.componentNotConverted = m_componentNotConverted;
    input.readerRows = readerRowsOf(m_family, m_member, record.number);
    return input;
}

Outcome MemberWalk::importWith(const Record& record, const std::string& lines, int* line, std::string* zef)
{
    *zef = projectOf(m_family, m_member, linesOf(record.before) + lines, line);
    *line += countLines(linesOf(record.before));
    const Outcome outcome = importProject(m_import, m_folder, *zef);
    dumpIfAsked(record.number, *zef, outcome, m_baseline);
    return outcome;
}

void MemberWalk::judgeAlone(const Record& record)
{
    const MarkedRecord marked = markRecord(record, fileFor(record.number));
    int line = 0;
    std::string zef;
    const Outcome outcome = importWith(record, marked.line + "\r\n", &line, &zef);
    const CaseInput input = inputFor(record, marked, line);
    m_tell(record, marked, judge(input, outcome, m_baseline), zef, "");
    judgeEdgesOf(record, input, outcome);
}

void MemberWalk::judgeEdgesOf(const Record& record, const CaseInput& input, const Outcome& unusual)
{
    if (!m_whole)
        return;
    judgeEdges(
        record, input, unusual, m_baseline,
        [&](const MarkedRecord& edged, std::string* file, int* at) {
            return importWith(record, edged.line + "\r\n", at, file);
        },
        m_tell);
}

void MemberWalk::judgeRepeated(const Record& record)
{
    const MarkedRecord first = markRecord(record, fileFor(record.number));
    const MarkedRecord second = markRecord(record, fileFor(record.number), 'r');
    int line = 0;
    std::string zef;
    const std::string lines = first.line + "\r\n" + second.line + "\r\n" + second.line + "\r\n";
    const Outcome outcome = importWith(record, lines, &line, &zef);
    m_tell(record, first, judge(inputFor(record, first, line, true), outcome, m_baseline), zef, "replaced");
    m_tell(record, second, judge(inputFor(record, second, line + 1, true), outcome, m_baseline), zef, "repeated");
}

void MemberWalk::judgeBatch(const std::vector<const Record*>& batched, bool repeated)
{
    if (batched.size() < kSmallestBatch) {
        for (const Record* record : batched)
            repeated ? judgeRepeated(*record) : judgeAlone(*record);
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
    const std::string zef = batchOf(m_family, m_member, lines, false, &blocks, &at);
    std::vector<BatchBlock> unused;
    std::vector<int> none;
    const Outcome outcome = importProject(m_import, m_folder, zef);
    const Outcome base = importProject(m_import, m_folder, batchOf(m_family, m_member, lines, true, &unused, &none));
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
        const std::string file = projectOf(m_family, m_member, lines[b], &unusedLine);
        dumpIfAsked(record.number, zef, alone, base);
        if (repeated) {
            m_tell(record, firsts[b], judge(inputFor(record, firsts[b], line, true), alone, base), file, "replaced");
            m_tell(record, seconds[b], judge(inputFor(record, seconds[b], line + 1, true), alone, base), file,
                   "repeated");
            return;
        }
        const CaseInput input = inputFor(record, firsts[b], line);
        m_tell(record, firsts[b], judge(input, alone, base), file, "");
        judgeEdgesOf(record, input, alone);
    });
    if (split)
        return;
    // The records whose marks arrived somewhere are the likely ones to act: each alone, the
    // others once more together; when all or none arrived, each half of them.
    std::vector<const Record*> quiet;
    std::vector<const Record*> arrived;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        (std::any_of(blocks[b].tokens.begin(), blocks[b].tokens.end(),
                     [&outcome](const std::string& token) { return outcome.outputs.find(token) != std::string::npos; })
             ? arrived
             : quiet)
            .push_back(batched[b]);
    if (!quiet.empty() && !arrived.empty()) {
        for (const Record* record : arrived)
            repeated ? judgeRepeated(*record) : judgeAlone(*record);
        judgeBatch(quiet, repeated);
        return;
    }
    const auto half = batched.begin() + static_cast<long>(batched.size() / 2);
    judgeBatch(std::vector<const Record*>(batched.begin(), half), repeated);
    judgeBatch(std::vector<const Record*>(half, batched.end()), repeated);
}

bool MemberWalk::uniqueInFamily(const Record& record) const
{
    return std::count_if(m_family.records.begin(), m_family.records.end(),
                         [&record](const Record& other) { return other.number == record.number; }) == 1;
}

} // namespace matrix
