#pragma once
// What a verb prints on standard output about its result (the file written, its summaries and
// lists): made before the result is put in place, and printed once it is there. While the output
// is held, print collects it; release prints what was collected, drop forgets it (the result was
// not put in place: nothing of it is shown). Memory that runs out while the output is made stops
// the verb before anything is written; once the result is in place, printing it takes no more
// memory than the buffer of standard output.

#include <cstdio>
#include <string>

class HostOutput {
public:
    // Prints on standard output, or adds to the held output while it is held; a byte of a name
    // that is no UTF-8 shows escaped ("\xE4").
    static void print(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // From here on print collects what it is given.
    static void hold();
    // Prints what was held, and ends holding.
    static void release();
    // Forgets what was held, and ends holding.
    static void drop();
};
