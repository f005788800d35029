#pragma once
// Assertion and debug traces of the module, written through the host's trace class.
//
// An assertion trace reports an internal check that does not hold: the text
// "VEMASSERT (" + condition as written in the source + ") failed" with source name and line.
// Work goes on after it; one that fails again is summed up as zefCheckTrace says. Debug traces
// are written only while the module trace switch "ZefImport" is on; while it is off nothing is
// built.
//
// The line of an assertion trace is part of what the user reads, so every check names its own as
// a fixed number: moving code changes no assertion trace. A new check takes the line it is
// written on, and keeps it. What the module traces or tells of its own (not a check) names the
// line the compiler counts, through ZEF_OWN_LINE, the one place that asks for it.

#include <corekit/EAssertAndTrace.h>
#include <corekit/EString.h>

// True while the module trace switch is on.
bool zefIsTraceOn();

// Writes the assertion trace of the condition text.
void zefAssertTrace(const EString& condition, const EString& source, int line);
// Writes the trace of a failed check that says what failed in a text of its own. A check that
// fails again in an operation is summed up (ZefMessageTally): the first is the host's trace of a
// failed check, a later one its debug trace under the same source and line, and one more trace of
// a failed check says how many more there were when the operation ends.
void zefCheckTrace(const EString& text, const EString& source, int line);

// Writes a formatted debug trace while the trace switch is on.
template <class... Args> void zefDebugTrace(const EString& source, int line, const wchar_t* format, const Args&... args)
{
    if (!zefIsTraceOn())
        return;
    EAssertAndTrace trace(L"ZefImport", source, line);
    trace.outputDbgFormString(EString::formatted(format, args...));
}

// The line the compiler counts, for what the module traces or tells of its own: the debug trace
// of a message told again, the summary of how many more there were, what an update of an
// article from before the import leaves as it was. It moves with the code; no assertion trace
// names it.
#define ZEF_OWN_LINE __LINE__

// Checks a condition; when it does not hold, writes its assertion trace with the source name
// and the fixed line number. Answers the condition.
#define ZEF_ASSERT(condition, source, line)                                                                            \
    ((condition) ? true : (zefAssertTrace(L## #condition, (source), (line)), false))
