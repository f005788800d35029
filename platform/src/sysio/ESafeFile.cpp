#include <sysio/ESafeFile.h>

#include <corekit/EResourceFailure.h>
#include <corekit/EStopRequest.h>
#include <sysio/ELocalPath.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <set>
#include <streambuf>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// ---------------------------------------------------------------- temporary files in work
// The names of the temporary files not yet in place, in fixed slots that a signal handler may
// read: a slot's text is complete before its flag is set, and the flag is cleared before the
// text is touched again.
constexpr int kSlots = 64;
char s_names[kSlots][PATH_MAX];
volatile std::sig_atomic_t s_used[kSlots];

int takeSlot(const std::string& name)
{
    if (name.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        if (s_used[i])
            continue;
        std::memcpy(s_names[i], name.c_str(), name.size() + 1);
        s_used[i] = 1;
        return i;
    }
    return -1; // more than kSlots at once: written all the same, only not removed by a signal
}

// Frees the slot while it still holds the name (a slot handed over may hold another name since).
void freeSlot(int slot, const std::string& name) noexcept
{
    if (slot >= 0 && slot < kSlots && s_used[slot] && name == s_names[slot])
        s_used[slot] = 0;
}

// The temporary folders held, in slots of the same kind.
constexpr int kFolderSlots = 16;
char s_folders[kFolderSlots][PATH_MAX];
volatile std::sig_atomic_t s_folderUsed[kFolderSlots];

// One entry as the kernel hands it out (getdents64).
struct FolderEntry {
    ino64_t inode;
    off64_t next;
    unsigned short length;
    unsigned char type;
    char name[1];
};

// Removes the entry name of the folder parent, and when it is a folder everything in it first,
// with calls a signal handler may make (no memory is taken): unlinkat, openat, getdents64,
// lseek, close. Links are removed, never followed. Folders nested deeper than a few levels are
// left (a result folder has two).
void removeTreeAt(int parent, const char* name, int depth) noexcept
{
    if (::unlinkat(parent, name, 0) == 0)
        return;
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (depth < 6) {
        // Entries removed while the folder is read may hide others: read it again from its
        // start until a pass finds nothing more to remove.
        for (int pass = 0; pass < 16; ++pass) {
            if (::lseek(fd, 0, SEEK_SET) != 0)
                break;
            bool removed = false;
            alignas(8) char buffer[4096];
            for (;;) {
                const long got = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                for (long at = 0; at < got;) {
                    const FolderEntry* entry = reinterpret_cast<const FolderEntry*>(buffer + at);
                    at += entry->length;
                    const char* entryName = entry->name;
                    if (entryName[0] == '.' && (entryName[1] == '\0' || (entryName[1] == '.' && entryName[2] == '\0')))
                        continue;
                    removeTreeAt(fd, entryName, depth + 1);
                    removed = true;
                }
            }
            if (!removed)
                break;
        }
    }
    ::close(fd);
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// The files the work read, by device and inode, each with the path it was read under.
struct ReadFiles {
    std::mutex lock;
    bool noting = false;
    std::map<std::pair<dev_t, ino_t>, std::string> files;
};

ReadFiles& readFiles()
{
    static ReadFiles s;
    return s;
}

// Holds Ctrl-C and SIGTERM back while a temporary file is made and its name taken into a slot,
// so that a second Ctrl-C finds every temporary file it must remove.
class StopSignalsHeld {
public:
    StopSignalsHeld()
    {
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        ::pthread_sigmask(SIG_BLOCK, &stops, &m_before);
    }
    ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    StopSignalsHeld(const StopSignalsHeld&) = delete;
    StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
    sigset_t m_before;
};

std::string errnoText(int error) { return std::strerror(error); }

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string randomPart()
{
    static std::mt19937_64 generator{std::random_device{}() ^ (static_cast<unsigned long long>(::getpid()) << 32)};
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string part(10, 'x');
    for (char& c : part)
        c = kLetters[generator() % (sizeof kLetters - 1)];
    return part;
}

} // namespace

namespace {

// ---------------------------------------------------------------- who owns a temporary name
// A temporary name carries its run: ".NAME.q7tmp-SYSTEM-PID-START-RANDOM", where SYSTEM tells
// the system the run works in (a hash of the host name, the boot and the process namespace),
// PID is the run's process id there and START the moment its process started (in clock ticks
// since the boot), so that a later process of the same id is not taken for it.

const char kMarker[] = ".q7tmp-";
constexpr std::size_t kSystemLength = 12;
// Leaves room for the random part within the longest name a folder entry may have.
constexpr std::size_t kLongestName = 255;
constexpr std::size_t kLongestRandom = 10;
// The random part of a temporary name: of these letters, at least as many as mkdtemp gives.
constexpr std::size_t kShortestRandom = 6;
const char kRandomLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string firstLineOf(const char* file)
{
    std::FILE* in = std::fopen(file, "re");
    if (!in)
        return std::string();
    char line[256];
    const bool read = std::fgets(line, sizeof line, in) != nullptr;
    std::fclose(in);
    if (!read)
        return std::string();
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

// The system the process works in, as a short tag; "" when any part of it cannot be read (the
// runs' names then carry no owner, and no leftover is ever taken for one of a run that ended).
std::string systemTag()
{
    utsname names;
    if (::uname(&names) != 0)
        return std::string();
    const std::string boot = firstLineOf("/proc/sys/kernel/random/boot_id");
    char space[64];
    const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space - 1);
    if (boot.empty() || length <= 0)
        return std::string();
    const std::string whole =
        std::string(names.nodename) + '\n' + boot + '\n' + std::string(space, static_cast<std::size_t>(length));
    unsigned long long hash = 14695981039346656037ULL; // FNV-1a, 64 bits
    for (const unsigned char c : whole) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string tag(kSystemLength, '0');
    for (std::size_t i = 0; i < kSystemLength; ++i) {
        tag[kSystemLength - 1 - i] = kDigits[hash % 36];
        hash /= 36;
    }
    return tag;
}

// The state letter and start time of the process from /proc/PID/stat; false when it cannot be
// read.
bool processStart(long pid, char* state, unsigned long long* start)
{
    std::FILE* in = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "re");
    if (!in)
        return false;
    char buffer[1024];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, in);
    std::fclose(in);
    buffer[got] = '\0';
    // The command name in parentheses may hold blanks and parentheses: the fields follow the
    // last ')'. The state is the first of them, the start time the twentieth.
    const char* at = std::strrchr(buffer, ')');
    if (!at)
        return false;
    ++at;
    for (int field = 0; field < 20; ++field) {
        while (*at == ' ')
            ++at;
        if (!*at)
            return false;
        if (field == 0)
            *state = *at;
        if (field == 19) {
            char* end = nullptr;
            errno = 0;
            *start = std::strtoull(at, &end, 10);
            return errno == 0 && end != at;
        }
        while (*at && *at != ' ')
            ++at;
    }
    return false;
}

struct Owner {
    std::string system;
    long pid = 0;
    unsigned long long start = 0;
};

// This process as the owner of the temporary names it makes ("" system when it cannot be told).
const Owner& thisRun()
{
    static std::mutex lock;
    static Owner owner;
    static long of = -1;
    std::lock_guard<std::mutex> guard(lock);
    const long pid = ::getpid();
    if (of != pid) {
        of = pid;
        owner = Owner();
        char state = 0;
        unsigned long long start = 0;
        const std::string system = systemTag();
        if (!system.empty() && processStart(pid, &state, &start)) {
            owner.system = system;
            owner.pid = pid;
            owner.start = start;
        }
    }
    return owner;
}

bool allOf(const std::string& text, const char* letters)
{
    return !text.empty() && text.find_first_not_of(letters) == std::string::npos;
}

// The start of a temporary name for NAME of the run of the tag (ESafeFile::temporaryPrefix).
std::string prefixFor(const std::string& name, const std::string& tag)
{
    const std::string plain = "." + name + kMarker;
    if (tag.empty())
        return plain;
    const std::string owned = plain + tag + "-";
    // A name too long for its owner keeps the plain form (and is never taken for a leftover).
    return owned.size() + kLongestRandom > kLongestName ? plain : owned;
}

// The owner of a temporary name's tail "SYSTEM-PID-START-RANDOM"; false when the tail is not of
// that form (a name of another kind, or one that a run keeps: "….replaced").
bool ownerOf(const std::string& tail, Owner* owner)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t dash; (dash = tail.find('-', from)) != std::string::npos; from = dash + 1)
        parts.push_back(tail.substr(from, dash - from));
    parts.push_back(tail.substr(from));
    static const char kDecimal[] = "0123456789";
    if (parts.size() != 4 || parts[0].size() != kSystemLength ||
        !allOf(parts[0], "0123456789abcdefghijklmnopqrstuvwxyz") || !allOf(parts[1], kDecimal) || parts[1].size() > 9 ||
        !allOf(parts[2], kDecimal) || parts[2].size() > 19 || parts[3].size() < kShortestRandom ||
        parts[3].size() > kLongestRandom || !allOf(parts[3], kRandomLetters))
        return false;
    owner->system = parts[0];
    owner->pid = std::stol(parts[1]);
    owner->start = std::stoull(parts[2]);
    return owner->pid > 0;
}

// Whether the run that owns a temporary name has ended: only a run of this system can be told
// (a process of that id no longer runs, has ended and waits to be collected, or started at
// another moment); of another system, or when its process cannot be looked at, it may still run.
bool hasEnded(const Owner& owner)
{
    const Owner& self = thisRun();
    if (self.system.empty() || owner.system != self.system)
        return false;
    if (owner.pid == self.pid)
        return owner.start != self.start;
    if (::kill(static_cast<pid_t>(owner.pid), 0) != 0 && errno == ESRCH)
        return true;
    char state = 0;
    unsigned long long start = 0;
    if (!processStart(owner.pid, &state, &start))
        return false;
    return state == 'Z' || state == 'X' || start != owner.start;
}

// The leftovers of ended runs found in each folder a run writes into, by the name of the file or
// folder they were for; each folder is looked through once per run.
struct Leftovers {
    std::mutex lock;
    std::map<std::string, std::multimap<std::string, std::string>> byFolder;
};

Leftovers& leftovers()
{
    static Leftovers s;
    return s;
}

// Removes the entry name of the folder parent: a file, or a folder with everything in it. Each
// step names the entry within the folder it lies in and never follows a link, so that a link put
// in a folder's place meanwhile is removed itself, and nothing it names.
void removeEntryAt(int parent, const std::string& name)
{
    if (::unlinkat(parent, name.c_str(), 0) == 0)
        return;
    const int fd = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    for (const std::string& entryName : names)
        removeEntryAt(::dirfd(dir), entryName);
    ::closedir(dir);
    ::unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

} // namespace

std::string ESafeFile::temporaryPrefix(const std::string& name) { return prefixFor(name, runTag()); }

bool ESafeFile::isTemporaryName(const std::string& entry, const std::string& name, const std::string& runTag,
                                const std::string& mark)
{
    const std::string prefix = prefixFor(name, runTag);
    if (entry.size() < prefix.size() + mark.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
        entry.compare(entry.size() - mark.size(), mark.size(), mark) != 0)
        return false;
    const std::string random = entry.substr(prefix.size(), entry.size() - prefix.size() - mark.size());
    return random.size() >= kShortestRandom && random.size() <= kLongestRandom && allOf(random, kRandomLetters);
}

namespace {

// The tail of a temporary name after its marker without the mark of an earlier part stepped aside
// (kEarlierFileMark, kEarlierFolderMark), which follows the random part.
std::string withoutEarlierMark(const std::string& tail)
{
    for (const std::string mark : {ESafeFile::kEarlierFileMark, ESafeFile::kEarlierFolderMark})
        if (tail.size() > mark.size() && tail.compare(tail.size() - mark.size(), mark.size(), mark) == 0)
            return tail.substr(0, tail.size() - mark.size());
    return tail;
}

} // namespace

void ESafeFile::removeLeftovers(const std::string& folder, const std::string& name)
{
    Leftovers& all = leftovers();
    std::lock_guard<std::mutex> guard(all.lock);
    auto found = all.byFolder.find(folder);
    if (found == all.byFolder.end()) {
        std::multimap<std::string, std::string>& ended = all.byFolder[folder];
        DIR* dir = ::opendir(folder.c_str());
        while (dir) {
            const dirent* entry = ::readdir(dir);
            if (!entry)
                break;
            const std::string entryName = entry->d_name;
            const std::size_t marker = entryName.rfind(kMarker);
            Owner owner;
            if (entryName[0] != '.' || marker == std::string::npos || marker < 1 ||
                !ownerOf(withoutEarlierMark(entryName.substr(marker + sizeof kMarker - 1)), &owner) || !hasEnded(owner))
                continue;
            ended.emplace(entryName.substr(1, marker - 1), entryName);
        }
        if (dir)
            ::closedir(dir);
        found = all.byFolder.find(folder);
    }
    const auto range = found->second.equal_range(name);
    if (range.first == range.second)
        return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    for (auto it = range.first; it != range.second; ++it)
        removeEntryAt(fd, it->second);
    ::close(fd);
    found->second.erase(range.first, range.second);
}

void ESafeFile::stopHereForTests(const char* moment, const std::string& path)
{
    const char* wanted = std::getenv("Q7_TEST_STOP_AT");
    if (!wanted || !*wanted)
        return;
    static std::mutex lock;
    static std::set<std::string> stopped;
    const std::string when = std::string(moment) + ":" + nameOf(path);
    if (when != wanted)
        return;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!stopped.insert(when).second)
            return;
    }
    std::raise(SIGSTOP);
}

std::string ESafeFile::handOver(Pending& pending) noexcept
{
    std::string temporary;
    try {
        temporary = pending.m_temporary;
    } catch (...) {
        return temporary;
    }
    // The slot stays taken, with the name in it, until letGo.
    pending.m_slot = -1;
    pending.m_temporary.clear();
    return temporary;
}

void ESafeFile::letGo(const std::string& temporary) noexcept
{
    for (int i = 0; i < kSlots; ++i)
        if (s_used[i] && std::strcmp(s_names[i], temporary.c_str()) == 0)
            s_used[i] = 0;
}

std::string ESafeFile::runTag()
{
    const Owner& owner = thisRun();
    if (owner.system.empty())
        return std::string();
    return owner.system + "-" + std::to_string(owner.pid) + "-" + std::to_string(owner.start);
}

bool ESafeFile::hasRunEnded(const std::string& tag)
{
    Owner owner;
    // The tag of a temporary name, with a random part that ownerOf takes.
    return ownerOf(tag + "-aaaaaa", &owner) && hasEnded(owner);
}

bool ESafeFile::isRunTag(const std::string& tag)
{
    Owner owner;
    return ownerOf(tag + "-aaaaaa", &owner);
}

namespace {

// A file that replaces another takes its owner and group where the run may give them (root may,
// a user may give a group of its own); else it keeps what it has.
void keepOwner(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), replaced.st_gid);
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Test facility (ESafeFile.h): from the N-th write of the process on (Q7_TEST_WRITE_FAILS=N),
// every write fails as on a full disk; answers the error number it fails with (ENOSPC, or the
// one named after the number: "N:EDQUOT", "N:EFBIG"; "N:EIO" fails the N-th write alone), 0 while
// writes succeed.
int diskFullForTests()
{
    struct Facility {
        long long from = 0;
        int error = ENOSPC;
        bool once = false; // only the N-th write fails (a device error), not every one after it
    };
    static const Facility s_facility = [] {
        Facility made;
        const char* given = std::getenv("Q7_TEST_WRITE_FAILS");
        if (!given || !*given)
            return made;
        char* end = nullptr;
        made.from = std::strtoll(given, &end, 10);
        const std::string error = end && *end == ':' ? std::string(end + 1) : std::string();
        made.error = error == "EDQUOT" ? EDQUOT : error == "EFBIG" ? EFBIG : error == "EIO" ? EIO : ENOSPC;
        made.once = made.error == EIO;
        return made;
    }();
    static long long s_writes = 0;
    if (s_facility.from <= 0)
        return 0;
    ++s_writes;
    const bool fails = s_facility.once ? s_writes == s_facility.from : s_writes >= s_facility.from;
    return fails ? s_facility.error : 0;
}

// Writes to a file descriptor in blocks; remembers the first failure and stops at a stop
// request.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(int fd) : m_fd(fd), m_buffer(1 << 16)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    bool failed() const { return m_error != 0 || m_stopped; }
    bool stopped() const { return m_stopped; }
    int error() const { return m_error; }

protected:
    int_type overflow(int_type ch) override
    {
        if (!flushBuffer())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return flushBuffer() ? 0 : -1; }

private:
    bool flushBuffer()
    {
        if (failed())
            return false;
        if (EStopRequest::isRequested()) {
            m_stopped = true;
            return false;
        }
        const char* data = pbase();
        std::size_t left = static_cast<std::size_t>(pptr() - pbase());
        while (left > 0) {
            if (const int full = diskFullForTests()) {
                m_error = full;
                return false;
            }
            const ssize_t done = ::write(m_fd, data, left);
            if (done < 0) {
                if (errno == EINTR)
                    continue;
                m_error = errno;
                return false;
            }
            data += done;
            left -= static_cast<std::size_t>(done);
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return true;
    }

    int m_fd;
    std::vector<char> m_buffer;
    int m_error = 0;
    bool m_stopped = false;
};

bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// Test facility (ESafeFile.h): an entry of the folder Q7_TEST_PLACED_MEANWHILE of the place's
// name takes the place first, as if another run had put it there meanwhile.
void placeMeanwhileForTests(const std::string& place)
{
    const char* folder = std::getenv("Q7_TEST_PLACED_MEANWHILE");
    if (!folder || !*folder)
        return;
    const std::string other = std::string(folder) + "/" + nameOf(place);
    struct stat info;
    if (::lstat(other.c_str(), &info) == 0)
        std::rename(other.c_str(), place.c_str());
}

// The names in a folder, but "." and "..".
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

// A folder put in place where nothing has its name, on a file system that cannot rename without
// replacing: a new folder takes the name (mkdir fails where the name is taken), and the entries
// move into it. 0, or the errno value (what moved goes back, and the new folder goes again).
int moveFolderNew(const std::string& from, const std::string& to, mode_t mode)
{
    if (::mkdir(to.c_str(), 0700) != 0)
        return errno;
    std::vector<std::string> moved;
    for (const std::string& name : entriesOf(from)) {
        if (std::rename((from + "/" + name).c_str(), (to + "/" + name).c_str()) != 0) {
            const int failure = errno;
            for (const std::string& back : moved)
                std::rename((to + "/" + back).c_str(), (from + "/" + back).c_str());
            ::rmdir(to.c_str());
            return failure;
        }
        moved.push_back(name);
    }
    ::chmod(to.c_str(), mode);
    ::rmdir(from.c_str());
    return 0;
}

} // namespace

// ---------------------------------------------------------------- Pending

ESafeFile::Pending::Pending(Pending&& other) noexcept
    : m_target(std::move(other.m_target)), m_temporary(std::move(other.m_temporary)), m_slot(other.m_slot),
      m_failure(other.m_failure), m_placedNew(other.m_placedNew), m_device(other.m_device), m_inode(other.m_inode)
{
    other.m_temporary.clear();
    other.m_slot = -1;
    other.m_placedNew = false;
}

ESafeFile::Pending& ESafeFile::Pending::operator=(Pending&& other) noexcept
{
    if (this != &other) {
        ESafeFile::discard(*this);
        m_target = std::move(other.m_target);
        m_temporary = std::move(other.m_temporary);
        m_slot = other.m_slot;
        m_failure = other.m_failure;
        m_placedNew = other.m_placedNew;
        m_device = other.m_device;
        m_inode = other.m_inode;
        other.m_temporary.clear();
        other.m_slot = -1;
        other.m_placedNew = false;
    }
    return *this;
}

ESafeFile::Pending::~Pending() { ESafeFile::discard(*this); }

void ESafeFile::Pending::release() noexcept
{
    freeSlot(m_slot, m_temporary);
    m_slot = -1;
    m_temporary.clear();
}

// ---------------------------------------------------------------- ESafeFile

std::string ESafeFile::realPath(const std::string& path)
{
    std::string current = path;
    // As many links as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::vector<char> target(PATH_MAX + 1);
        const ssize_t length = ::readlink(current.c_str(), target.data(), PATH_MAX);
        if (length <= 0)
            return current;
        const std::string named(target.data(), static_cast<std::size_t>(length));
        current = named[0] == '/' ? named : folderOf(current) + "/" + named;
    }
    return current;
}

bool ESafeFile::write(const std::string& path, const Fill& fill, std::string* error)
{
    Pending pending;
    return prepare(path, fill, pending, error) && commit(pending, error);
}

bool ESafeFile::prepare(const std::string& path, const Fill& fill, Pending& pending, std::string* error)
{
    discard(pending);
    pending.m_failure = 0;
    if (path.empty())
        return fail(error, "no file name was given");
    if (EStopRequest::isRequested())
        return fail(error, "the work was stopped before " + path + " was written");
    const std::string real = realPath(path);
    const std::string folder = folderOf(real);
    const std::string name = nameOf(real);
    removeLeftovers(folder, name);

    // A replaced file keeps its permission bits, owner and group; a new one gets the usual ones.
    mode_t mode = 0666 & ~currentUmask();
    struct stat info;
    const struct stat* replaced = nullptr;
    if (::stat(real.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return fail(error, path + " is not a regular file");
        mode = info.st_mode & 07777;
        replaced = &info;
        const std::string read = readFileAt(real);
        if (!read.empty())
            return fail(error, path + " is a file this work read" +
                                   (read == path || read == real ? std::string() : " (as " + read + ")") +
                                   "; it is not written over");
    }

    std::string temporary;
    int fd = -1;
    {
        StopSignalsHeld held;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            temporary = folder + "/" + temporaryPrefix(name) + randomPart();
            fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST) {
                const int failure = errno;
                pending.m_failure = failure;
                EResourceFailure::note(failure, "the file " + ELocalPath::placeOf(path) + " cannot be written");
                return fail(error, "cannot write " + path + " (in the folder " + folder + "): " + errnoText(failure));
            }
        }
        if (fd < 0)
            return fail(error, "cannot write " + path + ": no temporary name is free in the folder " + folder);
        pending.m_target = real;
        pending.m_temporary = temporary;
        pending.m_slot = takeSlot(temporary);
    }

    std::string why;
    int failure = 0;
    {
        FileBuffer buffer(fd);
        std::ostream out(&buffer);
        try {
            fill(out);
            out.flush();
        } catch (const std::exception& e) {
            why = "writing " + path + " failed: " + e.what();
        }
        if (why.empty() && buffer.stopped())
            why = "the work was stopped while " + path + " was written";
        else if (why.empty() && buffer.failed())
            why = "writing " + path + " failed: " + errnoText(failure = buffer.error());
        else if (why.empty() && !out)
            why = "writing " + path + " failed";
    }
    if (why.empty() && ::fsync(fd) != 0)
        why = "writing " + path + " to the disk failed: " + errnoText(failure = errno);
    if (why.empty() && replaced)
        keepOwner(fd, *replaced);
    if (why.empty() && ::fchmod(fd, mode) != 0)
        why = "cannot set the permissions of " + path + ": " + errnoText(failure = errno);
    if (::close(fd) != 0 && why.empty())
        why = "writing " + path + " failed: " + errnoText(failure = errno);
    if (failure != 0)
        EResourceFailure::note(failure, "the file " + ELocalPath::placeOf(path) + " cannot be written");
    if (!why.empty()) {
        discard(pending);
        pending.m_failure = failure;
        return fail(error, why);
    }
    return true;
}

bool ESafeFile::commit(Pending& pending, std::string* error, Placing placing)
{
    if (!pending.isPrepared())
        return fail(error, "nothing was prepared to be written");
    stopHereForTests("placing", pending.m_target);
    pending.m_placedNew = false;
    int failure = 0;
    if (placing == Placing::NewOnly)
        failure = renameNew(pending.m_temporary, pending.m_target);
    else if (::rename(pending.m_temporary.c_str(), pending.m_target.c_str()) != 0)
        failure = errno;
    pending.m_failure = failure;
    if (failure != 0) {
        EResourceFailure::note(failure, "the file " + pending.m_target + " cannot be written");
        const std::string why = placing == Placing::NewOnly
                                    ? renameNewError(pending.m_target, failure)
                                    : "cannot put " + pending.m_target + " in place: " + errnoText(failure);
        discard(pending);
        return fail(error, why);
    }
    pending.release();
    struct stat info;
    if (placing == Placing::NewOnly && ::lstat(pending.m_target.c_str(), &info) == 0) {
        pending.m_placedNew = true;
        pending.m_device = info.st_dev;
        pending.m_inode = info.st_ino;
    }
    ESafeFile::syncFolder(folderOf(pending.m_target));
    return true;
}

bool ESafeFile::withdraw(Pending& pending) noexcept
{
    if (!pending.m_placedNew)
        return false;
    pending.m_placedNew = false;
    struct stat info;
    if (::lstat(pending.m_target.c_str(), &info) != 0 || info.st_dev != pending.m_device ||
        info.st_ino != pending.m_inode)
        return false;
    return ::unlink(pending.m_target.c_str()) == 0;
}

int ESafeFile::renameNew(const std::string& from, const std::string& to)
{
    placeMeanwhileForTests(to);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system that cannot rename without replacing.
    struct stat info;
    if (::lstat(from.c_str(), &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode))
        return moveFolderNew(from, to, info.st_mode & 07777);
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

std::string ESafeFile::renameNewError(const std::string& to, int error)
{
    if (error == EEXIST)
        return "cannot put " + to + " in place: it appeared while the work ran (another run may have written it), " +
               "and it is not replaced";
    return "cannot put " + to + " in place: " + errnoText(error);
}

void ESafeFile::discard(Pending& pending) noexcept
{
    if (!pending.isPrepared())
        return;
    ::unlink(pending.m_temporary.c_str());
    pending.release();
}

int ESafeFile::holdTemporaryFolder(const std::string& folder)
{
    if (folder.empty() || folder.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kFolderSlots; ++i) {
        if (s_folderUsed[i])
            continue;
        std::memcpy(s_folders[i], folder.c_str(), folder.size() + 1);
        s_folderUsed[i] = 1;
        return i;
    }
    return -1;
}

void ESafeFile::releaseTemporaryFolder(int handle) noexcept
{
    if (handle >= 0 && handle < kFolderSlots)
        s_folderUsed[handle] = 0;
}

void ESafeFile::removeTemporaries() noexcept
{
    for (int i = 0; i < kSlots; ++i)
        if (s_used[i])
            ::unlink(s_names[i]);
    for (int i = 0; i < kFolderSlots; ++i)
        if (s_folderUsed[i])
            removeTreeAt(AT_FDCWD, s_folders[i], 0);
}

void ESafeFile::setNotingReads(bool on)
{
    ReadFiles& reads = readFiles();
    std::lock_guard<std::mutex> guard(reads.lock);
    reads.noting = on;
    if (!on)
        reads.files.clear();
}

void ESafeFile::noteRead(const std::string& localPath)
{
    ReadFiles& reads = readFiles();
    std::lock_guard<std::mutex> guard(reads.lock);
    struct stat info;
    if (!reads.noting || localPath.empty() || ::stat(localPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return;
    reads.files.emplace(std::make_pair(info.st_dev, info.st_ino), localPath);
}

std::string ESafeFile::readFileAt(const std::string& path)
{
    ReadFiles& reads = readFiles();
    std::lock_guard<std::mutex> guard(reads.lock);
    struct stat info;
    if (!reads.noting || reads.files.empty() || ::stat(path.c_str(), &info) != 0)
        return std::string();
    const auto found = reads.files.find(std::make_pair(info.st_dev, info.st_ino));
    return found == reads.files.end() ? std::string() : found->second;
}

void ESafeFile::syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
