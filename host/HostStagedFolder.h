#pragma once
// A folder of a result that an import fills (the libraries or the bitmaps and documents of a
// new project), built under a temporary name beside its place (".NAME.<random>") and put in
// its place only when the whole result is complete. While it is built, the folder's path
// resolves to the temporary one (ELocalPath::redirect), so the import sees the new folder
// only. A folder that is not committed is removed, and the folder in its place stays as it was.
//
// Two ways to put it in place:
// - Replace: the new folder takes the place of the folder there (which is removed); a new
//   folder that stayed empty removes the folder there (the new result has none).
// - Merge: each file of the new folder replaces the file of its name in the folder there; the
//   other files there stay.
// A new folder gets the permissions of the folder it replaces, else the usual ones; a file in it
// that replaces a file of the same name keeps that file's permissions. The folder under its
// temporary name is removed by a second Ctrl-C too (ESafeFile::removeTemporaries).

#include <corekit/EString.h>

#include <string>

class HostStagedFolder {
public:
    enum class Mode { Replace, Merge };

    // localFolder: the folder's place on this machine; moduleFolder: its path as the module
    // names it. Check isReady afterwards.
    HostStagedFolder(const std::string& localFolder, const EString& moduleFolder, Mode mode);
    ~HostStagedFolder();
    HostStagedFolder(const HostStagedFolder&) = delete;
    HostStagedFolder& operator=(const HostStagedFolder&) = delete;

    bool isReady() const { return !m_staging.empty(); }
    // Why the temporary folder could not be made.
    const std::string& error() const { return m_error; }
    const std::string& folder() const { return m_folder; }

    // Ends the redirect; paths of the folder name its place again.
    void endRedirect();
    // Puts the new folder in place; false with the reason in error (what is in place then
    // stays, and the new folder is removed).
    bool commit(std::string* error);
    // Removes the new folder; the folder in its place stays as it was.
    void discard();

private:
    std::string m_folder;
    EString m_moduleFolder;
    Mode m_mode;
    std::string m_staging;
    int m_held = -1; // the folder's handle for removeTemporaries
    bool m_redirected = false;
    std::string m_error;
};
