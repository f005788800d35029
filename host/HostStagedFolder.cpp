#include "HostStagedFolder.h"

#include <corekit/EHostLog.h>
#include <projstore/EsProject.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool isEmptyFolder(const std::string& folder)
{
    std::error_code error;
    return fs::is_empty(folder, error) || error;
}

// Moves every file of the folder from into the folder to (made where missing), each replacing
// the file of its name there.
bool mergeInto(const fs::path& from, const fs::path& to, std::string* why)
{
    std::error_code error;
    fs::create_directories(to, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory(error)) {
            if (!mergeInto(entry.path(), target, why))
                return false;
            continue;
        }
        if (std::rename(entry.path().c_str(), target.c_str()) != 0) {
            if (why)
                *why = "cannot put " + target.string() + " in place: " + std::strerror(errno);
            return false;
        }
    }
    if (error && why)
        *why = "cannot read " + from.string() + ": " + error.message();
    return !error;
}

// Each file of the new folder whose name a file of the folder it replaces has keeps that file's
// permissions (a library the user made 0600 stays 0600).
void keepPermissions(const fs::path& fresh, const fs::path& old)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fresh, error)) {
        const fs::path before = old / entry.path().filename();
        struct stat now, was;
        if (::lstat(entry.path().c_str(), &now) != 0 || ::lstat(before.c_str(), &was) != 0)
            continue;
        if (S_ISDIR(now.st_mode) && S_ISDIR(was.st_mode))
            keepPermissions(entry.path(), before);
        else if (S_ISREG(now.st_mode) && S_ISREG(was.st_mode))
            ::chmod(entry.path().c_str(), was.st_mode & 07777);
    }
}

// The entries of a folder, read before any of them is moved or removed; read says whether the
// folder could be read.
std::vector<fs::path> entriesOf(const fs::path& folder, bool* read = nullptr)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    if (read)
        *read = !error;
    return entries;
}

// Removes the file or folder with everything in it, with one folder open at a time, so that it is
// removed also when few more files may be opened; links are removed, never followed.
void removeTree(const fs::path& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        for (const fs::path& entry : entriesOf(path))
            removeTree(entry);
        ::rmdir(path.c_str());
        return;
    }
    ::unlink(path.c_str());
}

// Whether the entry of the folder is a file the earlier result made: a file (not a link or a
// folder the user put in its place) of a name it made.
bool isMadeEarlier(const fs::path& entry, const std::set<std::string>& madeEarlier)
{
    struct stat info;
    return madeEarlier.count(entry.filename().string()) && ::lstat(entry.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Removes the files of the folder that the earlier result made; true when the folder is empty
// then.
bool removeMadeEarlier(const fs::path& folder, const std::set<std::string>& madeEarlier)
{
    for (const fs::path& entry : entriesOf(folder))
        if (isMadeEarlier(entry, madeEarlier))
            ::unlink(entry.c_str());
    return isEmptyFolder(folder.string());
}

// Exchanges the new folder with the folder in its place; answers where the replaced folder is
// now ("" with the reason in why when it could not be done, and then the folder in place stays).
std::string exchange(const std::string& fresh, const std::string& place, std::string* why)
{
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) == 0)
        return fresh;
    // A file system that cannot exchange two names: the old folder steps aside first.
    const std::string aside = fresh + ".old";
    int failure = 0;
    if (std::rename(place.c_str(), aside.c_str()) != 0) {
        failure = errno;
    } else if (std::rename(fresh.c_str(), place.c_str()) != 0) {
        failure = errno;
        std::rename(aside.c_str(), place.c_str());
    }
    if (failure == 0)
        return aside;
    if (why)
        *why = "cannot put " + place + " in place: " + std::strerror(failure);
    return std::string();
}

// Moves every entry of the replaced folder that the earlier result did not make, and that the
// new folder has no entry of its name for, into the new folder as it is (a link stays a link);
// answers the names that could not be moved.
std::vector<std::string> moveUsersEntries(const fs::path& replaced, const fs::path& fresh,
                                          const std::set<std::string>& madeEarlier)
{
    std::vector<std::string> stuck;
    bool read = false;
    const std::vector<fs::path> entries = entriesOf(replaced, &read);
    if (!read)
        stuck.push_back("(its list of files could not be read)");
    for (const fs::path& entry : entries) {
        const fs::path place = fresh / entry.filename();
        struct stat info;
        if (isMadeEarlier(entry, madeEarlier) || ::lstat(place.c_str(), &info) == 0)
            continue;
        if (ESafeFile::renameNew(entry.string(), place.string()) != 0)
            stuck.push_back(entry.filename().string());
    }
    return stuck;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

HostStagedFolder::HostStagedFolder(const std::string& localFolder, const EString& moduleFolder, Mode mode)
    : m_folder(ESafeFile::realPath(localFolder)), m_moduleFolder(moduleFolder), m_mode(mode)
{
    std::error_code error;
    const fs::path place(m_folder);
    const fs::file_status status = fs::status(place, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
        m_error = m_folder + " is not a folder";
        return;
    }
    fs::path parent = place.parent_path();
    if (parent.empty())
        parent = ".";
    fs::create_directories(parent, error);
    ESafeFile::removeLeftovers(parent.string(), place.filename().string());
    std::string pattern = (parent / (ESafeFile::temporaryPrefix(place.filename().string()) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    {
        // A second Ctrl-C, which ends the host at once, removes the folder too: it is held from
        // the moment it is made (Ctrl-C and SIGTERM wait until then).
        sigset_t stops, before;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        ::pthread_sigmask(SIG_BLOCK, &stops, &before);
        const bool made = ::mkdtemp(name.data()) != nullptr;
        const int failure = errno;
        if (made)
            m_held = ESafeFile::holdTemporaryFolder(name.data());
        ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (!made) {
            m_error = "cannot make a folder beside " + m_folder + ": " + std::strerror(failure);
            return;
        }
    }
    m_staging = name.data();
    // The new folder gets the permissions of the one it replaces, else the usual ones.
    struct stat info;
    mode_t bits = 0777;
    if (::stat(m_folder.c_str(), &info) == 0) {
        bits = info.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        bits &= ~mask;
    }
    ::chmod(m_staging.c_str(), bits);
    if (m_mode == Mode::AddTo)
        ELocalPath::redirectNewFiles(m_moduleFolder, m_staging);
    else
        ELocalPath::redirect(m_moduleFolder, m_staging);
    m_redirected = true;
}

std::unique_ptr<HostStagedFolder> HostStagedFolder::projectFolderOf(const EString& databaseFile)
{
    const EString folder = EsProject::projectDirectoryOf(databaseFile);
    const std::string local = ELocalPath::resolve(folder);
    std::error_code error;
    const fs::file_status status = fs::status(ESafeFile::realPath(local), error);
    // A file in the folder's place takes no copy: a copy fails as it would without the folder.
    if (fs::exists(status) && !fs::is_directory(status))
        return nullptr;
    return std::make_unique<HostStagedFolder>(local, folder, fs::exists(status) ? Mode::AddTo : Mode::New);
}

HostStagedFolder::~HostStagedFolder() { discard(); }

void HostStagedFolder::endRedirect()
{
    if (m_redirected)
        ELocalPath::removeRedirect(m_moduleFolder);
    m_redirected = false;
}

bool HostStagedFolder::commit(std::string* why)
{
    endRedirect();
    if (m_staging.empty()) {
        if (why)
            *why = m_error.empty() ? "nothing was built for " + m_folder : m_error;
        return false;
    }
    ESafeFile::stopHereForTests("placing", m_folder);
    // From here on the temporary name may hold the folder that is replaced, with files of the
    // user's that move on into the new one: a second Ctrl-C no longer removes it.
    ESafeFile::releaseTemporaryFolder(m_held);
    m_held = -1;
    bool ok = false;
    if (m_mode == Mode::AddTo) {
        ok = addTo(m_staging, m_folder, why);
        if (!ok)
            withdraw();
        removeTree(m_staging);
    } else {
        ok = m_mode == Mode::Replace ? replaceFolder(why) : m_mode == Mode::New ? placeNew(why) : mergeFolder(why);
    }
    m_staging.clear();
    return ok;
}

bool HostStagedFolder::mergeFolder(std::string* why)
{
    std::error_code error;
    bool ok = true;
    if (isEmptyFolder(m_staging)) {
        // Nothing to add.
    } else if (!fs::exists(m_folder, error)) {
        if (std::rename(m_staging.c_str(), m_folder.c_str()) != 0) {
            ok = false;
            if (why)
                *why = "cannot put " + m_folder + " in place: " + std::strerror(errno);
        }
    } else {
        keepPermissions(m_staging, m_folder);
        ok = mergeInto(m_staging, m_folder, why);
    }
    // What is left under the temporary name: an empty or merged folder, or the new folder that
    // could not be put in place.
    removeTree(m_staging);
    return ok;
}

bool HostStagedFolder::placeNew(std::string* why)
{
    if (isEmptyFolder(m_staging)) {
        removeTree(m_staging);
        return true;
    }
    const int failure = ESafeFile::renameNew(m_staging, m_folder);
    if (failure != 0) {
        if (why)
            *why = ESafeFile::renameNewError(m_folder, failure);
        removeTree(m_staging);
        return false;
    }
    struct stat info;
    if (::lstat(m_folder.c_str(), &info) == 0) {
        m_placedNew = true;
        m_device = info.st_dev;
        m_inode = info.st_ino;
        m_placedFrom = m_staging;
    }
    return true;
}

bool HostStagedFolder::replaceFolder(std::string* why)
{
    std::error_code error;
    const bool exists = fs::exists(m_folder, error);
    if (isEmptyFolder(m_staging)) {
        // The new result has no such folder: the earlier result's files go, and the folder with
        // them when nothing of the user's is left in it.
        if (exists && removeMadeEarlier(m_folder, m_madeEarlier))
            ::rmdir(m_folder.c_str());
        removeTree(m_staging);
        return true;
    }
    if (!exists) {
        const bool placed = std::rename(m_staging.c_str(), m_folder.c_str()) == 0;
        if (!placed && why)
            *why = "cannot put " + m_folder + " in place: " + std::strerror(errno);
        removeTree(m_staging);
        return placed;
    }
    keepPermissions(m_staging, m_folder);
    // The replaced folder takes the new one's temporary name, with a tail that no later run
    // takes for a leftover: when this run is ended by force before the files of the user's moved
    // on, they stay there (the name "….replaced").
    const std::string replacing = m_staging + ".replaced";
    if (std::rename(m_staging.c_str(), replacing.c_str()) != 0) {
        if (why)
            *why = "cannot put " + m_folder + " in place: " + std::strerror(errno);
        removeTree(m_staging);
        return false;
    }
    const std::string replaced = exchange(replacing, m_folder, why);
    if (replaced.empty()) {
        removeTree(replacing);
        return false;
    }
    ESafeFile::stopHereForTests("replacing", m_folder);
    // The folder that was replaced now lies under a temporary name: what the user put there
    // moves on into the new folder; the rest goes with it.
    const std::vector<std::string> stuck = moveUsersEntries(replaced, m_folder, m_madeEarlier);
    if (!stuck.empty()) {
        if (why)
            *why = "the files of yours " + joined(stuck) + " of the earlier " + m_folder +
                   " could not be moved into the new one: they are in " + replaced;
        return false;
    }
    removeTree(replaced);
    return true;
}

std::vector<std::string> HostStagedFolder::wouldReplace() const
{
    std::vector<std::string> taken;
    if (m_mode != Mode::AddTo || m_staging.empty())
        return taken;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(m_staging, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), m_staging, error);
        const fs::path place = fs::path(m_folder) / relative;
        struct stat info;
        if (it->is_directory(error) || ::lstat(place.c_str(), &info) != 0)
            continue;
        // A folder of the same name is added to; every other entry there would be replaced.
        taken.push_back(place.string());
    }
    return taken;
}

int HostStagedFolder::reportKeptFiles(const std::string& hint) const
{
    if (m_mayReplace)
        return 0;
    const std::vector<std::string> kept = wouldReplace();
    for (const std::string& place : kept) {
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Message;
        entry.severity = 4;
        entry.module = L"q7host";
        entry.text = EString::fromUtf8("The file " + place +
                                       " was there before the import, which made a file of its name: that file was "
                                       "not put in its place, and the project shows the file that was there " +
                                       hint);
        EHostLog::append(entry);
    }
    return static_cast<int>(kept.size());
}

bool HostStagedFolder::addTo(const std::string& from, const std::string& to, std::string* why)
{
    bool read = false;
    for (const fs::path& entry : entriesOf(from, &read)) {
        const fs::path place = fs::path(to) / entry.filename();
        struct stat there, made;
        if (::lstat(entry.c_str(), &made) != 0)
            continue;
        const bool taken = ::lstat(place.c_str(), &there) == 0;
        if (taken && S_ISDIR(made.st_mode) && S_ISDIR(there.st_mode)) {
            if (!addTo(entry.string(), place.string(), why))
                return false;
            continue;
        }
        int failure = 0;
        if (!taken) {
            failure = ESafeFile::renameNew(entry.string(), place.string());
        } else if (m_mayReplace && S_ISREG(made.st_mode) && S_ISREG(there.st_mode)) {
            ::chmod(entry.c_str(), there.st_mode & 07777);
            if (std::rename(entry.c_str(), place.c_str()) != 0)
                failure = errno;
        } else {
            continue; // the file there stays (wouldReplace named it)
        }
        if (failure != 0) {
            if (why)
                *why = failure == EEXIST ? ESafeFile::renameNewError(place.string(), failure)
                                         : "cannot put " + place.string() + " in place: " + std::strerror(failure);
            return false;
        }
        if (!taken && ::lstat(place.c_str(), &made) == 0)
            m_added.push_back({place.string(), static_cast<unsigned long long>(made.st_dev),
                               static_cast<unsigned long long>(made.st_ino)});
    }
    if (!read && why)
        *why = "cannot read " + from + " to put its files in place";
    return read;
}

void HostStagedFolder::withdraw()
{
    // The entries added to a folder that stays go again, the innermost first.
    for (auto it = m_added.rbegin(); it != m_added.rend(); ++it) {
        struct stat info;
        if (::lstat(it->path.c_str(), &info) != 0 || info.st_dev != it->device || info.st_ino != it->inode)
            continue;
        removeTree(it->path);
    }
    m_added.clear();
    if (!m_placedNew)
        return;
    m_placedNew = false;
    struct stat info;
    if (::lstat(m_folder.c_str(), &info) != 0 || info.st_dev != m_device || info.st_ino != m_inode)
        return;
    if (ESafeFile::renameNew(m_folder, m_placedFrom) == 0)
        removeTree(m_placedFrom);
}

void HostStagedFolder::discard()
{
    endRedirect();
    if (m_staging.empty())
        return;
    removeTree(m_staging);
    ESafeFile::releaseTemporaryFolder(m_held);
    m_held = -1;
    m_staging.clear();
}
