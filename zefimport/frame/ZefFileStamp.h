#pragma once

#include <corekit/EString.h>

#include <cstddef>

class EFile;

// Whether a file stayed the same while a reader read it, over all its passes. The first pass
// that opens the file stamps it (its size and modification time); each pass keeps a hash of the
// lines it read, and the first pass that reads the file to its end keeps its hash for the later
// ones. A file whose size, lines read or time changed is told once, naming the file: no whole
// file when its size or the lines read changed, one that may not be whole when its time alone
// changed. The reader asks before and after every pass, and reads no pass of a changed file.
class ZefFileStamp {
public:
    // Stamps the open file, the first time only (a later pass keeps the first pass's stamp).
    void stamp(const EFile& file);
    // A pass starts at the file's start: nothing read yet, the end not met.
    void startPass();
    // A line the pass read, and whether it had its line end.
    void noteLine(const EString& line, bool ended);
    // Reading met the end of the file (also an end-of-file mark).
    void noteEnd() { m_bEndMet = true; }
    // Reading went back before the end: what follows is read again.
    void noteBackBeforeEnd() { m_bEndMet = false; }

    // Whether the open file is still the file stamped and a pass that read it to its end read what
    // the first such pass read; false after telling the user (once) how the file changed.
    // fileName is the name the messages give.
    bool checkUnchanged(const EFile& file, const EString& fileName);

private:
    // At the end of a pass that read the file to its end: keeps what the first such pass read, and
    // compares what a later one read with it.
    void compareLinesRead();

    // Whether the pass met the end of the file, and what it read so far, as one hash of its lines.
    bool m_bEndMet = false;
    std::size_t m_nPassContents = 0;
    // The file as the first pass opened it (size, modification time in nanoseconds) and what the
    // first pass that read it to its end read.
    bool m_bStamped = false;
    unsigned long long m_nStampSize = 0;
    long long m_nStampTime = 0;
    bool m_bContentsKnown = false;
    std::size_t m_nContents = 0;
    // Whether a later pass read the file to its end and its lines were compared with the first's,
    // whether they differed, and whether the change was told.
    bool m_bLinesCompared = false;
    bool m_bLinesDiffer = false;
    bool m_bChangeTold = false;
};
