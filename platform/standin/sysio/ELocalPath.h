#pragma once
// How a path text of the module becomes a path of this machine.
//
// The module writes paths with "\" ("dir\name"); "\" and "/" both separate. A drive path
// "X:\a\b" maps through the station's drive table (setting "STATION.Q7Host.Drives", values
// "X=DIR", set by q7host --drive X=DIR) to DIR/a/b; a drive without an entry does not exist. A UNC
// path "\\SERVER\share\a\b" maps the same way through an entry "\\SERVER\share=DIR" (server and
// share in any case); a share without an entry does not exist. ".." never climbs above a drive's
// or a share's root. Other paths are local paths as given (relative to the working directory).
//
// A name is the bytes it came from: a text read from bytes that are not UTF-8 holds each such
// byte escaped (EString::fromUtf8), and the name goes to the file system as exactly those bytes
// (EString::toLocalBytes). Each name that is not there under its own bytes is looked up in its
// folder (EFolderListing, which lists a folder once per run): in another case (old names are upper
// case), and, for a name of an old project read in Windows-1252, as the bytes Windows-1252 gives
// it. When several entries differ from it only in case, the one spelled exactly as it is taken;
// when none is, the name stays as written (nothing of it is found) and the host log gets a warning
// naming them all. The caller's text keeps its spelling (EFileName::findFile).

#include <corekit/EString.h>

#include <string>

class ELocalPath {
public:
    // Local path of a module path; "" when it lies on a drive or share that does not exist. A
    // path that does not exist resolves as far as it exists and keeps the rest as written.
    static std::string resolve(const EString& path);
    // The warning resolve tells for the path (a name of several entries that differ only in case,
    // none of them spelled as it), as text; "" when it tells none.
    static std::string severalCandidatesIn(const EString& path);
    // As resolve, for a text shown to the user: the place the path has on the disk, without the
    // folders redirected while a result is built, and a name of several entries told nowhere.
    static std::string resolveAsShown(const EString& path);
    // Whether the text starts with a drive letter and ":".
    static bool isDrivePath(const EString& path);
    // Whether the text starts with a UNC share, "\\SERVER\share" ("/" as well as "\").
    static bool isUncPath(const EString& path);
    // The drive ("C:") or UNC share ("\\SERVER\share") the path starts with, "" for none.
    static EString driveOf(const EString& path);

    // The drive table: drive letters and UNC shares.
    static void setDrive(wchar_t letter, const std::string& directory);
    static void setShare(const EString& share, const std::string& directory);
    static void removeDrive(wchar_t letter);
    static void clearDrives();
    // Local directory of a drive or share, "" when it has no entry.
    static std::string getDrive(wchar_t letter);
    static std::string getShare(const EString& share);
    static const wchar_t* drivesKey() { return L"STATION.Q7Host.Drives"; }

    // A folder resolved to another while the host builds a result under a temporary name:
    // the folder (a module path) and every path below it resolve below localFolder until the
    // redirect is removed.
    static void redirect(const EString& folder, const std::string& localFolder);
    // A folder that exists, whose new files the host builds in another folder (localFolder) and
    // puts in place with the result: a path below it resolves to the entry of localFolder where
    // there is one (a file written there in this run), else to the folder's own (what the work
    // reads); resolveForWriting always resolves it below localFolder. Until removeRedirect.
    static void redirectNewFiles(const EString& folder, const std::string& localFolder);
    static void removeRedirect(const EString& folder);
    // The local path a file of the path is written to: as resolve, but a path below a folder of
    // redirectNewFiles lies below the folder its new files go to.
    static std::string resolveForWriting(const EString& path);
    // The place a local path below a folder that a redirect resolves to stands for (the same path
    // below the redirected folder), for a text that names it; the path itself otherwise.
    static std::string placeOf(const std::string& localPath);

    // A module path for a local path (for texts shown to the module): "/" becomes "\".
    static EString toModulePath(const std::string& localPath);
};
