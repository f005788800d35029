#include "HostMessages.h"

#include "HostMessageText.h"

#include <corekit/EHostLog.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One message as it was printed, and how many copies of it were left out since.
struct Printed {
    std::string line;
    std::string file;   // the file of a reader's message ("" for others)
    long copies = 0;    // copies after the first, in all
    long reported = 0;  // of those, already said by a "more like" line
    long firstLine = 0; // the lines of the copies not yet said (reader messages)
    long lastLine = 0;
    // A value of a kind (a value read and not converted): the readers and pages of the copies not
    // yet said.
    bool ofKind = false;
    std::set<std::wstring> owners;
    std::set<std::wstring> pages;
};

// A message of one of many values of a kind gives, in its second module text, "of kind", the
// kind, the reader the value belongs to and its page, separated by TABs.
bool splitKind(const EString& module2, std::wstring& kind, std::wstring& owner, std::wstring& page)
{
    const std::wstring text = module2;
    const std::wstring mark = L"of kind\t";
    if (text.compare(0, mark.size(), mark) != 0)
        return false;
    const std::size_t kindEnd = text.find(L'\t', mark.size());
    const std::size_t ownerEnd = kindEnd == std::wstring::npos ? kindEnd : text.find(L'\t', kindEnd + 1);
    if (ownerEnd == std::wstring::npos)
        return false;
    kind = text.substr(mark.size(), kindEnd - mark.size());
    owner = text.substr(kindEnd + 1, ownerEnd - kindEnd - 1);
    page = text.substr(ownerEnd + 1);
    return true;
}

// A count as the summaries write it: "9,412".
std::string grouped(long number)
{
    std::string digits = std::to_string(number);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0 && digits[static_cast<std::size_t>(i) - 1] != '-'; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

std::string counted(long number, const char* one, const char* many)
{
    return grouped(number) + " " + (number == 1 ? one : many);
}

// A reader's message starts with where it was read: "NAME line N: TEXT". Copies that differ
// only in the line count as the same message.
bool splitPosition(const std::wstring& text, std::wstring& file, long& line, std::wstring& rest)
{
    const std::size_t at = text.find(L" line ");
    if (at == 0 || at == std::wstring::npos)
        return false;
    std::size_t i = at + 6;
    const std::size_t digits = i;
    long number = 0;
    while (i < text.size() && text[i] >= L'0' && text[i] <= L'9')
        number = number * 10 + (text[i++] - L'0');
    if (i == digits || i + 1 >= text.size() || text[i] != L':' || text[i + 1] != L' ')
        return false;
    file = text.substr(0, at);
    line = number;
    rest = text.substr(i + 2);
    return true;
}

struct State {
    std::size_t verbStart = 0; // index of the verb's first entry in the host log
    // kind, severity, file, text without the line -> printed
    std::map<std::tuple<int, int, std::wstring, std::wstring>, std::size_t> index;
    std::vector<Printed> printed; // in the order first printed
    std::size_t lastPrinted = static_cast<std::size_t>(-1);
};

State& state()
{
    static State s_state;
    return s_state;
}

// The line q7host prints for an entry, "" for the kinds that go to the log file only.
std::string lineOf(const EHostLogEntry& entry)
{
    switch (entry.kind) {
    case EHostLogEntry::Kind::Message:
        return std::string(HostMessages::severityName(entry.severity)) + ": " +
               HostMessageText::withLocalPaths(entry.text);
    case EHostLogEntry::Kind::Assert:
        // The module checks its own state as it goes; a failed check is its trace, not a fault
        // of the input.
        return "internal check (the converter's own consistency trace, not a fault of the input): " +
               HostMessageText::withLocalPaths(entry.text) + " (" + entry.source.toUtf8() + ", line " +
               std::to_string(entry.line) + ")";
    case EHostLogEntry::Kind::Decision:
        return "question: " + HostMessageText::withLocalPaths(entry.text);
    default:
        return std::string(); // progress, actions and traces go to the log file only
    }
}

void show(const EHostLogEntry& entry)
{
    if (entry.kind != EHostLogEntry::Kind::Message && entry.kind != EHostLogEntry::Kind::Assert &&
        entry.kind != EHostLogEntry::Kind::Decision)
        return;
    State& s = state();
    std::wstring file, rest = entry.text;
    long line = 0;
    const bool positioned = splitPosition(entry.text, file, line, rest);
    // The values of one kind are one message, whatever their value, reader and place.
    std::wstring kind, owner, page;
    const bool ofKind = entry.kind == EHostLogEntry::Kind::Message && splitKind(entry.module2, kind, owner, page);
    if (ofKind) {
        file = L"of kind";
        rest = kind;
    }
    const auto key = std::make_tuple(static_cast<int>(entry.kind), entry.severity, file, rest);
    const auto found = s.index.find(key);
    if (found != s.index.end()) {
        Printed& printed = s.printed[found->second];
        if (positioned) {
            if (printed.copies == printed.reported || line < printed.firstLine)
                printed.firstLine = line;
            if (printed.copies == printed.reported || line > printed.lastLine)
                printed.lastLine = line;
        }
        if (ofKind) {
            if (!owner.empty())
                printed.owners.insert(owner);
            if (!page.empty())
                printed.pages.insert(page);
        }
        ++printed.copies;
        return;
    }
    Printed printed;
    printed.line = lineOf(entry);
    printed.ofKind = ofKind;
    if (positioned && !ofKind)
        printed.file = EString(file).toUtf8();
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", printed.line.c_str());
    s.index.emplace(key, s.printed.size());
    s.lastPrinted = s.printed.size();
    s.printed.push_back(std::move(printed));
}

// Where the copies of a value of a kind were read: "on 811 components of 64 pages, lines 186 to
// 9,412"; empty when nothing is known.
std::string whereOfKind(const Printed& printed)
{
    std::vector<std::string> parts;
    if (!printed.owners.empty()) {
        std::string on = "on " + counted(static_cast<long>(printed.owners.size()), "component", "components");
        if (!printed.pages.empty())
            on += " of " + counted(static_cast<long>(printed.pages.size()), "page", "pages");
        parts.push_back(on);
    } else if (!printed.pages.empty()) {
        parts.push_back("on " + counted(static_cast<long>(printed.pages.size()), "page", "pages"));
    }
    if (printed.firstLine > 0)
        parts.push_back(printed.firstLine == printed.lastLine
                            ? "line " + grouped(printed.firstLine)
                            : "lines " + grouped(printed.firstLine) + " to " + grouped(printed.lastLine));
    std::string where;
    for (const std::string& part : parts)
        where += (where.empty() ? "" : ", ") + part;
    return where;
}

} // namespace

const char* HostMessages::severityName(int severity)
{
    switch (severity) {
    case 1:
        return "message";
    case 2:
        return "warning";
    case 4:
        return "error";
    case 5:
        return "fatal error";
    default:
        return "note";
    }
}

HostMessages::HostMessages()
{
    beginVerb();
    EHostLog::setObserver(show);
}

HostMessages::~HostMessages()
{
    operationEnded();
    EHostLog::setObserver(nullptr);
}

void HostMessages::beginVerb()
{
    operationEnded();
    State& s = state();
    s.verbStart = EHostLog::size();
    s.index.clear();
    s.printed.clear();
    s.lastPrinted = static_cast<std::size_t>(-1);
}

void HostMessages::operationEnded()
{
    State& s = state();
    // The message printed last first: its line follows it directly. The others name what they
    // count.
    std::vector<std::size_t> order;
    if (s.lastPrinted < s.printed.size())
        order.push_back(s.lastPrinted);
    for (std::size_t i = 0; i < s.printed.size(); ++i)
        if (i != s.lastPrinted)
            order.push_back(i);
    bool first = true;
    for (std::size_t i : order) {
        Printed& printed = s.printed[i];
        const long more = printed.copies - printed.reported;
        if (more <= 0)
            continue;
        // Where the copies of a reader's message were read.
        std::string where;
        if (printed.ofKind) {
            const std::string of = whereOfKind(printed);
            // "… and 811 more like it on 811 components of 64 pages, lines 186 to 9,412"
            if (!of.empty())
                where = (first && i == s.lastPrinted && of.compare(0, 3, "on ") == 0 ? " " : ", ") + of;
        } else if (!printed.file.empty())
            where = printed.firstLine == printed.lastLine
                        ? ", in line " + std::to_string(printed.firstLine) + " of " + printed.file
                        : ", in lines " + std::to_string(printed.firstLine) + " to " +
                              std::to_string(printed.lastLine) + " of " + printed.file;
        std::fflush(stdout);
        if (first && i == s.lastPrinted)
            std::fprintf(stderr, "… and %ld more like it%s\n", more, where.c_str());
        else
            std::fprintf(stderr, "… and %ld more like%s: %s\n", more, where.c_str(), printed.line.c_str());
        printed.reported = printed.copies;
        printed.owners.clear();
        printed.pages.clear();
        first = false;
    }
    // A copy that comes after these lines is said by a line of its own.
    s.lastPrinted = static_cast<std::size_t>(-1);
}

HostMessages::Counts HostMessages::countsOfVerb()
{
    Counts counts;
    const std::vector<EHostLogEntry>& entries = EHostLog::entries();
    for (std::size_t i = state().verbStart; i < entries.size(); ++i) {
        const EHostLogEntry& entry = entries[i];
        switch (entry.kind) {
        case EHostLogEntry::Kind::Message:
            ++counts.allMessages;
            switch (entry.severity) {
            case 1:
                ++counts.messages;
                break;
            case 2:
                ++counts.warnings;
                break;
            case 4:
                ++counts.errors;
                break;
            case 5:
                ++counts.fatalErrors;
                break;
            default:
                break;
            }
            break;
        case EHostLogEntry::Kind::Decision:
            ++counts.questions;
            break;
        case EHostLogEntry::Kind::Assert:
            ++counts.internalChecks;
            break;
        default:
            break;
        }
    }
    return counts;
}
