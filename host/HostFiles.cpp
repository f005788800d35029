/*
 * Collects which files and folders a verb reads, writes, replaces or owns, and tells before
 * anything runs whether those uses would destroy each other. Each check returns the text of the
 * first conflict it finds, or an empty string for none. conflict looks within one set of uses,
 * conflictWith holds a new verb against the uses gathered so far, and conflictOfLastWrite tests
 * one more output path without recording it. Paths are stored as given and identified anew at each
 * comparison, so the answer follows the file system at that moment, including links and drive
 * paths.
 */
#include "HostFiles.h"

#include "HostPaths.h"
#include "HostSettingsFile.h"

#include <confstore/ESettings.h>
#include <sysio/ELocalPath.h>
#include <sysio/EPathMap.h>
#include <sysio/ESafeFile.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// What two paths are compared by: device and inode when the file exists, the canonical path when
// it does not exist yet.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string canonical;
};

// The file the module finds for the path (a drive path through the drive table, a name of
// another case by a look-up that ignores case), links followed.
std::string realFile(const std::string& path)
{
    // A path that cannot be mapped to a local one is used as it stands.
    const std::string local = HostPaths::localPathOf(path);
    return ESafeFile::realPath(local.empty() ? path : local);
}

Identity identityOf(const std::string& path)
{
    Identity id;
    const std::string real = realFile(path);
    struct stat info;
    if (::stat(real.c_str(), &info) == 0) {
        id.exists = true;
        id.device = info.st_dev;
        id.inode = info.st_ino;
    }
    std::error_code error;
    // weakly_canonical resolves the part of the path that exists and keeps the rest, so a target
    // that is still to be made gets a comparable path too. If that fails, the path is only made
    // absolute and tidied as text.
    fs::path canonical = fs::weakly_canonical(fs::absolute(real, error), error);
    id.canonical = error ? fs::absolute(real).lexically_normal().string() : canonical.string();
    return id;
}

bool same(const Identity& a, const Identity& b)
{
    // Two names for one existing file, such as hard links, share device and inode and count as the
    // same even though their paths differ. A file that exists never equals one that does not. Only
    // when both are missing do the paths decide.
    if (a.exists || b.exists)
        return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
    return a.canonical == b.canonical;
}

std::string folderOf(const std::string& path)
{
    // The parent is taken after links are followed, so a link counts as lying in the folder of the
    // file it points to. A bare name gives ".", the current folder.
    const fs::path parent = fs::path(realFile(path)).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A database file or log the host wrote: a JSON text. The old generation's files are lines of
// records.
bool isHostFile(const std::string& path)
{
    // Only the first character that is not white space is looked at. A file that is empty, blank
    // or cannot be opened answers false and is therefore treated like one of the old generation's
    // files.
    std::ifstream in(path, std::ios::binary);
    char c = 0;
    while (in.get(c))
        if (!std::isspace(static_cast<unsigned char>(c)))
            return c == '{';
    return false;
}

} // namespace

// An empty path stands for an option that was not given and is not recorded; the other methods
// that record a file do the same.
void HostFiles::reads(const std::string& path, const std::string& what)
{
    if (!path.empty())
        m_reads.push_back({path, what});
}

void HostFiles::readsTarget(const std::string& path, const std::string& what)
{
    // Recorded as an ordinary read as well, so the conflict checks cover it without knowing of the
    // second list.
    reads(path, what);
    if (!path.empty())
        m_readTargets.push_back(path);
}

void HostFiles::readsFolder(const std::string& folder, const std::string& what)
{
    // Unlike a file path, an empty folder is not skipped: it means the current folder.
    m_readFolders.push_back({folder.empty() ? std::string(".") : folder, what});
}

std::vector<std::string> HostFiles::writtenFiles() const
{
    std::vector<std::string> files;
    for (const Named& written : m_writes)
        files.push_back(written.path);
    return files;
}

void HostFiles::writes(const std::string& path, const std::string& what)
{
    if (!path.empty())
        m_writes.push_back({path, what});
}

// Kept apart from the writes: conflict does not look at this list, only conflictWith does, where
// it is held against what earlier verbs wrote. A target that is also to be checked as a write has
// to be recorded with writes too.
void HostFiles::makesAnew(const std::string& path, const std::string& what)
{
    if (!path.empty())
        m_madeAnew.push_back({path, what});
}

void HostFiles::replacesFolder(const std::string& folder, const std::string& what)
{
    if (!folder.empty())
        m_replacedFolders.push_back({folder, what});
}

// These reads outlast a single verb: conflictWith holds them against what each later verb writes
// or replaces.
void HostFiles::readsThroughout(const std::string& path, const std::string& what)
{
    if (!path.empty())
        m_readsThroughout.push_back({path, what});
}

void HostFiles::readsSettingsFolders()
{
    for (const HostSettingsFile::Folder& folder : HostSettingsFile::folders()) {
        // The setting may contain path variables, so they are substituted before the path is
        // resolved to a local one. Settings that are empty or name no existing folder add nothing.
        const EString named = EPathMap::substitutePath(ESettings::getStringSetting(folder.key, 0));
        const std::string local = named.isEmpty() ? std::string() : ELocalPath::resolve(named);
        std::error_code error;
        if (!local.empty() && fs::is_directory(local, error))
            m_readFoldersThroughout.push_back({local, std::string(folder.what) + " named by the settings"});
    }
}

void HostFiles::ownsFolder(const std::string& folder, const std::string& owner, const std::string& what)
{
    // The owner is the path of the target the folder belongs to; conflictWith compares owners as
    // files, so two spellings of one target count as one owner.
    if (!folder.empty())
        m_owned.push_back({{folder, what}, owner});
}

bool HostFiles::writesFile(const std::string& path) const
{
    const Identity file = identityOf(path);
    for (const Named& written : m_writes)
        if (same(identityOf(written.path), file))
            return true;
    return false;
}

namespace {
// Only a pointer is held here, so the object it points to has to live for as long as earlierUses
// may be asked. It is null until one is set.
const HostFiles* s_earlierUses = nullptr;
}

const HostFiles* HostFiles::earlierUses() { return s_earlierUses; }

void HostFiles::setEarlierUses(const HostFiles* files) { s_earlierUses = files; }

void HostFiles::setVerb(const std::string& verb)
{
    // Stamps the entries present now and overwrites any verb they carry. It therefore belongs
    // after a verb's uses are recorded and before they are added to a set shared with other verbs.
    // Owned folders and read targets are left out.
    for (std::vector<Named>* list : {&m_reads, &m_madeAnew, &m_readFolders, &m_writes, &m_replacedFolders,
                                     &m_readsThroughout, &m_readFoldersThroughout})
        for (Named& named : *list)
            named.verb = verb;
}

// Appends every list and drops no duplicates. The entries keep the verb they were stamped with, so
// a later message can still name it.
void HostFiles::add(const HostFiles& other)
{
    m_madeAnew.insert(m_madeAnew.end(), other.m_madeAnew.begin(), other.m_madeAnew.end());
    m_reads.insert(m_reads.end(), other.m_reads.begin(), other.m_reads.end());
    m_readTargets.insert(m_readTargets.end(), other.m_readTargets.begin(), other.m_readTargets.end());
    m_readFolders.insert(m_readFolders.end(), other.m_readFolders.begin(), other.m_readFolders.end());
    m_writes.insert(m_writes.end(), other.m_writes.begin(), other.m_writes.end());
    m_replacedFolders.insert(m_replacedFolders.end(), other.m_replacedFolders.begin(), other.m_replacedFolders.end());
    m_readsThroughout.insert(m_readsThroughout.end(), other.m_readsThroughout.begin(), other.m_readsThroughout.end());
    m_readFoldersThroughout.insert(m_readFoldersThroughout.end(), other.m_readFoldersThroughout.begin(),
                                   other.m_readFoldersThroughout.end());
    m_owned.insert(m_owned.end(), other.m_owned.begin(), other.m_owned.end());
}

// This object holds the uses of the earlier verbs and those that last throughout; the argument is
// the verb about to run. The two sides are not interchangeable, since mostly the new verb's writes
// are tested against the older reads.
std::string HostFiles::conflictWith(const HostFiles& use) const
{
    // A verb at odds with itself is reported first, before it is compared with the others.
    const std::string own = use.conflict();
    if (!own.empty())
        return own;
    for (const Named& read : m_readsThroughout) {
        for (const Named& written : use.m_writes)
            if (sameFile(written.path, read.path))
                return written.text() + " and " + read.text() + " are one file; nothing was run";
        for (const Named& folder : use.m_replacedFolders)
            if (isInside(read.path, folder.path))
                return "replacing " + folder.text() + " would remove " + read.text() + "; nothing was run";
    }
    for (const Named& folder : m_readFoldersThroughout) {
        for (const Named& written : use.m_writes) {
            std::error_code error;
            const std::string real = realFile(written.path);
            // Three things have to hold: the target exists as a regular file, it lies directly in
            // the folder, and it is not a file the host wrote. A new file, or a JSON database
            // there that is written again, is let through.
            if (fs::is_regular_file(real, error) && sameFile(folderOf(written.path), folder.path) && !isHostFile(real))
                return written.text() + " is a file of " + folder.text() +
                       ", whose files the import reads; "
                       "nothing was run";
        }
        // The folder counts as inside itself, so replacing exactly the folder that is read is
        // refused as well.
        for (const Named& replaced : use.m_replacedFolders)
            if (isInside(folder.path, replaced.path))
                return "replacing " + replaced.text() + " would remove " + folder.text() + "; nothing was run";
    }
    // A database the line made earlier stays open in q7host: a verb that makes its file anew
    // would find it there and fail.
    for (const Named& made : use.m_madeAnew)
        for (const Named& written : m_writes)
            if (sameFile(made.path, written.path))
                return made.what + " " + made.path + (made.verb.empty() ? std::string() : " of " + made.verb) +
                       " is also " + written.what + (written.verb.empty() ? std::string() : " of " + written.verb) +
                       ": a verb that makes its target anew cannot take the database an earlier verb of the line "
                       "makes there; run the two one after the other, or give each a target of its own; nothing "
                       "was run";
    // Sharing a folder is a conflict only between different targets. Two verbs that work on the
    // same target may both own its folder.
    for (const Owned& mine : use.m_owned)
        for (const Owned& other : m_owned)
            if (sameFile(mine.folder.path, other.folder.path) && !sameFile(mine.owner, other.owner))
                return "the target " + mine.owner + " and the target " + other.owner +
                       " of an earlier verb would share " + mine.folder.what + " " + mine.folder.path +
                       "; nothing was run";
    return std::string();
}

bool HostFiles::sameFile(const std::string& a, const std::string& b) { return same(identityOf(a), identityOf(b)); }

bool HostFiles::isInside(const std::string& path, const std::string& folder)
{
    const Identity inner = identityOf(path);
    const Identity outer = identityOf(folder);
    // Compared by identity first, so the folder itself counts as inside even when it is reached by
    // another path.
    if (same(inner, outer))
        return true;
    // The closing slash keeps neighbours apart: "/a/out2/p" starts with "/a/out" but not with
    // "/a/out/". The root folder already ends in one and gets no second.
    const std::string prefix = outer.canonical.back() == '/' ? outer.canonical : outer.canonical + "/";
    return inner.canonical.compare(0, prefix.size(), prefix) == 0;
}

std::string HostFiles::conflict() const
{
    for (const Named& written : m_writes) {
        for (const Named& read : m_reads)
            if (sameFile(written.path, read.path))
                return written.text() + " and " + read.text() + " are one file; nothing was run";
        std::error_code error;
        const std::string real = realFile(written.path);
        // A target that is not there yet cannot be one of the old files in a read folder, so the
        // folder test is skipped for it; the test against single files above has been made
        // already.
        if (!fs::is_regular_file(real, error))
            continue;
        for (const Named& folder : m_readFolders)
            if (sameFile(folderOf(written.path), folder.path) && !isHostFile(real))
                return written.text() + " is a file of " + folder.text() +
                       ", whose files the import reads; nothing was run";
    }
    // Replacing a folder removes what lies in it at any depth, so a read file anywhere below is a
    // conflict.
    for (const Named& folder : m_replacedFolders)
        for (const Named& read : m_reads)
            if (isInside(read.path, folder.path))
                return "replacing " + folder.text() + " would remove " + read.text() + "; nothing was run";
    return std::string();
}

// Tests one more output against everything recorded here, including the files written and the
// folders replaced. The path itself is not added, so a second call with another path does not
// compare the two.
std::string HostFiles::conflictOfLastWrite(const std::string& path, const std::string& what) const
{
    if (path.empty())
        return std::string();
    const Named last{path, what};
    for (const Named& read : m_readsThroughout)
        if (sameFile(path, read.path))
            return last.text() + " and " + read.text() + " are one file; nothing was run";
    for (const Named& read : m_reads)
        if (sameFile(path, read.path))
            return last.text() + " and " + read.text() + " are one file; nothing was run";
    for (const Named& written : m_writes)
        if (sameFile(path, written.path))
            return last.text() + " and " + written.text() + " are one file; nothing was run";
    // A file written into a folder that is replaced is refused here, a case conflict does not test
    // for recorded writes.
    for (const Named& folder : m_replacedFolders)
        if (isInside(path, folder.path))
            return last.text() + " lies in " + folder.text() + ", which is replaced; nothing was run";
    std::error_code error;
    const std::string real = realFile(path);
    // As in conflict, only an existing file that the host did not write can be one of the old
    // files the import reads.
    if (fs::is_regular_file(real, error) && !isHostFile(real))
        for (const Named& folder : m_readFolders)
            if (sameFile(folderOf(path), folder.path))
                return last.text() + " is a file of " + folder.text() +
                       ", whose files the import reads; nothing "
                       "was run";
    return std::string();
}
