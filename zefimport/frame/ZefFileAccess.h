#pragma once
// The files the readers of the module open: whether a file is there, why it cannot be read, and
// the one way every reader tells the user so. What a reader does with a file that is not there
// is its own affair (an optional one is only mentioned); a file that is there but cannot be read
// (a folder, a file the user may not read, a read error in the middle) or that holds nothing of
// its kind is an error (severity 4) naming the file and the reason: read as an empty file it
// would lose its contents without a word.

#include <corekit/EString.h>

class EFile;

class ZefFileAccess {
public:
    enum class State { Missing, Unreadable, Open };

    // Whether something of that name is there (a file, or a folder that cannot be read as one).
    static bool isThere(const EString& fileName);
    // Opens the file for reading with the reader's flags and mode: Open; Missing when nothing of
    // that name is there; Unreadable, with the reason ("it is a folder", "Permission denied"),
    // when something is there that cannot be opened.
    static State open(EFile& file, const EString& fileName, unsigned flags, unsigned mode, EString& reason);
    // Whether the first 4 KB of the open file hold a NUL byte: a binary file (an archive, random
    // bytes), whatever its first line looks like, is no text file of records. The file stands
    // at its start afterwards.
    static bool startsBinary(EFile& file);

    // The reasons of a read error in the middle of a file: at a line of a text file, at a byte
    // of a catalogue.
    static EString readErrorAtLine(long long line);
    static EString readErrorAtByte(long long position);

    // Tells, as an error, that the file cannot be read and why: message 1033 ("The file %1
    // cannot be read: %2."), or the reader's own text of the two. Told also while the message
    // channels are silent.
    static void reportUnreadable(const EString& fileName, const EString& reason, unsigned number = 1033);
    // Tells, as an error, that the file is there but holds nothing of its kind (message 1034).
    static void reportNothingOfItsKind(const EString& fileName);
};
