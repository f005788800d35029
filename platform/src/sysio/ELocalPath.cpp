#include <sysio/ELocalPath.h>

#include "EFolderListing.h"

#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isSep(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

wchar_t upperLetter(wchar_t ch) { return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch; }

// The number of values of the drive table.
int countOfDriveEntries()
{
    const EString key = ELocalPath::drivesKey();
    return std::max(ESettings::getCountOfValues(key), ESettings::getCountOfDefaults(key));
}

// The name an entry of the drive table maps ("C" or "\\SERVER\share", the part before its
// "="), "" for an entry that is neither.
EString mappedNameOf(const EString& entry)
{
    if (entry.size() >= 2 && entry[1] == L'=' && upperLetter(entry[0]) >= L'A' && upperLetter(entry[0]) <= L'Z')
        return EString(entry.substr(0, 1));
    if (entry.size() < 2 || !isSep(entry[0]) || !isSep(entry[1]))
        return EString();
    const size_t equals = entry.find(L'=');
    return equals == EString::npos ? EString() : EString(entry.substr(0, equals));
}

// Whether two mapped names ("C", "\\SERVER\share") are one: letters, servers and shares in any
// case, "\" and "/" alike.
bool sameMappedName(const EString& a, const EString& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(isSep(a[i]) && isSep(b[i])) && EString::toUpper(a[i]) != EString::toUpper(b[i]))
            return false;
    return true;
}

// Index of the drive-table entry of a mapped name, -1 when none.
int findDriveEntry(const EString& mapped, EString* directory)
{
    const EString key = ELocalPath::drivesKey();
    const int count = countOfDriveEntries();
    for (int i = 0; i < count; ++i) {
        const EString entry = ESettings::getStringSetting(key, i);
        const EString name = mappedNameOf(entry);
        if (!name.empty() && sameMappedName(name, mapped)) {
            if (directory)
                *directory = entry.substr(name.size() + 1);
            return i;
        }
    }
    return -1;
}

// The length of the share of a UNC path ("\\SERVER\share", 0 when the path names none).
size_t uncShareLength(const EString& path)
{
    if (path.size() < 3 || !isSep(path[0]) || !isSep(path[1]) || isSep(path[2]))
        return 0;
    size_t pos = 2;
    while (pos < path.size() && !isSep(path[pos]))
        ++pos;
    if (pos + 1 >= path.size() || isSep(path[pos + 1]))
        return 0;
    ++pos;
    while (pos < path.size() && !isSep(path[pos]))
        ++pos;
    return pos;
}

void setMappedFolder(const EString& mapped, const std::string& directory)
{
    const EString entry = mapped + L"=" + EString::fromUtf8(directory);
    int index = findDriveEntry(mapped, nullptr);
    if (index < 0)
        index = countOfDriveEntries();
    ESettings::setStringSetting(ELocalPath::drivesKey(), entry, index);
}

std::string mappedFolderOf(const EString& mapped)
{
    EString dir;
    if (findDriveEntry(mapped, &dir) < 0)
        return std::string();
    return dir.toLocalBytes();
}

std::string join(const std::string& base, const std::vector<std::string>& parts)
{
    std::string out = base;
    for (const std::string& p : parts) {
        if (!out.empty() && out.back() != '/')
            out += '/';
        out += p;
    }
    if (out.empty())
        out = ".";
    return out;
}

// The warning told for a name that stands for several entries of its folder, none of them spelled as
// it: which file was meant is not known.
EString severalText(const std::string& folder, const EString& name, const std::vector<std::string>& candidates)
{
    EString names;
    for (size_t i = 0; i < candidates.size(); ++i)
        names += EString(i == 0                       ? L""
                         : i + 1 == candidates.size() ? L" and "
                                                      : L", ") +
                 EString::fromUtf8(candidates[i]);
    return EString::formatted(L"The name %s in the folder %s stands for %s, which differ only in case, and is "
                              L"spelled as none of them: keep only the file you mean.",
                              name, EString::fromUtf8(folder.empty() ? std::string(".") : folder), names);
}

// Tells the error in the host log, once for the folder and the name.
void noteSeveral(const EString& text)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Message;
    entry.severity = 2;
    entry.module = L"ELocalPath";
    entry.text = text;
    for (const EHostLogEntry& told : EHostLog::entries())
        if (told.kind == entry.kind && told.module == entry.module && told.text == entry.text)
            return;
    EHostLog::append(entry);
}

// Folders resolved to other folders: the module path given, and its local path -> the other.
// For a folder whose new files only go to the other (overlay), a path below it resolves to the
// other folder's entry where it has one, else to the folder's own.
struct Redirect {
    EString folder;
    std::string from;
    std::string to;
    bool overlay = false;
};

std::vector<Redirect>& redirects()
{
    static std::vector<Redirect> s_redirects;
    return s_redirects;
}

} // namespace

bool ELocalPath::isDrivePath(const EString& path)
{
    return path.size() >= 2 && path[1] == L':' &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
           (path.size() == 2 || isSep(path[2]));
}

bool ELocalPath::isUncPath(const EString& path) { return uncShareLength(path) > 0; }

EString ELocalPath::driveOf(const EString& path)
{
    if (isDrivePath(path))
        return EString(path.substr(0, 2));
    return EString(path.substr(0, uncShareLength(path)));
}

namespace {

// How a path is resolved: for the work (the redirects apply; a name of several entries is told in
// the host log), for a text shown to the user (as it stands on the disk, nothing told), or for a
// check of the host (as for reading, the name of several entries said to the caller alone).
enum class Use { Reading, Writing, Shown, Checked };

// The entry of the folder a name of a path stands for: the name's own bytes when they are there,
// else the one entry it stands for in another case or encoding (EFolderListing), else its own
// bytes (a name that is not there yet).
std::string entryOf(const std::string& folder, const EString& name, Use use, EString* several)
{
    const std::string bytes = name.toLocalBytes();
    struct stat status {};
    if (::lstat((fs::path(folder) / bytes).c_str(), &status) == 0)
        return bytes;
    const EFolderListing::Found found = EFolderListing::find(folder, name);
    if (!found.entry.empty())
        return found.entry;
    if (found.candidates.size() > 1 && use != Use::Shown) {
        const EString text = severalText(folder, name, found.candidates);
        if (use == Use::Checked) {
            if (several && several->empty())
                *several = text;
        } else {
            noteSeveral(text);
        }
    }
    return bytes;
}

// Resolves the path from pos on below base (rooted: base is the root of a drive or of the file
// system, which ".." does not climb above).
std::string resolveFrom(std::string base, bool rooted, const EString& path, size_t pos, Use use, EString* several)
{
    std::vector<std::string> parts;
    while (pos < path.size()) {
        while (pos < path.size() && isSep(path[pos]))
            ++pos;
        size_t start = pos;
        while (pos < path.size() && !isSep(path[pos]))
            ++pos;
        if (pos == start)
            break;
        const EString name(path.substr(start, pos - start));
        if (name == L".")
            continue;
        if (name == L"..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back("..");
            continue;
        }
        parts.push_back(entryOf(join(base, parts), name, use, several));
        if (use == Use::Shown)
            continue;
        const std::string here = join(base, parts);
        std::error_code ec;
        for (const Redirect& r : redirects()) {
            if (here != r.from)
                continue;
            if (r.overlay) {
                // A new file goes to the other folder; one that is there is read there, else
                // the folder's own entry is.
                const std::string other = resolveFrom(r.to, true, path, pos, use, several);
                if (use == Use::Writing || fs::exists(fs::symlink_status(other, ec)))
                    return other;
                const std::string own = resolveFrom(here, true, path, pos, use, several);
                return fs::exists(fs::symlink_status(own, ec)) ? own : other;
            }
            base = r.to;
            parts.clear();
            rooted = true;
            break;
        }
    }
    return join(base, parts);
}

// The local path of a module path (see resolve and resolveForWriting).
std::string resolvePath(const EString& path, Use use, EString* several = nullptr)
{
    std::string base;
    size_t pos = 0;
    bool rooted = false;
    const EString drive = ELocalPath::driveOf(path);
    if (!drive.empty()) {
        base = mappedFolderOf(drive.size() == 2 ? EString(drive.substr(0, 1)) : drive);
        if (base.empty())
            return std::string();
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
        pos = drive.size();
        rooted = true;
    } else if (!path.empty() && isSep(path[0])) {
        base = "/";
        rooted = true;
    }
    return resolveFrom(base, rooted, path, pos, use, several);
}

} // namespace

std::string ELocalPath::resolve(const EString& path) { return resolvePath(path, Use::Reading); }

std::string ELocalPath::resolveForWriting(const EString& path) { return resolvePath(path, Use::Writing); }

std::string ELocalPath::resolveAsShown(const EString& path) { return resolvePath(path, Use::Shown); }

std::string ELocalPath::severalCandidatesIn(const EString& path)
{
    EString several;
    resolvePath(path, Use::Checked, &several);
    return several.toUtf8();
}

std::string ELocalPath::placeOf(const std::string& localPath)
{
    for (const Redirect& r : redirects()) {
        if (localPath == r.to)
            return r.from;
        if (localPath.size() > r.to.size() && localPath.compare(0, r.to.size(), r.to) == 0 &&
            localPath[r.to.size()] == '/')
            return r.from + localPath.substr(r.to.size());
    }
    return localPath;
}

void ELocalPath::redirect(const EString& folder, const std::string& localFolder)
{
    removeRedirect(folder);
    const std::string from = resolve(folder);
    if (!from.empty())
        redirects().push_back(Redirect{folder, from, localFolder, false});
}

void ELocalPath::redirectNewFiles(const EString& folder, const std::string& localFolder)
{
    removeRedirect(folder);
    const std::string from = resolve(folder);
    if (!from.empty())
        redirects().push_back(Redirect{folder, from, localFolder, true});
}

void ELocalPath::removeRedirect(const EString& folder)
{
    auto& list = redirects();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Redirect& r) { return r.folder == folder; }),
               list.end());
}

void ELocalPath::setDrive(wchar_t letter, const std::string& directory)
{
    setMappedFolder(EString(1, upperLetter(letter)), directory);
}

void ELocalPath::setShare(const EString& share, const std::string& directory)
{
    EString mapped(share);
    std::replace(mapped.begin(), mapped.end(), L'/', L'\\');
    setMappedFolder(mapped, directory);
}

void ELocalPath::removeDrive(wchar_t letter)
{
    const EString key = drivesKey();
    const int count = countOfDriveEntries();
    std::vector<EString> kept;
    for (int i = 0; i < count; ++i) {
        EString entry = ESettings::getStringSetting(key, i);
        if (!sameMappedName(mappedNameOf(entry), EString(1, letter)))
            kept.push_back(entry);
    }
    ESettings::defineSetting(key, ESettings::TypeString, {}, kept);
}

void ELocalPath::clearDrives() { ESettings::defineSetting(drivesKey(), ESettings::TypeString, {}, {}); }

std::string ELocalPath::getDrive(wchar_t letter) { return mappedFolderOf(EString(1, letter)); }

std::string ELocalPath::getShare(const EString& share) { return mappedFolderOf(share); }

EString ELocalPath::toModulePath(const std::string& localPath)
{
    EString out = EString::fromUtf8(localPath);
    std::replace(out.begin(), out.end(), L'/', L'\\');
    return out;
}
