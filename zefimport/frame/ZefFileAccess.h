#pragma once

#include "frame/ZefMessageId.h"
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

    // What an end-of-file mark (Ctrl-Z, byte 0x1A, which old DOS programs wrote after the last
    // line of a text file) in a line just read means.
    enum class EndMark { None, EndsFile, BeforeData };
    // Ends a line the open text file just gave (line number `line` of the file shown as
    // fileName): takes its line end and its end-of-file marks out of it and tells what they say.
    // None: the line holds no mark. EndsFile: only line ends and further marks follow the first
    // mark to the end of the file; the line is cut at the mark, and the file ends there (the mark
    // is no data). BeforeData: other bytes follow it; the marks are taken out of the line, the
    // data after them is read on, and the user is told where the mark stands. A CR before marks
    // that end the line's text is its line end, as a CR before an LF is ("last\r" then Ctrl-Z
    // reads "last", a whole last line). A line that is left with text but had no line end, after
    // lines that had one, is told as cut short. A CR alone at the very end of the file (cut
    // between the CR and the LF of its last line) ends its line too: a CR is never the last
    // character of a line's text. fileName is the name the texts of a line show (the bare name,
    // without its extension). The file stands where it stood.
    static EndMark endLine(EFile& file, EString& line, const EString& fileName, long long lineNumber);
    // Ends a text of a file that holds texts among other data (a catalogue), telling nothing: its
    // line end as endLine takes it (a CR alone at the very end of the file included), and
    // end-of-file marks that only line ends and marks follow to the end of the file, with a CR
    // before them. Any other byte stays in the text.
    static void endText(EFile& file, EString& line);

    // The reasons of a read error in the middle of a file: at a line of a text file, at a byte
    // of a catalogue.
    static EString readErrorAtLine(long long line);
    static EString readErrorAtByte(long long position);

    // Tells, as an error, that the file cannot be read and why: message 1033 ("The file %1
    // cannot be read: %2."), or the reader's own text of the two. Told also while the message
    // channels are silent.
    static void reportUnreadable(const EString& fileName, const EString& reason,
                                 ZefToldText<2, ZefTold::FileError> text = ZefMessageId::FileUnreadable);
    // Tells, as an error, that the file is there but holds nothing of its kind (message 1034).
    static void reportNothingOfItsKind(const EString& fileName);

    // The reasons of a file that changed while it was read: its size, or what a later pass read
    // of it (what was read is no whole file); its modification time alone, its size the same, and
    // with sameLinesRead the lines of every pass that read it to its end the same too (something
    // wrote to it, so what was read may not be whole).
    static EString sizeChanged(unsigned long long before, unsigned long long now);
    static EString contentsChanged();
    static EString timeChanged(bool sameLinesRead);
    // Tells, as an error, that the file changed between the start of its first pass and the end
    // of its last, and how (message 1100): what was read of it is no whole file. Told also while
    // the message channels are silent.
    static void reportChanged(const EString& fileName, const EString& reason);
    // Tells, as an error, that something wrote to the file while it was read, though nothing that
    // was read shows a change (its modification time changed, reason timeChanged), so that what
    // was read may not be whole (message 1106). Told also while the message channels are silent.
    static void reportWrittenMeanwhile(const EString& fileName, const EString& reason);
    // Tells, as a message (severity 1, so that a project import answers false and an earlier
    // project stays), that the last line of a text file has no line end while the lines before it
    // have one, so that the file may be cut short (message 1104), or that an end-of-file mark
    // stands before more data (message 1105). fileName is the name the texts of a line show (the
    // bare name, without its extension), line the file's line. Silent in an analyse pass.
    static void reportCutLine(const EString& fileName, long long line);
    static void reportEndMarkBeforeData(const EString& fileName, long long line);

private:
    // Whether only end-of-file marks and CRs follow the mark at `at` in the line.
    static bool marksEndText(const EString& line, size_t at);
    // Cuts the line at the mark at `at`, and a CR before it.
    static void cutAtMark(EString& line, size_t at);
    static EndMark takeEndMark(EFile& file, EString& line);
    static bool lineEnded(const EFile& file, EString& line);
};
