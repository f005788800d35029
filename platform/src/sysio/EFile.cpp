#include <sysio/EFile.h>

#include <sysio/CFileException.h>
#include <sysio/ECodePage.h>
#include <sysio/ELocalPath.h>

#include <corekit/EBaseException.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

int g_readFailAfter = -1;
bool g_closeFails = false;

std::map<std::string, ETime> &modificationTimes() {
    static std::map<std::string, ETime> m;
    return m;
}

std::string key(const std::string &local) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(local, ec);
    return ec ? local : p.string();
}

ETime fromEpoch(std::time_t t) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    return ETime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

bool statusOf(const std::string &local, const EString &name, EFileStatus &status) {
    status = EFileStatus();
    struct stat st {};
    if (local.empty() || ::stat(local.c_str(), &st) != 0)
        return false;
    status.m_ctime = fromEpoch(st.st_ctime);
    status.m_atime = fromEpoch(st.st_atime);
    status.m_mtime = fromEpoch(st.st_mtime);
    auto it = modificationTimes().find(key(local));
    if (it != modificationTimes().end())
        status.m_mtime = it->second;
    status.m_size = static_cast<unsigned long long>(st.st_size);
    status.m_szFullName = name;
    return true;
}

} // namespace

EFile::~EFile() {
    if (m_file)
        std::fclose(m_file);
}

bool EFile::open(const EString &name, unsigned flags, unsigned) {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_name = name;
    m_flags = flags;
    m_localPath = ELocalPath::resolve(name);
    std::error_code ec;
    if (!m_localPath.empty() && fs::is_regular_file(m_localPath, ec))
        m_file = std::fopen(m_localPath.c_str(), "rb");
    if (!m_file) {
        int err = errno;
        EString why = m_localPath.empty()
                          ? EString(L"its drive does not exist")
                          : (fs::exists(m_localPath, ec) && !fs::is_regular_file(m_localPath, ec)
                                 ? EString(L"it is not a file")
                                 : EString::fromUtf8(std::strerror(err ? err : ENOENT)));
        throw EBaseException(L"sysio", EString(),
                             EString::formatted(L"The file %s cannot be opened: %s.", name, why), 4, L"EFile",
                             __LINE__, err ? err : ENOENT);
    }
    return true;
}

void EFile::close() {
    if (!m_file)
        return;
    std::fclose(m_file);
    m_file = nullptr;
    if (g_closeFails) {
        g_closeFails = false;
        throw CFileException(m_name, EString::formatted(L"The file %s could not be closed.", m_name));
    }
}

void EFile::checkReadFault() {
    if (g_readFailAfter == 0) {
        g_readFailAfter = -1;
        throw CFileException(m_name, EString::formatted(L"The file %s could not be read.", m_name));
    }
    if (g_readFailAfter > 0)
        --g_readFailAfter;
}

size_t EFile::read(void *buffer, size_t count) {
    if (!m_file)
        return 0;
    size_t n = std::fread(buffer, 1, count, m_file);
    if (n < count && std::ferror(m_file))
        throw CFileException(m_name, EString::formatted(L"The file %s could not be read.", m_name));
    return n;
}

bool EFile::readLine(EString &line) {
    if (!m_file)
        return false;
    checkReadFault();
    std::string bytes;
    int c;
    bool any = false;
    while ((c = std::getc(m_file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        bytes += static_cast<char>(c);
    }
    if (std::ferror(m_file))
        throw CFileException(m_name, EString::formatted(L"The file %s could not be read.", m_name));
    if (!any)
        return false;
    if (c == '\n' && !bytes.empty() && bytes.back() == '\r')
        bytes.pop_back();
    line = ECodePage::decode1252(bytes);
    return true;
}

long long EFile::seek(long long offset, int from) {
    if (!m_file)
        return -1;
    int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    if (fseeko(m_file, static_cast<off_t>(offset), whence) != 0)
        return -1;
    return getPosition();
}

long long EFile::getPosition() const {
    return m_file ? static_cast<long long>(ftello(m_file)) : -1;
}

long long EFile::getLength() const {
    if (!m_file)
        return 0;
    struct stat st {};
    if (::fstat(fileno(m_file), &st) != 0)
        return 0;
    return static_cast<long long>(st.st_size);
}

bool EFile::getStatus(EFileStatus &status) const {
    return statusOf(m_localPath, m_name, status);
}

bool EFile::getStatus(const EString &name, EFileStatus &status) {
    return statusOf(ELocalPath::resolve(name), name, status);
}

void EFile::setModificationTime(const EString &name, const ETime &time) {
    modificationTimes()[key(ELocalPath::resolve(name))] = time;
}

void EFile::clearModificationTimes() {
    modificationTimes().clear();
}

void EFile::injectReadFailureAfter(int lines) {
    g_readFailAfter = lines;
}

void EFile::injectCloseFailure(bool fail) {
    g_closeFails = fail;
}
