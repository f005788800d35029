#pragma once
// Prints what the module hands to the host log on standard error while q7host runs: messages
// with their severity, questions (decision boxes) and failed internal checks, with the paths in
// their texts as this machine has them (see HostMessageText).
//
// A message that comes again within one verb (the same kind, severity and text; a reader's
// message "NAME line N: TEXT" also when only the line differs) is printed once, however many
// others come between: the copies are counted, and when the operation that made them has ended
// one line says how many more there were and, for a reader's message, in which lines ("… and 299
// more like it, in lines 12 to 610 of P"). The host log (--log) keeps every copy, and the
// messages: line of a verb counts every copy.

class HostMessages {
public:
    HostMessages();
    ~HostMessages();

    HostMessages(const HostMessages&) = delete;
    HostMessages& operator=(const HostMessages&) = delete;

    // The word q7host prints for a message severity of the module.
    static const char* severityName(int severity);

    // A verb begins: its messages are counted and collapsed afresh.
    static void beginVerb();
    // An operation of the module has returned: says how many copies of each message it printed
    // once were left out.
    static void operationEnded();

    // What the module reported since the verb began, by kind and severity.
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
