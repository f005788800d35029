#include "frame/ZefFileAccess.h"

#include "frame/ZefErrorManager.h"

#include <corekit/EBaseException.h>
#include <sysio/CFileException.h>
#include <sysio/EDir.h>
#include <sysio/EFile.h>

#include <cstring>

namespace {

const unsigned s_msgUnreadable = 1033;
const unsigned s_msgNothingOfItsKind = 1034;
const unsigned s_msgReadErrorAtLine = 1035;
const unsigned s_msgReadErrorAtByte = 1036;
// How much of a file's start is looked at for a NUL byte.
const std::size_t s_binaryProbe = 4096;

EString numbered(unsigned number, long long value)
{
    EString text = EString::loadResString(number, L"ZefImport");
    text.replaceSubstr(L"%1!s!", EString::number(value), true, false);
    return text;
}

} // namespace

bool ZefFileAccess::isThere(const EString& fileName) { return !fileName.empty() && EDir::existPath(fileName); }

ZefFileAccess::State ZefFileAccess::open(EFile& file, const EString& fileName, unsigned flags, unsigned mode,
                                         EString& reason)
{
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
    std::size_t got = 0;
    try {
        got = file.read(bytes, sizeof bytes);
    } catch (const CFileException&) {
        // The read error comes again where the reader reads, and is told there.
    }
    file.seek(0);
    return std::memchr(bytes, 0, got) != nullptr;
}

EString ZefFileAccess::readErrorAtLine(long long line) { return numbered(s_msgReadErrorAtLine, line); }

EString ZefFileAccess::readErrorAtByte(long long position) { return numbered(s_msgReadErrorAtByte, position); }

void ZefFileAccess::reportUnreadable(const EString& fileName, const EString& reason, unsigned number)
{
    ZefErrorManager::getInstance()->outputFileProblem(number, ZefErrorManager::SeverityError, fileName, reason);
}

void ZefFileAccess::reportNothingOfItsKind(const EString& fileName)
{
    ZefErrorManager::getInstance()->outputFileProblem(s_msgNothingOfItsKind, ZefErrorManager::SeverityError, fileName);
}
