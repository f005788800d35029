#pragma once
// ZefMessageTally: the messages of one kind that an operation tells many times (a value read and
// not converted on every component, the same note on every terminal, a reader's text at many
// lines, an internal check that fails again), summed up inside the module. The first of a kind is
// told in full, with its place, through the host's ordinary message call (or its trace of a
// failed check); every later one goes to the host's trace (its debug trace, which the host log
// keeps), so that the log holds each; and when the operation ends, one message per kind that came
// more than once says how many more there were, on how many components and pages and in which
// lines, and repeats the first in full, so that it stands on its own.
//
// A message told again word for word at the same line of the same old file names the same value
// again (a file that an operation reads twice, once for each document type a form serves): it is
// told once, and not counted again.
//
// A kind is compared, never parsed: the number of the text (ZefMessages makes it from the same name
// as the text, and the severity from how that text is told), the record and what its value is, the
// kind of reader, and for a note the values that make it the same note. Every import operation
// sums up between begin and end (ZefProcessState::Scope); a message outside an operation is told
// in full whatever came before it.

#include "frame/ZefSeverity.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>

#include <tuple>
#include <vector>

class ZefPlace;

class ZefMessageTally {
public:
    // What makes two messages one kind.
    struct Kind {
        unsigned uText = 0;            // the number of the text that says it (0: an internal check)
        int iRecord = 0;               // the record whose value it names (0: none)
        int iWhat = -1;                // what the value is (ZefNotConverted::What; -1: none)
        EString sReaderKind;           // the kind of reader in words, for a record the reader does not take
        std::vector<EString> sameNote; // the values that make a note the same note
        ZefSeverity severity = ZefSeverity::Message;

        bool operator<(const Kind& other) const
        {
            return std::tie(uText, iRecord, iWhat, sReaderKind, sameNote, severity) <
                   std::tie(other.uText, other.iRecord, other.iWhat, other.sReaderKind, other.sameNote, other.severity);
        }
    };

    // Where one message of a kind stood, each part only when it is known: the old file and line it
    // names, the component it belongs to (its own place, "DEMO line 84") and its page.
    struct Where {
        EString sFile;
        int iLine = 0;
        EString sComponent;
        EString sPage;

        // At a line of an old file.
        static Where atLine(const EString& file, int line);
        // Of a component: its record's file and line, the component by them and its page.
        static Where ofComponent(const ZefPlace& place);
    };

    // How the host receives a message told in full: the second module text of its exception
    // object (the module name or empty) and the source and line it names.
    struct Sender {
        const wchar_t* module2;
        const wchar_t* source;
        int line;
    };

    // An operation begins: nothing is counted, and from here on messages of a kind are summed up.
    static void begin();
    // The operation ends: one message per kind told more than once since begin, in the order the
    // kinds were first told; then nothing is counted and nothing is summed up.
    static void end();

    // Tells a failed internal check of its text, source and line: the first through the host's
    // trace of failed checks, a later one to its debug trace under the same source and line.
    static void tellCheck(const EString& text, const EString& source, int line);

private:
    friend class ZefMessages;
    // Tells a message of its kind: the first of the kind in full through the sender (setting no
    // severity flag), a later one to the host's trace, counted where it stood. Only ZefMessages
    // tells, which makes the kind and the text from one name of a text.
    static void tell(const Kind& kind, const EString& text, const Where& where, const Sender& sender);
};
