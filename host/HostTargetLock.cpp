#include "HostTargetLock.h"

#include "HostPaths.h"

#include <corekit/EStopRequest.h>
#include <sysio/ESafeFile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The two locked bytes, far beyond the text of the lock file (a file system that makes byte locks
// binding for reads and writes then still lets a run read and write that text).
constexpr off_t kGate = off_t(1) << 30;
constexpr off_t kData = kGate + 1;

// How long a waiting run sleeps between two tries at most: short against any run.
constexpr std::chrono::milliseconds kLongestPause(10);
// How often a run makes the folders of its lock file again that other runs removed meanwhile.
constexpr int kRemakes = 8;

// The lock files open, held or waited for, with their open files (-1: opened for reading only),
// for removeHeldFiles in a signal handler: fixed buffers, filled while memory is there.
constexpr int kSlots = 16;
struct HeldFile {
    char path[PATH_MAX];
    int fd;
    volatile sig_atomic_t used;
};
HeldFile s_held[kSlots];

int holdSlot(const std::string& path, int fd)
{
    if (path.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        if (s_held[i].used)
            continue;
        std::memcpy(s_held[i].path, path.c_str(), path.size() + 1);
        s_held[i].fd = fd;
        s_held[i].used = 1;
        return i;
    }
    return -1;
}

// Whether the open file fd is the file of the name path (async-signal-safe).
bool isTheFileOf(int fd, const char* path)
{
    struct stat open, named;
    return ::fstat(fd, &open) == 0 && ::lstat(path, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}


std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Locks (type F_RDLCK or F_WRLCK) or unlocks (F_UNLCK) the byte at of the open file, without
// waiting. 0, or the reason as an errno value (EAGAIN: another run holds it).
int setByte(int fd, short type, off_t at)
{
    struct flock byte = {};
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = at;
    byte.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &byte) == 0)
        return 0;
    return errno == EACCES ? EAGAIN : errno;
}

// Whether the reason of a failed lock says that the file system does not lock files.
bool locksNothing(int error) { return error == ENOLCK || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS; }

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || !name[0])
        return "unknown";
    return name;
}

std::string secondsText(int seconds) { return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds"); }

// A text of a lock file for a message: printable characters only, and not too many.
std::string printable(const std::string& text)
{
    std::string shown;
    for (const char c : text)
        if (c > ' ' && c < 127 && shown.size() < 64)
            shown += c;
    return shown;
}

} // namespace

HostTargetLock::HostTargetLock(std::string shown, std::string local, Mode mode)
    : m_shown(std::move(shown)), m_local(std::move(local)), m_mode(mode)
{}

HostTargetLock::HostTargetLock(HostTargetLock&& other) noexcept
    : m_shown(std::move(other.m_shown)), m_local(std::move(other.m_local)), m_mode(other.m_mode),
      m_file(std::move(other.m_file)), m_device(other.m_device), m_inode(other.m_inode),
      m_folders(std::move(other.m_folders)), m_fd(other.m_fd), m_writable(other.m_writable), m_gate(other.m_gate),
      m_slot(other.m_slot)
{
    other.m_fd = -1;
    other.m_slot = -1;
}

HostTargetLock::~HostTargetLock() { release(); }

std::string HostTargetLock::lockFileOf(const std::string& file)
{
    const std::size_t slash = file.find_last_of('/');
    const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    std::string lockName = "." + name + ".q7lock";
    if (lockName.size() > NAME_MAX) {
        unsigned long long hash = 14695981039346656037ULL; // FNV-1a, 64 bits
        for (const unsigned char c : name) {
            hash ^= c;
            hash *= 1099511628211ULL;
        }
        char tail[24];
        std::snprintf(tail, sizeof tail, "-%016llx", hash);
        lockName = "." + name.substr(0, 200) + tail + ".q7lock";
    }
    const std::string folder = folderOf(file);
    return (folder == "/" ? std::string() : folder) + "/" + lockName;
}

bool HostTargetLock::findPlace()
{
    if (m_local.empty())
        return false;
    // The folders a new target lacks are made now, for its lock file, as they would be for it (and
    // go again when they stay empty).
    if (m_mode == Mode::Exclusive) {
        if (!m_folders)
            m_folders = std::make_unique<HostTargetFolder>();
        m_folders->makeQuietly(folderOf(m_local));
    }
    m_file = lockFileOf(ESafeFile::realPath(m_local));
    struct stat info;
    if (::stat(folderOf(m_file).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

bool HostTargetLock::comesBefore(const HostTargetLock& other) const
{
    const std::string name = m_file.substr(m_file.find_last_of('/') + 1);
    const std::string otherName = other.m_file.substr(other.m_file.find_last_of('/') + 1);
    return std::tie(m_device, m_inode, name) < std::tie(other.m_device, other.m_inode, otherName);
}

bool HostTargetLock::isSameAs(const HostTargetLock& other) const
{
    return !comesBefore(other) && !other.comesBefore(*this);
}

// Opens the lock file, made where it is missing: for reading and writing, else (a lock file of
// another user) for reading only. -1 with errno when it cannot be.
int HostTargetLock::openLockFile()
{
    // Never through a link, and never a special file (a named pipe would not even open at once).
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    m_writable = true;
    int fd = ::open(m_file.c_str(), O_RDWR | O_CREAT | flags, 0666);
    if (fd < 0 && errno == EACCES) {
        m_writable = false;
        fd = ::open(m_file.c_str(), O_RDONLY | flags);
        if (fd < 0)
            errno = EACCES; // none there, and none may be made
    }
    struct stat info;
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// One try at the two bytes: 0 when the lock is held, else the reason as an errno value (EAGAIN:
// another run holds it). A run that writes keeps the gate once it has it.
int HostTargetLock::tryBoth()
{
    if (m_mode == Mode::Exclusive) {
        if (!m_writable)
            return EAGAIN; // a lock file of another user: it goes when that user's run ends
        if (!m_gate) {
            if (const int error = setByte(m_fd, F_WRLCK, kGate))
                return error;
            m_gate = true;
        }
        return setByte(m_fd, F_WRLCK, kData);
    }
    if (const int error = setByte(m_fd, F_RDLCK, kGate))
        return error;
    const int error = setByte(m_fd, F_RDLCK, kData);
    setByte(m_fd, F_UNLCK, kGate);
    return error;
}

// Whether the open lock file is still the one of its name: a run that held it alone may have
// removed it, and a new one may have its name now.
bool HostTargetLock::isStillTheLockFile() const { return isTheFileOf(m_fd, m_file.c_str()); }

void HostTargetLock::closeLockFile() noexcept
{
    if (m_slot >= 0)
        s_held[m_slot].used = 0;
    m_slot = -1;
    if (m_fd >= 0)
        ::close(m_fd); // gives back every lock of the open file
    m_fd = -1;
    m_gate = false;
}

// Writes this run into the lock file, for the runs that wait: one line of a fixed length, written
// over the one before (a file cut short and written again would be flushed to the disk when closed).
void HostTargetLock::noteHolder() const
{
    if (!m_writable)
        return;
    char line[128];
    std::snprintf(line, sizeof line, "q7host process %ld on %-64.64s", static_cast<long>(::getpid()),
                  hostName().c_str());
    std::memset(line + std::strlen(line), ' ', sizeof line - 1 - std::strlen(line));
    line[sizeof line - 1] = '\n';
    const ssize_t written = ::pwrite(m_fd, line, sizeof line, 0);
    (void)written;
}

std::string HostTargetLock::holder() const
{
    char text[256] = {};
    const ssize_t got = m_fd >= 0 ? ::pread(m_fd, text, sizeof text - 1, 0) : -1;
    long pid = 0;
    char host[256] = {};
    if (got > 0 && std::sscanf(text, "q7host process %ld on %255s", &pid, host) == 2 && pid > 0)
        return "another run of q7host (process " + std::to_string(pid) + " on " + printable(host) + ")";
    return "another run of q7host";
}

// The line of a wait that timed out.
void HostTargetLock::sayInUse(int waitSeconds) const
{
    const std::string whose =
        m_writable ? std::string()
                   : "; its lock file " + m_file + " is another user's: if no run of q7host uses it, remove it";
    std::fflush(stdout);
    if (waitSeconds == 0)
        std::fprintf(stderr, "q7host: %s is in use by %s, and this run does not wait (--lock-wait 0)%s\n",
                     m_shown.c_str(), holder().c_str(), whose.c_str());
    else
        std::fprintf(stderr, "q7host: %s is still in use by %s after %s of waiting (--lock-wait)%s\n", m_shown.c_str(),
                     holder().c_str(), secondsText(waitSeconds).c_str(), whose.c_str());
}

HostTargetLock::Outcome HostTargetLock::take(Clock::time_point until, int waitSeconds)
{
    bool said = false;
    int remade = 0;
    std::chrono::milliseconds pause(1);
    for (;;) {
        if (m_fd < 0 && (m_fd = openLockFile()) < 0) {
            // A folder made for the lock file of a run that failed goes with it: it is made again.
            if (errno == ENOENT && m_mode == Mode::Exclusive && ++remade <= kRemakes && findPlace())
                continue;
            return Outcome::WithoutLock; // the run's checks say what else that folder stops
        }
        // From the moment it may have made the lock file, a run that ends at once removes it.
        if (m_slot < 0)
            m_slot = holdSlot(m_file, m_writable ? m_fd : -1);
        const int error = tryBoth();
        if (error == 0 && isStillTheLockFile()) {
            noteHolder();
            return Outcome::Taken;
        }
        if (error == 0) {
            closeLockFile(); // taken from under its name meanwhile: the new one's lock is the lock
            continue;
        }
        if (error != EAGAIN) {
            closeLockFile();
            if (locksNothing(error))
                std::fprintf(stderr,
                             "q7host: the file system of %s does not lock files (%s): this run does not wait for "
                             "other runs on it\n",
                             m_shown.c_str(), std::strerror(error));
            return Outcome::WithoutLock;
        }
        if (EStopRequest::isRequested()) {
            closeLockFile();
            return Outcome::Stopped;
        }
        if (Clock::now() >= until) {
            sayInUse(waitSeconds);
            closeLockFile();
            return Outcome::TimedOut;
        }
        if (!said && waitSeconds > 0) {
            std::fflush(stdout);
            std::fprintf(stderr,
                         "q7host: waiting for %s, which %s works on; this run goes on when that one ends (at most "
                         "%s, --lock-wait)\n",
                         m_shown.c_str(), holder().c_str(), secondsText(waitSeconds).c_str());
            said = true;
        }
        // A lock file of another user is looked at again: it goes when that user's run ends.
        if (!m_writable && m_mode == Mode::Exclusive)
            closeLockFile();
        std::this_thread::sleep_for(std::min(pause, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                        until - Clock::now() + std::chrono::milliseconds(1))));
        pause = std::min(pause * 2, kLongestPause);
    }
}

void HostTargetLock::release() noexcept
{
    if (m_fd < 0)
        return;
    // The lock file goes when this run holds it alone: a run that reads asks for that without
    // waiting (a run that waits for the file takes the lock of a new lock file then).
    const bool alone = m_mode == Mode::Exclusive || (m_writable && setByte(m_fd, F_WRLCK, kData) == 0);
    if (alone && isStillTheLockFile())
        ::unlink(m_file.c_str());
    closeLockFile();
}

void HostTargetLock::removeHeldFiles() noexcept
{
    // As release does, whether the lock is held or still waited for: only when no other run holds
    // it (the lock of this run's own open file is had again at once). The folders made for the lock
    // files go with the other folders made for targets (HostTargetFolder).
    for (HeldFile& held : s_held) {
        if (!held.used)
            continue;
        const bool alone = held.fd >= 0 && setByte(held.fd, F_WRLCK, kData) == 0;
        if (alone && isTheFileOf(held.fd, held.path))
            ::unlink(held.path);
        held.used = 0;
    }
}
