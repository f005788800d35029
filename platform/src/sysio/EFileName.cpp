#include <sysio/EFileName.h>

#include <sysio/EFile.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/stat.h>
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

bool EFileName::copyToFile(const EFileName& dest) const
{
    if (!existFile())
        return false;
    const std::string from = getLocalPath();
    std::string to = dest.getLocalPath();
    if (to.empty())
        return false;
    struct stat source {};
    if (::stat(from.c_str(), &source) != 0)
        return false;
    std::error_code ec;
    fs::path parent = fs::path(to).parent_path();
    if (!parent.empty())
        fs::create_directories(parent, ec);
    // The copy is written the one safe way: a copy that fails half-way leaves the earlier file.
    std::ifstream in(from, std::ios::binary);
    if (!in)
        return false;
    ESafeFile::Pending pending;
    const bool written = ESafeFile::prepare(
        to,
        [&in](std::ostream& out) {
            std::vector<char> block(1 << 16);
            while (in) {
                in.read(block.data(), static_cast<std::streamsize>(block.size()));
                out.write(block.data(), in.gcount());
            }
            if (in.bad())
                throw std::runtime_error("the file could not be read");
        },
        pending);
    if (!written)
        return false;
    // The complete copy takes the source's modification time before it takes its place, as the
    // host's file copy does: an earlier copy then never looks newer than the file it came from.
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1] = source.st_mtim;
    if (::utimensat(AT_FDCWD, pending.temporary().c_str(), times, AT_SYMLINK_NOFOLLOW) != 0) {
        ESafeFile::discard(pending);
        return false;
    }
    if (!ESafeFile::commit(pending))
        return false;
    EFile::copyFixedModificationTime(getFullName(), dest.getFullName());
    return true;
}

bool EFileName::hasSameBytesAs(const EFileName& other) const
{
    if (!existFile() || !other.existFile())
        return false;
    std::ifstream a(getLocalPath(), std::ios::binary);
    std::ifstream b(other.getLocalPath(), std::ios::binary);
    if (!a || !b)
        return false;
    std::vector<char> blockA(1 << 16), blockB(1 << 16);
    for (;;) {
        a.read(blockA.data(), static_cast<std::streamsize>(blockA.size()));
        b.read(blockB.data(), static_cast<std::streamsize>(blockB.size()));
        if (a.bad() || b.bad() || a.gcount() != b.gcount())
            return false;
        if (std::memcmp(blockA.data(), blockB.data(), static_cast<size_t>(a.gcount())) != 0)
            return false;
        if (!a || !b) // the end of one of them: then of both, as they read alike
            return a.eof() && b.eof();
    }
}
