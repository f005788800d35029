#include "HostMessages.h"

#include <corekit/EHostLog.h>

#include <cstdio>

const char* HostMessages::severityName(int severity)
{
    switch (severity) {
    case 1: return "message";
    case 2: return "warning";
    case 4: return "error";
    case 5: return "fatal error";
    default: return "note";
    }
}

HostMessages::HostMessages()
{
    EHostLog::setObserver([](const EHostLogEntry& entry) {
        switch (entry.kind) {
        case EHostLogEntry::Kind::Message:
            std::fprintf(stderr, "%s: %s\n", severityName(entry.severity), entry.text.toUtf8().c_str());
            break;
        case EHostLogEntry::Kind::Assert:
            std::fprintf(stderr, "internal check: %s (%s, line %d)\n", entry.text.toUtf8().c_str(),
                         entry.source.toUtf8().c_str(), entry.line);
            break;
        case EHostLogEntry::Kind::Decision:
            std::fprintf(stderr, "question: %s\n", entry.text.toUtf8().c_str());
            break;
        default:
            break; // progress, actions and traces go to the log file only
        }
    });
}

HostMessages::~HostMessages()
{
    EHostLog::setObserver(nullptr);
}
