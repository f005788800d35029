#include "HostStagedFolder.h"

#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
    std::string pattern = (parent / ("." + place.filename().string() + ".XXXXXX")).string();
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
    ELocalPath::redirect(m_moduleFolder, m_staging);
    m_redirected = true;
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
    std::error_code error;
    const bool exists = fs::exists(m_folder, error);
    bool ok = true;
    if (isEmptyFolder(m_staging)) {
        // The new result has no such folder: a folder it replaces goes.
        if (exists && m_mode == Mode::Replace)
            fs::remove_all(m_folder, error);
    } else if (!exists) {
        if (std::rename(m_staging.c_str(), m_folder.c_str()) != 0) {
            ok = false;
            if (why)
                *why = "cannot put " + m_folder + " in place: " + std::strerror(errno);
        }
    } else {
        keepPermissions(m_staging, m_folder);
        if (m_mode == Mode::Merge) {
            ok = mergeInto(m_staging, m_folder, why);
        } else if (::renameat2(AT_FDCWD, m_staging.c_str(), AT_FDCWD, m_folder.c_str(), RENAME_EXCHANGE) != 0) {
            // A file system that cannot exchange two names: the old folder steps aside first.
            const std::string aside = m_staging + ".old";
            int failure = 0;
            if (std::rename(m_folder.c_str(), aside.c_str()) != 0) {
                failure = errno;
            } else if (std::rename(m_staging.c_str(), m_folder.c_str()) != 0) {
                failure = errno;
                std::rename(aside.c_str(), m_folder.c_str());
            } else {
                fs::remove_all(aside, error);
            }
            ok = failure == 0;
            if (!ok && why)
                *why = "cannot put " + m_folder + " in place: " + std::strerror(failure);
        }
    }
    // What is left under the temporary name: the old folder after an exchange, an empty or
    // merged folder, or the new folder that could not be put in place.
    fs::remove_all(m_staging, error);
    ESafeFile::releaseTemporaryFolder(m_held);
    m_held = -1;
    m_staging.clear();
    return ok;
}

void HostStagedFolder::discard()
{
    endRedirect();
    if (m_staging.empty())
        return;
    std::error_code error;
    fs::remove_all(m_staging, error);
    ESafeFile::releaseTemporaryFolder(m_held);
    m_held = -1;
    m_staging.clear();
}
