#include <sysio/ELocalPath.h>

#include <confstore/ESettings.h>
#include <corekit/EResourceFailure.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isSep(wchar_t ch) { return ch == L'\\' || ch == L'/'; }

wchar_t upperLetter(wchar_t ch) { return (ch >= L'a' && ch <= L'z') ? static_cast<wchar_t>(ch - 32) : ch; }

// Index of the drive entry of letter in the drive list, -1 when none.
int findDriveEntry(wchar_t letter, EString* directory)
{
    const EString key = ELocalPath::drivesKey();
    int count = std::max(ESettings::getCountOfValues(key), ESettings::getCountOfDefaults(key));
    for (int i = 0; i < count; ++i) {
        EString entry = ESettings::getStringSetting(key, i);
        if (entry.size() >= 2 && entry[1] == L'=' && upperLetter(entry[0]) == upperLetter(letter)) {
            if (directory)
                *directory = entry.substr(2);
            return i;
        }
    }
    return -1;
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

// The entry of dir whose name equals name ignoring case (first in name order), "" if none.
std::string findNoCase(const std::string& dir, const std::string& name)
{
    std::error_code ec;
    const EString wanted = EString::fromUtf8(name);
    std::vector<std::string> hits;
    for (fs::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EString::fromUtf8(entry).equalsNoCase(wanted))
            hits.push_back(entry);
    }
    EResourceFailure::note(ec.value(), "the folder " + (dir.empty() ? std::string(".") : dir) + " cannot be read");
    if (hits.empty())
        return std::string();
    return *std::min_element(hits.begin(), hits.end());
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

namespace {

// Resolves the path from pos on below base (rooted: base is the root of a drive or of the file
// system, which ".." does not climb above).
std::string resolveFrom(std::string base, bool rooted, const EString& path, size_t pos, bool forWriting)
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
        std::string seg = EString(path.substr(start, pos - start)).toUtf8();
        if (seg == ".")
            continue;
        if (seg == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back(seg);
            continue;
        }
        const std::string dir = join(base, parts);
        std::error_code ec;
        if (!fs::exists(fs::path(dir) / seg, ec)) {
            std::string found = findNoCase(dir, seg);
            if (!found.empty())
                seg = found;
        }
        parts.push_back(seg);
        const std::string here = join(base, parts);
        for (const Redirect& r : redirects()) {
            if (here != r.from)
                continue;
            if (r.overlay) {
                // A new file goes to the other folder; one that is there is read there, else
                // the folder's own entry is.
                const std::string other = resolveFrom(r.to, true, path, pos, forWriting);
                if (forWriting || fs::exists(fs::symlink_status(other, ec)))
                    return other;
                const std::string own = resolveFrom(here, true, path, pos, forWriting);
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
std::string resolvePath(const EString& path, bool forWriting)
{
    std::string base;
    size_t pos = 0;
    bool rooted = false;
    if (ELocalPath::isDrivePath(path)) {
        base = ELocalPath::getDrive(path[0]);
        if (base.empty())
            return std::string();
        while (base.size() > 1 && base.back() == '/')
            base.pop_back();
        pos = 2;
        rooted = true;
    } else if (!path.empty() && isSep(path[0])) {
        base = "/";
        rooted = true;
    }
    return resolveFrom(base, rooted, path, pos, forWriting);
}

} // namespace

std::string ELocalPath::resolve(const EString& path) { return resolvePath(path, false); }

std::string ELocalPath::resolveForWriting(const EString& path) { return resolvePath(path, true); }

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
    const EString key = drivesKey();
    EString entry;
    entry += upperLetter(letter);
    entry += L'=';
    entry += EString::fromUtf8(directory);
    int index = findDriveEntry(letter, nullptr);
    if (index < 0)
        index = std::max(ESettings::getCountOfValues(key), ESettings::getCountOfDefaults(key));
    ESettings::setStringSetting(key, entry, index);
}

void ELocalPath::removeDrive(wchar_t letter)
{
    const EString key = drivesKey();
    int count = std::max(ESettings::getCountOfValues(key), ESettings::getCountOfDefaults(key));
    std::vector<EString> kept;
    for (int i = 0; i < count; ++i) {
        EString entry = ESettings::getStringSetting(key, i);
        if (!(entry.size() >= 2 && entry[1] == L'=' && upperLetter(entry[0]) == upperLetter(letter)))
            kept.push_back(entry);
    }
    ESettings::defineSetting(key, ESettings::TypeString, {}, kept);
}

void ELocalPath::clearDrives() { ESettings::defineSetting(drivesKey(), ESettings::TypeString, {}, {}); }

std::string ELocalPath::getDrive(wchar_t letter)
{
    EString dir;
    if (findDriveEntry(letter, &dir) < 0)
        return std::string();
    return dir.toUtf8();
}

EString ELocalPath::toModulePath(const std::string& localPath)
{
    EString out = EString::fromUtf8(localPath);
    std::replace(out.begin(), out.end(), L'/', L'\\');
    return out;
}
