/*
 * Tests, makes and searches folders, after ELocalPath has turned the given paths into local ones.
 * A search reads the folder once: findFirstFile fills and sorts m_matches, and findNextFile walks
 * through it with m_next. getFoundFullName and isFoundDirectory speak of the entry just before
 * m_next, the one handed out last. Files that appear or vanish after findFirstFile therefore do
 * not change the running search.
 */
#include <sysio/EDir.h>

#include <corekit/EResourceFailure.h>
#include <sysio/ELocalPath.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

bool EDir::existDir(const EString& path)
{
    std::string local = ELocalPath::resolve(path);
    // With an error code to fill, the file system call does not throw; a path that cannot be
    // examined answers false.
    std::error_code ec;
    return !local.empty() && fs::is_directory(local, ec);
}

bool EDir::existPath(const EString& path)
{
    std::string local = ELocalPath::resolve(path);
    std::error_code ec;
    return !local.empty() && fs::exists(local, ec);
}

// Bit 0 stands for A and bit 25 for Z: with just A and C present the mask is 1 + 4 = 5.
unsigned long EDir::getLogicalDrives()
{
    unsigned long mask = 0;
    for (int i = 0; i < 26; ++i) {
        std::string dir = ELocalPath::getDrive(static_cast<wchar_t>(L'A' + i));
        std::error_code ec;
        if (!dir.empty() && fs::is_directory(dir, ec))
            mask |= 1ul << i;
    }
    return mask;
}

bool EDir::makeDir(const EString& path)
{
    std::string local = ELocalPath::resolve(path);
    if (local.empty())
        return false;
    std::error_code ec;
    fs::create_directories(local, ec);
    // What is there in the end decides, so a folder that existed before counts as made.
    return fs::is_directory(local, ec);
}

// The whole name must fit the pattern, without regard to case; "?" takes exactly one character and
// "*" any number, also none.
bool EDir::matchWildcard(const EString& pattern, const EString& name)
{
    // Iterative match with back-tracking to the last "*".
    size_t p = 0, n = 0, star = EString::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || EString::toUpper(pattern[p]) == EString::toUpper(name[n]))) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            star = p++;
            mark = n;
        } else if (star != EString::npos) {
            // The last star takes one character more and the rest of the pattern is tried anew.
            // For "*ab" and "aab" the first try fails at the second a; then the star takes the
            // first a, and "ab" fits.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // Stars left over may stand for nothing, so "a*" fits "a".
    while (p < pattern.size() && pattern[p] == L'*')
        ++p;
    return p == pattern.size();
}

bool EDir::findFirstFile(const EString& pattern, EString& name)
{
    // Drops the results of an earlier search: one object runs one search at a time.
    findClose();
    size_t sep = pattern.find_last_of(L"\\/");
    m_dir = sep == EString::npos ? EString() : EString(pattern.substr(0, sep));
    EString namePattern = sep == EString::npos ? pattern : EString(pattern.substr(sep + 1));
    // Without a separator the working folder is searched; with nothing before the separator, as in
    // "\x*", it is the root.
    std::string local =
        sep == EString::npos ? std::string(".") : ELocalPath::resolve(m_dir.empty() ? EString(L"\\") : m_dir);
    std::error_code ec;
    if (!local.empty())
        for (fs::directory_iterator it(local, ec), end; !ec && it != end; it.increment(ec)) {
            EString entry = EString::fromUtf8(it->path().filename().string());
            if (matchWildcard(namePattern, entry))
                m_matches.emplace_back(entry, it->is_directory(ec));
        }
    EResourceFailure::note(ec.value(), "the folder " + local + " cannot be read");
    // The file system promises no order; sorting by name makes the results repeatable.
    std::sort(m_matches.begin(), m_matches.end());
    return findNextFile(name);
}

bool EDir::findNextFile(EString& name)
{
    if (m_next >= m_matches.size())
        return false;
    name = m_matches[m_next++].first;
    return true;
}

void EDir::findClose()
{
    m_matches.clear();
    m_next = 0;
}

EString EDir::getFoundFullName() const
{
    // True before the first match. A findNextFile that finds no more leaves m_next alone, so the
    // last entry found stays the current one.
    if (m_next == 0 || m_next > m_matches.size())
        return EString();
    const EString& name = m_matches[m_next - 1].first;
    return m_dir.empty() ? name : m_dir + L"\\" + name;
}

bool EDir::isFoundDirectory() const { return m_next > 0 && m_next <= m_matches.size() && m_matches[m_next - 1].second; }
