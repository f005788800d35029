#include "HostMessages.h"

#include "HostMessageText.h"

#include <corekit/EHostLog.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The index of the verb's first entry in the host log.
std::size_t s_verbStart = 0;

// The line q7host prints for an entry, "" for the kinds that go to the log file only.
std::string lineOf(const EHostLogEntry& entry)
{
    switch (entry.kind) {
    case EHostLogEntry::Kind::Message:
        return std::string(HostMessages::severityName(entry.severity)) + ": " + HostMessageText::shown(entry.text);
    case EHostLogEntry::Kind::Assert:
        // The module checks its own state as it goes; a failed check is its trace, not a fault
        // of the input.
        return "internal check (the converter's own consistency trace, not a fault of the input): " +
               HostMessageText::shown(entry.text) + " (" + entry.source.toUtf8() + ", line " +
               std::to_string(entry.line) + ")";
    case EHostLogEntry::Kind::Decision:
        // A question is laid out in lines of its own (the host shows it in a box): printed as it
        // is written.
        return "question: " + HostMessageText::withLocalPaths(entry.text);
    default:
        return std::string(); // progress, actions and traces go to the log file only
    }
}

void show(const EHostLogEntry& entry)
{
    const std::string line = lineOf(entry);
    if (line.empty())
        return;
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", line.c_str());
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

HostMessages::~HostMessages() { EHostLog::setObserver(nullptr); }

void HostMessages::beginVerb() { s_verbStart = EHostLog::size(); }

HostMessages::Counts HostMessages::countsOfVerb()
{
    Counts counts;
    const std::vector<EHostLogEntry>& entries = EHostLog::entries();
    for (std::size_t i = s_verbStart; i < entries.size(); ++i) {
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
