#include "HostStagedFolder.h"

#include "HostPlacement.h"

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

// An entry that takes the place of another keeps its permissions, owner and group (root's run over
// a user's project leaves the user's files the user's); the owner and group only where the run may
// set them.
void keepModeAndOwner(const std::string& entry, const struct stat& was)
{
    if (::lchown(entry.c_str(), was.st_uid, was.st_gid) != 0)
        (void)::lchown(entry.c_str(), static_cast<uid_t>(-1), was.st_gid);
    ::chmod(entry.c_str(), was.st_mode & 07777);
}

// Each file of the new folder whose name a file of the folder it replaces has keeps that file's
// permissions, owner and group (a library the user made 0600 stays 0600).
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
            keepModeAndOwner(entry.path().string(), was);
    }
}

// The entries of a folder, read before any of them is moved.
std::vector<fs::path> entriesOf(const fs::path& folder)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    return entries;
}

} // namespace

HostStagedFolder::HostStagedFolder(const std::string& localFolder, const EString& moduleFolder, Folder folder,
                                   ESafeFile::Placing placing)
    : m_folder(localFolder), m_moduleFolder(moduleFolder), m_folderKind(folder), m_placing(placing)
{
    std::error_code error;
    const fs::path place(m_folder);
    const fs::file_status status = fs::status(place, error);
    if (fs::exists(status) && !fs::is_directory(status)) {
        m_error = ESafeFile::realPath(m_folder) + " is not a folder";
        return;
    }
    m_existed = fs::exists(status);
    // A project folder that is a link gets its new files built within the folder it names.
    fs::path parent = addsToFolder() && ESafeFile::realPath(m_folder) != m_folder ? place : place.parent_path();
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
    // The new folder gets the permissions, owner and group of the one it replaces, else the usual
    // permissions.
    struct stat info;
    if (::stat(m_folder.c_str(), &info) == 0) {
        keepModeAndOwner(m_staging, info);
    } else {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        ::chmod(m_staging.c_str(), 0777 & ~mask);
    }
    if (addsToFolder())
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
    return std::make_unique<HostStagedFolder>(local, folder, Folder::Project, ESafeFile::Placing::NewOnly);
}

HostStagedFolder::~HostStagedFolder() { discard(); }

void HostStagedFolder::endRedirect()
{
    if (m_redirected)
        ELocalPath::removeRedirect(m_moduleFolder);
    m_redirected = false;
}

void HostStagedFolder::putInPlaceBy(HostPlacement& placement)
{
    endRedirect();
    if (m_staging.empty())
        return;
    // Once its steps are the placing's, the placing owns the temporary folder, with its handle: a
    // run that ends at once removes it until the placing's journal names it.
    placement.holdUntilPlaced(m_held);
    struct HandedOver {
        HostStagedFolder& folder;
        ~HandedOver()
        {
            folder.m_held = -1;
            folder.m_staging.clear();
        }
    } handedOver{*this};
    const std::string staging = m_staging;
    std::error_code error;
    const bool exists = fs::exists(m_folder, error);
    const bool replaces = m_placing == ESafeFile::Placing::Replace;
    if (m_folderKind == Folder::Libraries && replaces && exists) {
        keepPermissions(staging, m_folder);
        placement.replaceFolder(staging, m_folder, m_madeEarlier);
        return;
    }
    if (isEmptyFolder(staging)) {
        placement.removeAfter(staging);
        return;
    }
    // A project folder that is there gets the new files; so does one that appeared meanwhile, when
    // they may replace its files.
    if (m_folderKind == Folder::Project && exists && (m_existed || replaces)) {
        if (!m_existed)
            keepPermissions(staging, m_folder);
        addEntries(staging, m_folder, placement);
        placement.removeAfter(staging);
        return;
    }
    placement.put(staging, m_folder, ESafeFile::Placing::NewOnly);
}

void HostStagedFolder::addEntries(const std::string& from, const std::string& to, HostPlacement& placement) const
{
    for (const fs::path& entry : entriesOf(from)) {
        const fs::path place = fs::path(to) / entry.filename();
        struct stat there, made;
        if (::lstat(entry.c_str(), &made) != 0)
            continue;
        if (::lstat(place.c_str(), &there) != 0) {
            placement.put(entry.string(), place.string(), ESafeFile::Placing::NewOnly);
        } else if (S_ISDIR(made.st_mode) && S_ISDIR(there.st_mode)) {
            addEntries(entry.string(), place.string(), placement);
        } else if (m_placing == ESafeFile::Placing::Replace && S_ISREG(made.st_mode) && S_ISREG(there.st_mode)) {
            keepModeAndOwner(entry.string(), there);
            placement.put(entry.string(), place.string(), ESafeFile::Placing::Replace);
        }
        // Else the entry there stays (wouldReplace named it), and the new one goes.
    }
}

std::vector<std::string> HostStagedFolder::wouldReplace() const
{
    std::vector<std::string> taken;
    if (!addsToFolder() || m_staging.empty())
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
    if (m_placing == ESafeFile::Placing::Replace)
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

void HostStagedFolder::discard()
{
    endRedirect();
    if (m_staging.empty())
        return;
    HostPlacement::removeTree(m_staging);
    ESafeFile::releaseTemporaryFolder(m_held);
    m_held = -1;
    m_staging.clear();
}
