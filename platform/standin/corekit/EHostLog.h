#pragma once
// The host log: one process-wide record of what the module handed to the host that is not
// data: messages, displayed exceptions, assertion and debug traces, executed actions and
// commands, progress parts, decision boxes and the summaries of operations (EImportSummary), and
// the beginning and end of a run of q7host (Run, with its time; no other entry holds a time).
// Tests read it; q7host prints it and writes it as JSON lines (one object per entry, keys
// sorted).

#include <corekit/EString.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct EHostLogEntry {
    enum class Kind { Message, Shown, Assert, Debug, Action, Command, Progress, Decision, Summary, Run };

    Kind kind = Kind::Message;
    EString text;                                    // message text, trace text, action or command name, progress title
    int severity = 0;                                // messages and shown exceptions
    EString module;                                  // first module text of an exception or trace
    EString module2;                                 // second module text of an exception
    EString source;                                  // source name
    int line = 0;                                    // source line
    long ref = -1;                                   // shown exception: index of its message entry, -1 when it had none
    std::vector<std::pair<EString, EString>> params; // further named values, in given order
};

class EHostLog {
public:
    using Observer = std::function<void(const EHostLogEntry&)>;

    // Appends an entry and answers its index; an entry of a kind the log does not keep (see
    // setKept) is neither kept nor shown to the observer, and answers -1.
    static long append(EHostLogEntry entry);
    // Whether entries of a kind are kept (all are, until told otherwise). A host that neither
    // reads nor writes out the entries of a kind can leave them out; recorders of many entries
    // ask kept() before they build one.
    static void setKept(EHostLogEntry::Kind kind, bool kept);
    static bool kept(EHostLogEntry::Kind kind);
    static const std::vector<EHostLogEntry>& entries();
    static std::vector<EHostLogEntry> entriesOf(EHostLogEntry::Kind kind);
    // Texts of the entries of one kind, in order.
    static std::vector<EString> textsOf(EHostLogEntry::Kind kind);
    static size_t size();
    static void clear();

    // Called for every appended entry (q7host prints messages as they come); empty = none.
    static void setObserver(Observer observer);

    static const char* kindName(EHostLogEntry::Kind kind);
    // One entry as a JSON object text (keys sorted) and the whole log as JSON lines.
    static std::string toJson(const EHostLogEntry& entry);
    static std::string toJsonLines();
    // Writes the JSON lines to path (the one safe way of ESafeFile); false with the reason in
    // error when the file cannot be written.
    static bool writeJsonLines(const std::string& path, std::string* error = nullptr);
    // Whether a text is a log written by writeJsonLines or appendJsonLines: lines that each end
    // with a line feed and are each one JSON object with the kind of an entry and its text. An
    // empty text is a log without entries.
    static bool isJsonLinesLog(const std::string& text);
    // Adds the JSON lines to the log at path: a file that exists must be such a log, whose lines
    // stay as they are before the new ones; a missing file is made. The whole is written the one
    // safe way, so the earlier file stays as it was when it cannot be written. False with the
    // reason in error (for a file that is not such a log: that it is left as it is).
    static bool appendJsonLines(const std::string& path, std::string* error = nullptr);

    // Shorthand for tests and the stand-in's own recorders.
    static long addTrace(EHostLogEntry::Kind kind, const EString& text, const EString& module = EString(),
                         const EString& source = EString(), int line = 0,
                         std::vector<std::pair<EString, EString>> params = {});
};
