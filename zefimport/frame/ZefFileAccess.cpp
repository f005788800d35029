/*
 * Opens the import's files, telling a missing one from one that cannot be read, and takes line
 * ends and 0x1A marks out of the lines its callers read. A reader opens first, may test the start
 * for binary data, and then passes its lines to endLine or its texts to endText. Both rest on the
 * same steps: drop a lone CR, find the first mark, look ahead for data behind it. Nothing is kept
 * between calls but the file's position, which the look-ahead puts back.
 */
#include "frame/ZefFileAccess.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <corekit/EBaseException.h>
#include <sysio/CFileException.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>

#include <algorithm>
#include <cstring>

namespace {

const wchar_t s_endMark = 0x1A; // Ctrl-Z
// How many bytes are looked at in one go behind an end-of-file mark.
const std::size_t s_markProbe = 4096;
// How much of a file's start is looked at for a NUL byte.
const std::size_t s_binaryProbe = 4096;

// Whether only line ends and end-of-file marks follow the file's position to its end; the file
// stands where it stood afterwards.
bool onlyLineEndsFollow(EFile& file)
{
    const long long at = file.getPosition();
    if (at < 0)
        return false;
    bool only = true;
    char bytes[s_markProbe];
    try {
        // The loop's step reads again before its test, so one more block may be fetched after a
        // data byte was found; the seek below undoes that too.
        for (std::size_t got = file.read(bytes, sizeof bytes); got > 0 && only; got = file.read(bytes, sizeof bytes))
            for (std::size_t i = 0; i < got && only; ++i)
                only = bytes[i] == '\r' || bytes[i] == '\n' || bytes[i] == static_cast<char>(s_endMark);
    } catch (const CFileException&) {
        // The read error comes again where the reader reads on, and is told there.
        only = false;
    }
    file.seek(at);
    return only;
}

} // namespace

bool ZefFileAccess::isThere(const EString& fileName) { return !fileName.empty() && EDir::existPath(fileName); }

ZefFileAccess::State ZefFileAccess::open(EFile& file, const EString& fileName, unsigned flags, unsigned mode,
                                         EString& reason)
{
    // Emptied first, so that Missing and Open leave no reason of an earlier call behind.
    reason.clear();
    if (!isThere(fileName))
        return State::Missing;
    try {
        if (file.open(fileName, flags, mode))
            return State::Open;
    } catch (const EBaseException& e) {
        reason = EFile::whyNotReadable(fileName);
        if (reason.isEmpty()) // it could be opened again at once: the failure's own text
            reason = e.getMessage();
        return State::Unreadable;
    }
    reason = EFile::whyNotReadable(fileName);
    return State::Unreadable;
}

bool ZefFileAccess::startsBinary(EFile& file)
{
    char bytes[s_binaryProbe];
    // Stays 0 when the read throws, so memchr below looks at no byte of the unfilled buffer and
    // the answer is false.
    std::size_t got = 0;
    try {
        got = file.read(bytes, sizeof bytes);
    } catch (const CFileException&) {
        // The read error comes again where the reader reads, and is told there.
    }
    file.seek(0);
    return std::memchr(bytes, 0, got) != nullptr;
}

bool ZefFileAccess::marksEndText(const EString& line, size_t at)
{
    // With at = 2, the characters a, b, mark, CR, mark give true, while a, b, mark, c fail at
    // index 3.
    for (size_t i = at; i < line.size(); ++i)
        if (line[i] != s_endMark && line[i] != L'\r')
            return false;
    return true;
}

void ZefFileAccess::cutAtMark(EString& line, size_t at)
{
    // The marks end the line's text; a CR before them is its line end, as a CR before an LF is.
    line.erase(at);
    // At most one CR goes: "last", CR, mark has its mark at 5, is cut to "last" and CR, and ends
    // as "last".
    if (!line.empty() && line.back() == L'\r')
        line.pop_back();
}

ZefFileAccess::EndMark ZefFileAccess::takeEndMark(EFile& file, EString& line)
{
    const size_t at = line.find(s_endMark);
    if (at == EString::npos)
        return EndMark::None;
    if (!marksEndText(line, at)) {
        // Data follow within the line itself, so no look-ahead is needed. Every mark goes and the
        // rest closes up: a, mark, b, mark becomes "ab".
        line.erase(std::remove(line.begin(), line.end(), s_endMark), line.end());
        return EndMark::BeforeData;
    }
    // The line alone cannot decide here; the bytes behind it tell a closing mark from one with
    // more data after it. The line is cut in both cases.
    const bool endsFile = onlyLineEndsFollow(file);
    cutAtMark(line, at);
    return endsFile ? EndMark::EndsFile : EndMark::BeforeData;
}

bool ZefFileAccess::lineEnded(const EFile& file, EString& line)
{
    if (file.hadLineEnd())
        return true;
    if (line.empty() || line.back() != L'\r')
        return false;
    line.pop_back();
    return true;
}

ZefFileAccess::EndMark ZefFileAccess::endLine(EFile& file, EString& line, const EString& fileName, long long lineNumber)
{
    bool ended = lineEnded(file, line);
    const EndMark mark = takeEndMark(file, line);
    // A mark that closes the file stands in for the line end, so such a last line is not told as
    // cut short.
    if (mark == EndMark::EndsFile)
        ended = true;
    else if (mark == EndMark::BeforeData)
        reportEndMarkBeforeData(fileName, lineNumber);
    if (!ended && lineNumber > 1 && !line.empty())
        reportCutLine(fileName, lineNumber);
    return mark;
}

void ZefFileAccess::endText(EFile& file, EString& line)
{
    lineEnded(file, line);
    const size_t at = line.find(s_endMark);
    // The tests on the text come first, so the file is read ahead only when marks end it; if data
    // follow, the marks stay in the text.
    if (at != EString::npos && marksEndText(line, at) && onlyLineEndsFollow(file))
        cutAtMark(line, at);
}

EString ZefFileAccess::readErrorAtLine(long long line)
{
    return ZefErrorManager::text(ZefMessageId::ReadErrorAtLine, EString::number(line));
}

EString ZefFileAccess::readErrorAtByte(long long position)
{
    return ZefErrorManager::text(ZefMessageId::ReadErrorAtByte, EString::number(position));
}

void ZefFileAccess::reportUnreadable(const EString& fileName, const EString& reason,
                                     ZefToldText<2, ZefTold::FileError> text)
{
    ZefMessages::tell(text, fileName, reason);
}

void ZefFileAccess::reportNothingOfItsKind(const EString& fileName)
{
    ZefMessages::tell(ZefMessageId::FileHoldsNothingOfItsKind, fileName);
}

EString ZefFileAccess::sizeChanged(unsigned long long before, unsigned long long now)
{
    return ZefErrorManager::text(ZefMessageId::ReasonSizeChanged, EString::number(static_cast<long long>(before)),
                                 EString::number(static_cast<long long>(now)));
}

EString ZefFileAccess::timeChanged(bool sameLinesRead)
{
    return ZefErrorManager::text(sameLinesRead ? ZefMessageId::ReasonTimeChangedSameLines
                                               : ZefMessageId::ReasonTimeChanged);
}

EString ZefFileAccess::contentsChanged() { return ZefErrorManager::text(ZefMessageId::ReasonContentsChanged); }

void ZefFileAccess::reportChanged(const EString& fileName, const EString& reason)
{
    ZefMessages::tell(ZefMessageId::FileChanged, fileName, reason);
}

void ZefFileAccess::reportWrittenMeanwhile(const EString& fileName, const EString& reason)
{
    ZefMessages::tell(ZefMessageId::FileWrittenMeanwhile, fileName, reason);
}

void ZefFileAccess::reportCutLine(const EString& fileName, long long line)
{
    ZefMessages::tell(ZefMessageId::LastLineWithoutLineEnd, fileName, EString::number(line));
}

void ZefFileAccess::reportEndMarkBeforeData(const EString& fileName, long long line)
{
    ZefMessages::tell(ZefMessageId::EndMarkBeforeData, fileName, EString::number(line));
}
