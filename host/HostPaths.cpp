#include "HostPaths.h"

#include "HostContext.h"

#include "HostFiles.h"

#include <corekit/EHostLog.h>
#include <corekit/EString.h>
#include <projstore/EsFileNameUtility.h>
#include <projstore/EsProject.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string systemText(int error) { return std::strerror(error); }

// What a file that is neither a regular file nor a folder is.
std::string specialKind(mode_t mode)
{
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a special file";
}

// The path as the user gave it, with the local path it stands for when that is not plain to see
// (an old drive path, a UNC share).
std::string shown(const std::string& given, const std::string& local)
{
    if (!local.empty() && !ELocalPath::driveOf(EString::fromUtf8(given)).empty())
        return given + " (" + local + ")";
    return given;
}

// "q7host: VERB: the ROLE PATH PROBLEM"; without a verb for the global options. A byte of a name
// that is no UTF-8 shows escaped ("\xE4").
void report(const std::string& verb, const std::string& role, const std::string& path, const std::string& problem)
{
    const std::string lead = verb.empty() ? std::string() : verb + ": ";
    const std::string line = "q7host: " + lead + "the " + role + " " + path + " " + problem;
    std::fprintf(stderr, "%s\n", EString::fromUtf8(line).toUtf8().c_str());
}

// Why the converter cannot take the path as given ("" when it can): a name of it that holds "\",
// which the converter takes for a folder separator, so that it would read or write another file
// (a\b.ZEF as the file b.ZEF of the folder a). An old drive path, a UNC path and a host path are
// the converter's own, where "\" separates.
std::string whyNotCarried(const std::string& given)
{
    const EString text = EString::fromUtf8(given);
    if (!ELocalPath::driveOf(text).empty() || given[0] == '\\' || given[0] == '$' ||
        given.find('\\') == std::string::npos)
        return std::string();
    std::filesystem::path here = given[0] == '/' ? std::filesystem::path("/") : std::filesystem::path();
    std::size_t pos = given[0] == '/' ? 1 : 0;
    while (pos < given.size()) {
        const std::size_t slash = std::min(given.find('/', pos), given.size());
        const std::string name = given.substr(pos, slash - pos);
        here /= name;
        struct stat status;
        if (name.find('\\') != std::string::npos && ::lstat(here.c_str(), &status) == 0)
            return "cannot be used: its name " + name +
                   " holds \"\\\", which the converter takes for a folder separator: rename it; nothing was run";
        pos = slash + 1;
    }
    return std::string();
}

// The local path of a path of the command line, or why it has none the checks can stand on: a
// name the converter cannot carry, or one that stands for several entries that differ only in case
// (the text to follow the path; "" when there is a local path).
std::string localPathOrProblem(const std::string& given, std::string& local)
{
    local.clear();
    std::string problem = whyNotCarried(given);
    if (!problem.empty())
        return problem;
    const std::string several = ELocalPath::severalCandidatesIn(HostContext::modulePathOf(given));
    if (!several.empty())
        return "cannot be used: " + several;
    local = HostPaths::localPathOf(given);
    return std::string();
}

// The folder a file of the path lies in ("." for a bare name).
std::filesystem::path folderOf(const std::string& local)
{
    const std::filesystem::path folder = std::filesystem::path(local).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// The library folder of a project (a folder named with the extension of the embedded libraries,
// NAME.q7e) that the file lies in, however deep and however reached (links followed); "" when
// there is none.
std::string libraryFolderAround(const std::string& local)
{
    std::string extension = EsFileNameUtility::getDotExtension(23).toUtf8();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(folderOf(local), error);
    if (error)
        return std::string();
    for (std::filesystem::path p = folder; p.has_relative_path(); p = p.parent_path()) {
        std::string name = p.filename().string();
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), std::string::npos, extension) == 0)
            return p.string();
    }
    return std::string();
}

} // namespace

std::string HostPaths::localPathOf(const std::string& given)
{
    return ELocalPath::resolve(HostContext::modulePathOf(given));
}

bool HostPaths::addDriveEntry(const std::string& option)
{
    const std::size_t equals = option.find('=');
    const EString mapped = EString::fromUtf8(option.substr(0, equals));
    const bool letter = equals == 1 && std::isalpha(static_cast<unsigned char>(option[0]));
    const bool share =
        equals != std::string::npos && ELocalPath::driveOf(mapped) == mapped && ELocalPath::isUncPath(mapped);
    if ((!letter && !share) || equals + 1 >= option.size()) {
        std::fflush(stdout);
        std::fprintf(stderr, "q7host: --drive wants X=DIR or \\\\SERVER\\share=DIR, got %s\n",
                     EString::fromUtf8(option).toUtf8().c_str());
        return false;
    }
    if (letter)
        ELocalPath::setDrive(static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(option[0]))),
                             option.substr(2));
    else
        ELocalPath::setShare(mapped, option.substr(equals + 1));
    return true;
}

bool HostPaths::checkSource(const std::string& verb, const std::string& role, const std::string& given, Kind kind,
                            Missing missing)
{
    if (given.empty()) {
        report(verb, role, "\"\"",
               kind == Kind::File ? "is an empty path: name a file" : "is an empty path: name a folder");
        return false;
    }
    std::string local;
    const std::string problem = localPathOrProblem(given, local);
    if (!problem.empty()) {
        report(verb, role, given, problem);
        return false;
    }
    const std::string path = shown(given, local);
    struct stat status;
    if (local.empty() || ::stat(local.c_str(), &status) != 0) {
        const int error = local.empty() ? ENOENT : errno;
        if (error == ENOENT) {
            if (missing == Missing::Allowed)
                return true;
            report(verb, role, path, "does not exist");
        } else {
            report(verb, role, path, "cannot be read: " + systemText(error));
        }
        return false;
    }
    if (kind == Kind::File) {
        if (S_ISDIR(status.st_mode)) {
            report(verb, role, path, "cannot be read: " + systemText(EISDIR));
            return false;
        }
        if (!S_ISREG(status.st_mode)) {
            report(verb, role, path, "cannot be read: it is " + specialKind(status.st_mode) + ", not a file");
            return false;
        }
        const int fd = ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            report(verb, role, path, "cannot be read: " + systemText(errno));
            return false;
        }
        ::close(fd);
        return true;
    }
    if (!S_ISDIR(status.st_mode)) {
        report(verb, role, path, "cannot be read: " + systemText(ENOTDIR));
        return false;
    }
    DIR* folder = ::opendir(local.c_str());
    if (!folder) {
        report(verb, role, path, "cannot be read: " + systemText(errno));
        return false;
    }
    ::closedir(folder);
    return true;
}

bool HostPaths::checkTarget(const std::string& verb, const std::string& role, const std::string& given)
{
    if (given.empty()) {
        report(verb, role, "\"\"", "is an empty path: name a file");
        return false;
    }
    std::string local;
    const std::string problem = localPathOrProblem(given, local);
    if (!problem.empty()) {
        report(verb, role, given, problem);
        return false;
    }
    const std::string path = shown(given, local);
    if (local.empty()) {
        report(verb, role, path,
               ELocalPath::isUncPath(EString::fromUtf8(given))
                   ? "cannot be written: its share has no entry (--drive '\\\\SERVER\\share=DIR')"
                   : "cannot be written: its drive has no entry (--drive X=DIR)");
        return false;
    }
    struct stat status;
    if (::stat(local.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            report(verb, role, path, "cannot be written: " + systemText(EISDIR));
            return false;
        }
        if (!S_ISREG(status.st_mode)) {
            report(verb, role, path, "cannot be written: it is " + specialKind(status.st_mode) + ", not a file");
            return false;
        }
        if (::access(local.c_str(), R_OK | W_OK) != 0) {
            report(verb, role, path, "cannot be written: " + systemText(errno));
            return false;
        }
    } else if (errno != ENOENT) {
        report(verb, role, path, "cannot be written: " + systemText(errno));
        return false;
    }
    // The file is written through a new file beside it: its folder, or the nearest one that
    // exists when the folder is still to be made, must take new files.
    std::filesystem::path folder = folderOf(local);
    while (::stat(folder.c_str(), &status) != 0) {
        const int error = errno;
        if (error != ENOENT || !folder.has_parent_path() || folder.parent_path() == folder) {
            report(verb, role, path, "cannot be written: " + folder.string() + ": " + systemText(error));
            return false;
        }
        folder = folder.parent_path();
    }
    if (!S_ISDIR(status.st_mode)) {
        report(verb, role, path, "cannot be written: " + folder.string() + ": " + systemText(ENOTDIR));
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        report(verb, role, path, "cannot be written: " + folder.string() + ": " + systemText(errno));
        return false;
    }
    return true;
}

bool HostPaths::checkLog(const std::string& given)
{
    const std::string local = localPathOf(given);
    struct stat status;
    if (::stat(local.c_str(), &status) != 0)
        return true;
    std::ifstream in(local, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (EHostLog::isJsonLinesLog(text))
        return true;
    report("", "log file", shown(given, local),
           "is no log of q7host: --log adds to a log of q7host only, and leaves any other file as it is; "
           "nothing was run");
    return false;
}

bool HostPaths::checkProjectFolders(const std::string& verb, const std::string& target, bool replaced)
{
    const std::string local = localPathOf(target);
    if (local.empty())
        return true; // refused by the target check
    const std::string around = libraryFolderAround(ESafeFile::realPath(local));
    if (!around.empty()) {
        report(verb, "target", shown(target, local),
               "lies in " + around +
                   ", the library folder of a project, which holds that project's libraries only: give the target "
                   "a folder of its own; nothing was run");
        return false;
    }
    const std::string folder = ELocalPath::resolve(EsProject::libraryDirectoryOf(HostContext::modulePathOf(target)));
    struct stat status;
    if (replaced && ::lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code error;
        const std::filesystem::path named = std::filesystem::read_symlink(folder, error);
        report(verb, "library folder", folder,
               "of the target is a symbolic link (to " + named.string() +
                   "): --overwrite replaces the library folder as a whole, and the folder the link names may "
                   "hold what is not the target's; nothing was run");
        return false;
    }
    // The database whose library folder this one is too: NAME.q7p for NAME, NAME for NAME.q7p.
    static const std::string kProject = ".q7p";
    auto endsWithProject = [](const std::string& path) {
        if (path.size() <= kProject.size())
            return false;
        std::string tail = path.substr(path.size() - kProject.size());
        for (char& c : tail)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return tail == kProject;
    };
    const std::string other =
        endsWithProject(target) ? target.substr(0, target.size() - kProject.size()) : target + kProject;
    const std::string otherLocal = localPathOf(other);
    if (otherLocal.empty() || ::stat(otherLocal.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        HostFiles::sameFile(target, other))
        return true;
    report(verb, "target", shown(target, local),
           "and the file " + other + " would share the library folder " + folder +
               (endsWithProject(target) ? " (and " + other + " stands where the target's project folder goes)"
                                        : std::string()) +
               ": give the target a name of its own; nothing was run");
    return false;
}

namespace {

// The folders made for targets, held while their verb runs, in fixed slots that a signal handler
// can read: a second Ctrl-C, which ends q7host at once, removes those that are still empty.
const int kMadeSlots = 16;
char s_madeFolders[kMadeSlots][PATH_MAX];
volatile sig_atomic_t s_madeUsed[kMadeSlots];

int holdMadeFolder(const std::string& folder)
{
    if (folder.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < kMadeSlots; ++i)
        if (!s_madeUsed[i]) {
            std::memcpy(s_madeFolders[i], folder.c_str(), folder.size() + 1);
            s_madeUsed[i] = 1;
            return i;
        }
    return -1;
}

} // namespace

void HostTargetFolder::removeEmptyMadeFolders() noexcept
{
    // A folder inside another is removed first: as many rounds as there are folders.
    for (int round = 0; round < kMadeSlots; ++round)
        for (int i = 0; i < kMadeSlots; ++i)
            if (s_madeUsed[i] && ::rmdir(s_madeFolders[i]) == 0)
                s_madeUsed[i] = 0;
}

HostTargetFolder::~HostTargetFolder()
{
    for (int slot : m_slots)
        if (slot >= 0)
            s_madeUsed[slot] = 0;
    // Innermost first; a folder that received anything stays.
    for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
        if (::rmdir(it->c_str()) != 0)
            break;
}

bool HostTargetFolder::make(const std::string& verb, const std::string& role, const std::string& given)
{
    const std::string local = HostPaths::localPathOf(given);
    if (local.empty())
        return true; // refused by the target check
    const std::filesystem::path folder = folderOf(local);
    std::vector<std::string> missing;
    struct stat status;
    for (std::filesystem::path p = folder; ::stat(p.c_str(), &status) != 0 && errno == ENOENT; p = p.parent_path()) {
        missing.insert(missing.begin(), p.string());
        if (!p.has_parent_path() || p.parent_path() == p)
            break;
    }
    if (missing.empty())
        return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        report(verb, role, shown(given, local),
               "cannot be written: its folder " + folder.string() + " cannot be made: " + error.message());
        // What was made before the failure goes again.
        for (auto it = missing.rbegin(); it != missing.rend(); ++it)
            ::rmdir(it->c_str());
        return false;
    }
    m_made.insert(m_made.end(), missing.begin(), missing.end());
    for (const std::string& made : missing)
        m_slots.push_back(holdMadeFolder(made));
    return true;
}
