#pragma once
// The first read, copy or write of the work that failed for want of a resource of the machine: a
// free file handle (EMFILE, ENFILE), room on the disk (ENOSPC, EDQUOT, EFBIG) or memory (ENOMEM).
// The host's file operations note it where they fail, whatever their caller makes of the failure:
// to the module a bitmap that could not be copied is a warning, a catalogue that could not be
// read is an error, as if the file were damaged or not there. What the work made without that
// file is no whole result, and the failure is no fault of the files it read: the host asks after
// each piece of work (q7host then puts nothing in place and ends with exit status 1, the word of
// a database it could not write) and clears the record before the next.
//
// A copy that the work makes into its result (a bitmap copied into the project folder) and that
// cannot be written for whatever reason the system gives (an input/output error, no right to make
// its folder, no room for it) is noted the same way (noteUnwritten), with its own error number:
// the result would lack the file, which no message of the module makes a failure of the work.

#include <string>

class EResourceFailure {
public:
    // Whether the system's error number says that a resource of the machine ran short.
    static bool isShortage(int error) noexcept;
    // Notes the failure when error is such a number and none is noted yet; what says what failed
    // ("the file F cannot be read").
    static void note(int error, const std::string& what);
    // Notes a copy into the result that could not be written, for any error number but 0, when
    // none is noted yet.
    static void noteUnwritten(int error, const std::string& what);
    // Whether one was noted since the last clear.
    static bool happened() noexcept;
    // Its error number (0: none).
    static int error() noexcept;
    // "the file F cannot be read: Too many open files"; "" when none was noted.
    static std::string text();
    static void clear() noexcept;
};
