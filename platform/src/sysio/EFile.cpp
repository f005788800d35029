/*
 * Reads files through a block buffer of its own and answers their status. read, readLine and seek
 * share three positions: m_filePos is where the stream stands, behind the block read ahead, and
 * the caller's own place lies m_bufferEnd - m_bufferPos before it. Modification times can be fixed
 * for a path in a map of the whole process, and the status calls by path put them over the time on
 * the disk. The two injected failures also hold for the whole process and switch themselves off
 * when they strike.
 */
#include <sysio/EFile.h>

#include <sysio/CFileException.h>
#include <sysio/ECodePage.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <corekit/EBaseException.h>
#include <corekit/EResourceFailure.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The number of readLine calls that still succeed before one fails; negative means none will. With
// 2, two calls pass and the third throws.
int g_readFailAfter = -1;
bool g_closeFails = false;

// Fixed times by the key() of the local path. They change what getStatus reports, not the file.
std::map<std::string, ETime>& modificationTimes()
{
    static std::map<std::string, ETime> m;
    return m;
}

// Brings different spellings of a path, such as one with "..", to one key. The weak form also
// works for a file that does not exist yet; if it fails, the path serves as it is.
std::string key(const std::string& local)
{
    std::error_code ec;
    fs::path p = fs::weakly_canonical(local, ec);
    return ec ? local : p.string();
}

// The result is in UTC. tm counts years from 1900 and months from 0, so 0 gives 1970, month 1, day
// 1, 00:00:00.
ETime fromEpoch(std::time_t t)
{
    std::tm tm{};
    gmtime_r(&t, &tm);
    return ETime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

void fillStatus(const struct stat& st, const EString& name, EFileStatus& status)
{
    status.m_ctime = fromEpoch(st.st_ctime);
    status.m_atime = fromEpoch(st.st_atime);
    status.m_mtime = fromEpoch(st.st_mtime);
    // Seconds and fraction in one number, to tell apart two changes within the same second: 2 s
    // and 5 ns give 2000000005.
    status.m_mtimeNanoseconds = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    status.m_size = static_cast<unsigned long long>(st.st_size);
    status.m_szFullName = name;
}

bool statusOf(const std::string& local, const EString& name, EFileStatus& status)
{
    // Cleared first, so that a failure leaves no values of an earlier file behind.
    status = EFileStatus();
    struct stat st {};
    if (local.empty() || ::stat(local.c_str(), &st) != 0)
        return false;
    fillStatus(st, name, status);
    // A fixed time replaces m_mtime alone; m_mtimeNanoseconds stays that of the disk, so the two
    // may differ.
    auto it = modificationTimes().find(key(local));
    if (it != modificationTimes().end())
        status.m_mtime = it->second;
    return true;
}

// Test facility (EFile.h): the entry of the file's name in the folder Q7_TEST_CHANGED_MEANWHILE
// is written over the file in place, gives it its modification time, and is removed.
void changeMeanwhileForTests(const std::string& local)
{
    const char* folder = std::getenv("Q7_TEST_CHANGED_MEANWHILE");
    if (!folder || !*folder || local.empty())
        return;
    const std::string entry = std::string(folder) + "/" + fs::path(local).filename().string();
    struct stat info {};
    if (::stat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    {
        // The inner block closes both streams before the times are set; writing out the rest
        // afterwards would change the modification time again.
        std::ifstream in(entry, std::ios::binary);
        std::ofstream out(local, std::ios::binary | std::ios::trunc);
        out << in.rdbuf();
    }
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    ::utimensat(AT_FDCWD, local.c_str(), times, 0);
    ::unlink(entry.c_str());
}

// Why the local file cannot be opened for reading, or "" when it was opened into `file`; `error`
// is the system's error number of the failure (ENOENT when there is none).
EString openForReading(const std::string& local, std::FILE*& file, int& error)
{
    file = nullptr;
    // Holds until a more exact reason is known, so a missing drive or something that is no plain
    // file is reported with this number too.
    error = ENOENT;
    if (local.empty())
        return L"its drive does not exist";
    std::error_code ec;
    const fs::file_status status = fs::status(local, ec);
    // ENOENT is let through: a file that is simply missing reaches the end of the function and
    // gets the system's text there.
    if (ec && ec.value() != ENOENT) { // a folder on the way the user may not enter, say
        error = ec.value();
        EResourceFailure::note(error, "the file " + local + " cannot be read");
        return EString::fromUtf8(std::strerror(error));
    }
    if (fs::is_directory(status)) {
        error = EISDIR;
        return L"it is a folder";
    }
    // Anything else that is there but no plain file (a named pipe would make the read wait).
    if (fs::exists(status) && !fs::is_regular_file(status))
        return L"it is not a file";
    if (fs::is_regular_file(status)) {
        // fopen need not set errno on failure. Cleared here, an old value cannot pass for the
        // reason, and ENOENT stays.
        errno = 0;
        file = std::fopen(local.c_str(), "rb");
        if (file)
            return EString();
        if (errno != 0)
            error = errno;
    }
    // No free file handle, no memory: no fault of the file, but the work goes on without it.
    EResourceFailure::note(error, "the file " + local + " cannot be read");
    return EString::fromUtf8(std::strerror(error));
}

} // namespace

EFile::~EFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool EFile::open(const EString& name, unsigned flags, unsigned)
{
    // An object may be opened again: the earlier stream is closed and all positions are reset
    // before the new name is tried.
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    dropBuffer();
    m_filePos = 0;
    m_lineEnded = false;
    m_name = name;
    m_flags = flags;
    m_localPath = ELocalPath::resolve(name);
    int error = 0;
    // A failure throws and does not answer false. m_file is null afterwards, so read gives 0 and
    // readLine false on this object.
    const EString why = openForReading(m_localPath, m_file, error);
    if (!m_file)
        throw EBaseException(L"sysio", EString(), EString::formatted(L"The file %s cannot be opened: %s.", name, why),
                             4, L"EFile", __LINE__, error);
    // The blocks of this class are the only buffer: the stream reads straight into them.
    std::setvbuf(m_file, nullptr, _IONBF, 0);
    // No result of the work may be written over a file it read.
    ESafeFile::noteRead(m_localPath);
    return true;
}

// Makes the same checks as open, with the file open just for a moment, but does not throw and does
// not report the file to ESafeFile as read. An empty answer means that it could be opened.
EString EFile::whyNotReadable(const EString& name)
{
    std::FILE* file = nullptr;
    int error = 0;
    const EString why = openForReading(ELocalPath::resolve(name), file, error);
    if (file)
        std::fclose(file);
    return why;
}

void EFile::close()
{
    if (!m_file)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    dropBuffer();
    m_filePos = 0;
    // Comes after the stream is closed and the positions are reset, so the object is closed even
    // when this throws. Closing an object that has no file returns earlier and does not use the
    // failure up.
    if (g_closeFails) {
        g_closeFails = false;
        throw CFileException(m_name, EString::formatted(L"The file %s could not be closed.", m_name));
    }
}

// Called by readLine alone, so read() neither counts towards the injected failure nor suffers it.
void EFile::checkReadFault()
{
    if (g_readFailAfter == 0) {
        g_readFailAfter = -1;
        throw CFileException(m_name, EString::formatted(L"The file %s could not be read.", m_name));
    }
    if (g_readFailAfter > 0)
        --g_readFailAfter;
}

void EFile::throwReadError() const
{
    EResourceFailure::note(errno, "the file " + m_localPath + " cannot be read");
    throw CFileException(m_name, EString::formatted(L"The file %s could not be read.", m_name));
}

void EFile::dropBuffer()
{
    m_bufferPos = 0;
    m_bufferEnd = 0;
}

// Replaces the block, so what is left in it must be used up first. Answers 0 at the end of the
// file; a read error throws.
size_t EFile::fillBuffer()
{
    if (!m_buffer)
        m_buffer.reset(new char[kBlockSize]);
    m_bufferPos = 0;
    m_bufferEnd = 0;
    size_t n = std::fread(m_buffer.get(), 1, kBlockSize, m_file);
    // Moves by the whole block, not by what the caller has taken; getPosition subtracts the unread
    // rest.
    m_filePos += static_cast<long long>(n);
    m_bufferEnd = n;
    // A short block alone is normal at the end of a file; ferror tells a real error from it.
    if (n < kBlockSize && std::ferror(m_file))
        throwReadError();
    return n;
}

size_t EFile::read(void* buffer, size_t count)
{
    if (!m_file)
        return 0;
    char* to = static_cast<char*>(buffer);
    size_t n = 0;
    // What readLine left in the block comes first, or bytes would be skipped. With 100 bytes left
    // and 300 asked for, 100 are copied and 200 are read straight into the caller's memory.
    if (m_bufferPos < m_bufferEnd) {
        n = std::min(count, m_bufferEnd - m_bufferPos);
        std::memcpy(to, m_buffer.get() + m_bufferPos, n);
        m_bufferPos += n;
    }
    if (n < count) {
        dropBuffer(); // all of it was taken; the stream reads on behind it
        const size_t got = std::fread(to + n, 1, count - n, m_file);
        m_filePos += static_cast<long long>(got);
        n += got;
        if (n < count && std::ferror(m_file))
            throwReadError();
    }
    return n;
}

// False means that nothing was left to read. An empty line gives true, and so does a last line
// without a line feed, but with m_lineEnded false. "A", LF, "B" gives A with m_lineEnded true, B
// with false, and then the answer false.
bool EFile::readLine(EString& line)
{
    if (!m_file)
        return false;
    checkReadFault();
    line.clear();
    m_lineEnded = false;
    bool any = false;
    for (;;) {
        if (m_bufferPos == m_bufferEnd && fillBuffer() == 0) {
            changeMeanwhileForTests(m_localPath);
            break; // the end of the file (a read error has thrown)
        }
        any = true;
        const char* from = m_buffer.get() + m_bufferPos;
        const size_t available = m_bufferEnd - m_bufferPos;
        const char* newline = static_cast<const char*>(std::memchr(from, '\n', available));
        // The line goes on in the next block: this part is kept and the block marked as used up,
        // so that the loop fills it again.
        if (!newline) {
            ECodePage::appendDecoded1252(line, from, available);
            m_bufferPos = m_bufferEnd;
            continue;
        }
        const size_t count = static_cast<size_t>(newline - from);
        ECodePage::appendDecoded1252(line, from, count);
        // The 1 steps over the line feed, which does not go into the line.
        m_bufferPos += count + 1;
        // The CR of a CR LF may have come with the block before.
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        m_lineEnded = true;
        return true;
    }
    return any;
}

// Answers the new position, or -1 without a file, for a target before the start, or when the
// stream refuses. A value of from other than current and begin counts from the end.
long long EFile::seek(long long offset, int from)
{
    if (!m_file)
        return -1;
    if (from == current || from == begin) {
        // Counts from the caller's place; the stream itself already stands behind the block read
        // ahead.
        const long long target = from == current ? getPosition() + offset : offset;
        if (target < 0)
            return -1;
        // Inside the block read ahead (back over the last lines, say): only the place in it moves.
        const long long bufferStart = m_filePos - static_cast<long long>(m_bufferEnd);
        // With m_filePos 10000 and 4000 bytes in the block, the block starts at 6000, and the
        // target 7000 sets m_bufferPos to 1000. A target equal to m_filePos leaves the block used
        // up, and the next readLine fills it.
        if (m_bufferEnd > 0 && target >= bufferStart && target <= m_filePos) {
            m_bufferPos = static_cast<size_t>(target - bufferStart);
            return target;
        }
        if (fseeko(m_file, static_cast<off_t>(target), SEEK_SET) != 0)
            return -1;
    } else if (fseeko(m_file, static_cast<off_t>(offset), SEEK_END) != 0) {
        return -1;
    }
    // The stream has moved, so the old block no longer lies just before it and its bytes must not
    // be handed out.
    dropBuffer();
    m_filePos = static_cast<long long>(ftello(m_file));
    return m_filePos;
}

long long EFile::getPosition() const
{
    return m_file ? m_filePos - static_cast<long long>(m_bufferEnd - m_bufferPos) : -1;
}

long long EFile::getLength() const
{
    if (!m_file)
        return 0;
    // Asks the open file, not the path, so the length belongs to the file being read even if its
    // name now leads to another.
    struct stat st {};
    if (::fstat(fileno(m_file), &st) != 0)
        return 0;
    return static_cast<long long>(st.st_size);
}

bool EFile::getStatus(EFileStatus& status) const { return statusOf(m_localPath, m_name, status); }

// Describes the file behind the open stream, whereas getStatus looks the path up anew. Fixed
// modification times are not applied here.
bool EFile::getOpenFileStatus(EFileStatus& status) const
{
    status = EFileStatus();
    struct stat st {};
    if (!m_file || ::fstat(fileno(m_file), &st) != 0)
        return false;
    fillStatus(st, m_name, status);
    return true;
}

bool EFile::getStatus(const EString& name, EFileStatus& status)
{
    return statusOf(ELocalPath::resolve(name), name, status);
}

// The file need not exist; the time shows once getStatus finds one at this path.
void EFile::setModificationTime(const EString& name, const ETime& time)
{
    modificationTimes()[key(ELocalPath::resolve(name))] = time;
}

void EFile::clearModificationTimes() { modificationTimes().clear(); }

// Without a fixed time at the source, an entry of the copy is removed; otherwise the copy would go
// on reporting the time set for the file it replaced.
void EFile::copyFixedModificationTime(const EString& source, const EString& copy)
{
    auto& times = modificationTimes();
    const std::string copyKey = key(ELocalPath::resolve(copy));
    const auto fixed = times.find(key(ELocalPath::resolve(source)));
    if (fixed != times.end())
        times[copyKey] = fixed->second;
    else
        times.erase(copyKey);
}

// 0 makes the next readLine fail, and a negative number switches the failure off. The lines of all
// EFile objects count together.
void EFile::injectReadFailureAfter(int lines) { g_readFailAfter = lines; }

// Strikes at the next close() of an open file, whichever object it is; the destructor does not
// heed it.
void EFile::injectCloseFailure(bool fail) { g_closeFails = fail; }
