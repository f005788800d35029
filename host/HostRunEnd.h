#pragma once
// A run of q7host that cannot go on ends at once, but never without its word: when memory runs
// out again after the reserve was given back (HostMemory), when std::terminate is called, and on
// a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT). The temporary files and folders are
// removed as a second Ctrl-C removes them (ESafeFile::removeTemporaries, and the empty folders made
// for the targets), q7host says what became of the verb at work (nothing written, what it leaves
// as it was; or the result it had put in place) and prints its final line ("q7host: failed: VERB
// ran out of memory", "… ended by an internal fault (SIGSEGV)"), and the exit status is 1, with no
// core file.
//
// Those texts are made while memory is there, each time what they say changes (the verb at work,
// what it leaves as it was, the result it put in place), and kept in fixed buffers, so that the
// end needs no memory and may come in a signal handler.

#include <string>

class HostRunEnd {
public:
    // Installs the ends of std::terminate and of the fatal signals (on a stack of their own, so that
    // a stack that overflowed still gets its word).
    static void install();

    // Whether a log was asked for (the final line then says that none was written).
    static void setLogAsked(bool asked);
    // A verb begins its work; notRun: the verbs after it on the line ("" for none).
    static void beginVerb(const std::string& verb, const std::string& notRun);
    // What the verb at work leaves as it was when it stops before its result is in place
    // ("out/p.q7p and its libraries are as they were"; "" for nothing).
    static void setKept(const std::string& text);
    // The verb at work has put its result in place ("out/p.q7p and its folders"): from here on
    // an end says that it was written.
    static void setPlaced(const std::string& text);
    // Whether the verb at work has put its result in place; safe to ask in a signal handler.
    static bool isPlaced() noexcept;
    // The verb at work is putting its result in place (HostPlacing): an end then says that the
    // next run on its target puts it in place whole or takes it back (HostPlacement's journal).
    static void setPlacing(bool placing);
    // The verbs have run, the log and the final line follow; outcome: how they ended ("the verbs
    // succeeded and their results are written: VERB, …").
    static void afterVerbs(const std::string& outcome);
    // The final line was printed with this exit status: an end after it says nothing more and
    // ends with that status.
    static void finalLineSaid(int status);
    // Whether the final line was printed; safe to ask in a signal handler.
    static bool isFinalLineSaid() noexcept;
    // Ends the run at once as its final line said, with that exit status, saying nothing more (a
    // stop request that came after the final line). Safe in a signal handler. Never returns.
    [[noreturn]] static void endAsSaid() noexcept;

    // Ends the run at once after memory ran out with nothing left to give back. Never returns.
    [[noreturn]] static void outOfMemory() noexcept;
};
