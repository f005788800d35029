#pragma once
// How a path text of the module becomes a path of this machine.
//
// The module writes paths with "\" ("dir\name"); "\" and "/" both separate. A drive path
// "X:\a\b" maps through the station's drive table (setting "STATION.Q7Host.Drives", values
// "X=DIR", set by q7host --drive X=DIR) to DIR/a/b; a drive without an entry does not exist.
// ".." never climbs above a drive's root. Other paths are local paths as given (relative to
// the working directory). Each name that does not exist under its exact spelling is looked
// up case-insensitively in its directory (old names are upper case); of several names that
// differ only in case, none of them spelled exactly, the first in name order is taken
// (upper-case letters come first). The caller's text keeps its spelling (EFileName::findFile).

#include <corekit/EString.h>

#include <string>

class ELocalPath {
public:
    // Local path of a module path; "" when it lies on a drive that does not exist. A path
    // that does not exist resolves as far as it exists and keeps the rest as written.
    static std::string resolve(const EString& path);
    // Whether the text starts with a drive letter and ":".
    static bool isDrivePath(const EString& path);

    // The drive table.
    static void setDrive(wchar_t letter, const std::string& directory);
    static void removeDrive(wchar_t letter);
    static void clearDrives();
    // Local directory of a drive, "" when it has no entry.
    static std::string getDrive(wchar_t letter);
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
