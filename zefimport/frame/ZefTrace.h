#pragma once
// Assertion and debug traces of the module, written through the host's trace class.
//
// An assertion trace reports an internal check that does not hold: the text
// "VEMASSERT (" + condition as written in the source + ") failed" with source name and line.
// Work goes on after it; one that fails again is summed up as zefCheckTrace says. Debug traces
// are written only while the module trace switch "ZefImport" is on; while it is off nothing is
// built.
//
// The line of a trace is part of what the user reads, so every site names its own as a fixed
// number (never __LINE__): moving code changes no trace. A new site takes the line it is
// written on, and keeps it.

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

// Checks a condition; when it does not hold, writes its assertion trace with the source name
// and the fixed line number. Answers the condition.
#define ZEF_ASSERT(condition, source, line)                                                                            \
    ((condition) ? true : (zefAssertTrace(L## #condition, (source), (line)), false))
