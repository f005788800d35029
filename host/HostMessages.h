#pragma once
// Prints what the module hands to the host log on standard error while q7host runs: messages
// with their severity, questions (decision boxes) and failed internal checks, each as it comes,
// on a line of its own, with the paths in their texts as this machine has them (see
// HostMessageText). q7host folds nothing: the module sums up the messages of one kind itself (the
// first in full, the others in its trace, which only the host log keeps, and one message of how
// many more when its operation ends), and q7host prints what it reports.

class HostMessages {
public:
    HostMessages();
    ~HostMessages();

    HostMessages(const HostMessages&) = delete;
    HostMessages& operator=(const HostMessages&) = delete;

    // The word q7host prints for a message severity of the module.
    static const char* severityName(int severity);

    // A verb begins: its messages are counted afresh.
    static void beginVerb();

    // What the module reported since the verb began, by kind and severity: the entries of the host
    // log (a message the module summed up into its trace is none).
    struct Counts {
        int fatalErrors = 0;
        int errors = 0;
        int warnings = 0;
        int messages = 0;
        int questions = 0;
        int internalChecks = 0;
        int allMessages = 0; // the messages of every severity, those above and any other
    };
    static Counts countsOfVerb();
};
