#pragma once
// The entries that mark one run in the log of --log, so that a log that a whole batch appended
// to reads run by run: where the run began (its time, its command line, the build of q7host and
// its process) and how it ended (its time, its exit status and its final line). Each is one
// entry of the host log of the kind "run", written as every entry is, one JSON object a line. The
// time stands in the log only, never in a database.

#include <string>

class HostRunLog {
public:
    // Adds the entry of the run's beginning to the host log ("text": "begins").
    static void begin(int argc, char** argv);
    // Adds the entry of the run's end to the host log ("text": "ends"), with the exit status and
    // the final line the run ends with when its log is written.
    static void end(int status, const std::string& finalLine);
    // The words of the command line as a shell takes them again: a word of letters, digits and
    // "_@%+=:,./-" as it is, any other in single quotes, and one that holds bytes that are no
    // UTF-8 or control characters in $'…' with those bytes as \xNN.
    static std::string commandLine(int argc, char** argv);
};
