#include <sysio/EFileName.h>

#include <corekit/EHostLog.h>
#include <corekit/EResourceFailure.h>
#include <sysio/EFile.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
int lastSep(const EString& s)
{
    size_t a = s.find_last_of(L"\\/");
    return a == EString::npos ? -1 : static_cast<int>(a);
}
} // namespace

EString EFileName::getFileName(bool withExtension) const
{
    EString name = m_name.mid(lastSep(m_name) + 1);
    if (!withExtension) {
        int dot = name.findLast(L'.');
        if (dot >= 0)
            name = name.left(dot);
    }
    return name;
}

EString EFileName::getDir() const
{
    int sep = lastSep(m_name);
    if (sep < 0)
        return EString();
    EString dir = m_name.left(sep);
    if (dir.empty())
        return m_name.left(1); // the root itself
    return dir;
}

EString EFileName::getExtension(bool withDot) const
{
    EString name = getFileName(true);
    int dot = name.findLast(L'.');
    if (dot < 0)
        return EString();
    return name.mid(withDot ? dot : dot + 1);
}

void EFileName::setFileName(const EString& nameWithoutExtension)
{
    int sep = lastSep(m_name);
    EString head = m_name.left(sep + 1);
    m_name = head + nameWithoutExtension + getExtension(true);
}

void EFileName::setExtension(const EString& extension)
{
    int sep = lastSep(m_name);
    EString head = m_name.left(sep + 1);
    EString base = getFileName(false);
    EString ext = extension;
    if (!ext.empty() && ext[0] != L'.')
        ext.insert(ext.begin(), L'.');
    m_name = head + base + ext;
}

void EFileName::removeFirstChar()
{
    if (!m_name.empty())
        m_name.erase(0, 1);
}

bool EFileName::isRelative() const
{
    if (m_name.empty())
        return true;
    return !(ELocalPath::isDrivePath(m_name) || m_name[0] == L'\\' || m_name[0] == L'/' || m_name[0] == L'$');
}

std::string EFileName::getLocalPath() const { return ELocalPath::resolve(m_name); }

bool EFileName::existFile() const
{
    if (m_name.empty())
        return false;
    std::string local = getLocalPath();
    std::error_code ec;
    return !local.empty() && fs::is_regular_file(local, ec);
}

bool EFileName::findFile()
{
    // The name stays as the caller wrote it, whatever the case of the file found: the old
    // projects name their files without regard to case, and what is made from a file takes
    // the name that the project gives it.
    return existFile();
}

namespace {

// A copy that failed is told in the host log with its reason (a full disk, too many open files),
// naming the file that could not be read or written, as the host's file copy tells it: the
// caller's answer names no reason. Answers false.
bool copyFailed(const EString& file, const wchar_t* failed, const std::string& why)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Message;
    entry.severity = 2;
    entry.module = L"EFileName";
    entry.text = EString::formatted(L"The file %s cannot be %s: %s.", file, EString(failed), EString::fromUtf8(why));
    EHostLog::append(entry);
    return false;
}

// Reads the whole file open in fd into out; throws with the reason when a read fails.
void copyBytes(int fd, std::ostream& out, int& readError)
{
    std::vector<char> block(1 << 16);
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            readError = errno;
            throw std::runtime_error(std::strerror(errno));
        }
        if (got == 0)
            return;
        out.write(block.data(), got);
    }
}

// The reason of a failed write, without the path ESafeFile names (a temporary one).
std::string reasonOf(const std::string& why)
{
    const std::size_t colon = why.rfind(": ");
    return colon == std::string::npos ? why : why.substr(colon + 2);
}

} // namespace

bool EFileName::copyToFile(const EFileName& dest) const
{
    if (!existFile())
        return copyFailed(getFullName(), L"read", "it does not exist");
    const std::string from = getLocalPath();
    // Below a folder whose new files the host builds elsewhere, the copy goes there; the place it
    // takes must be a file's.
    const std::string to = ELocalPath::resolveForWriting(dest.getFullName());
    if (to.empty())
        return copyFailed(dest.getFullName(), L"written", "its drive does not exist");
    struct stat there {};
    const std::string place = dest.getLocalPath();
    if (::stat(place.c_str(), &there) == 0 && !S_ISREG(there.st_mode))
        return copyFailed(dest.getFullName(), L"written", S_ISDIR(there.st_mode) ? "it is a folder" : "it is no file");
    // A copy that cannot be written for any reason of the system is no whole result: the host
    // learns it with its error number (EResourceFailure::noteUnwritten), whatever the module makes
    // of it.
    const std::string written = "the file " + ELocalPath::placeOf(to) + " cannot be written";
    std::error_code ec;
    fs::path parent = fs::path(to).parent_path();
    if (!parent.empty() && !fs::create_directories(parent, ec) && ec) {
        EResourceFailure::noteUnwritten(ec.value(),
                                        "the folder " + ELocalPath::placeOf(parent.string()) + " cannot be made");
        return copyFailed(dest.getFullName(), L"written", std::strerror(ec.value()));
    }
    // The copy is written the one safe way: a copy that fails half-way leaves the earlier file.
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        const int failure = errno;
        EResourceFailure::note(failure, "the file " + from + " cannot be read");
        return copyFailed(getFullName(), L"read", std::strerror(failure));
    }
    struct stat source {};
    if (::fstat(in, &source) != 0) {
        const int failure = errno;
        ::close(in);
        EResourceFailure::note(failure, "the file " + from + " cannot be read");
        return copyFailed(getFullName(), L"read", std::strerror(failure));
    }
    ESafeFile::Pending pending;
    std::string why;
    int readError = 0;
    const bool prepared = ESafeFile::prepare(
        to, [in, &readError](std::ostream& out) { copyBytes(in, out, readError); }, pending, &why);
    ::close(in);
    if (!prepared && readError != 0) {
        EResourceFailure::note(readError, "the file " + from + " cannot be read");
        return copyFailed(getFullName(), L"read", std::strerror(readError));
    }
    if (!prepared) {
        EResourceFailure::noteUnwritten(pending.failure(), written);
        return copyFailed(dest.getFullName(), L"written", reasonOf(why));
    }
    // The complete copy takes the source's modification time before it takes its place, as the
    // host's file copy does: an earlier copy then never looks newer than the file it came from.
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = source.st_mtim;
    if (::utimensat(AT_FDCWD, pending.temporary().c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        const int failure = errno;
        EResourceFailure::noteUnwritten(failure, written);
        ESafeFile::discard(pending);
        return copyFailed(dest.getFullName(), L"written", std::strerror(failure));
    }
    if (!ESafeFile::commit(pending, &why)) {
        EResourceFailure::noteUnwritten(pending.failure(), written);
        return copyFailed(dest.getFullName(), L"written", reasonOf(why));
    }
    EFile::copyFixedModificationTime(getFullName(), dest.getFullName());
    return true;
}

bool EFileName::hasSameBytesAs(const EFileName& other) const
{
    if (!existFile() || !other.existFile())
        return false;
    errno = 0;
    std::ifstream a(getLocalPath(), std::ios::binary);
    if (!a) {
        EResourceFailure::note(errno, "the file " + getLocalPath() + " cannot be read");
        return false;
    }
    errno = 0;
    std::ifstream b(other.getLocalPath(), std::ios::binary);
    if (!b) {
        EResourceFailure::note(errno, "the file " + other.getLocalPath() + " cannot be read");
        return false;
    }
    std::vector<char> blockA(1 << 16), blockB(1 << 16);
    for (;;) {
        a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
        b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
        if (a.bad() || b.bad()) {
            EResourceFailure::note(errno,
                                   "the file " + (a.bad() ? getLocalPath() : other.getLocalPath()) + " cannot be read");
            return false;
        }
        if (a.gcount() != b.gcount())
            return false;
        if (std::memcmp(blockA.data(), blockB.data(), static_cast<size_t>(a.gcount())) != 0)
            return false;
        if (!a || !b) // the end of one of them: then of both, as they read alike
            return a.eof() && b.eof();
    }
}
