#pragma once
// A folder of a result that an import fills (the libraries or the bitmaps and documents of a
// new project), built under a temporary name beside its place (ESafeFile::temporaryPrefix and a
// random part; the leftovers of ended runs for that place go first, ESafeFile::removeLeftovers)
// and put in its place only when the whole result is complete, by the placing of the whole result
// (HostPlacement, which puts it in place with the result's other parts or not at all). While it is
// built, the folder's path resolves to the temporary one (ELocalPath::redirect), so the import
// sees the new folder only. A folder that is not put in place is removed, and the folder in its
// place stays as it was.
//
// What the folder is, and its ESafeFile::Placing, say how it is put in place:
// - Libraries (a library folder), Replace: the new folder takes the place of the folder there. Of
//   the folder there only what the earlier result made (the files setMadeEarlier names) and what
//   the new folder has a name of go; every other entry (a file, folder or link of the user's)
//   moves into the new folder as it is. A new folder that stayed empty goes too when nothing of
//   the user's is left in it.
// - Libraries, NewOnly: the place must still be free: a folder that appeared there meanwhile
//   (another run) is not replaced, and the placing fails (ESafeFile::renameNew).
// - Project (a project folder), where it exists and stays (with the user's files): only the new
//   files are built under the temporary name (ELocalPath::redirectNewFiles: the import reads the
//   folder's own files, and a file it writes goes to the temporary folder), and each goes into
//   the folder where nothing has its name; a file of its name there is replaced only with Replace
//   (--overwrite), else it stays and the new file goes (wouldReplace names those files before).
//   A project folder that is a link to a folder elsewhere gets its temporary folder within it, so
//   that every part of the result is an entry of the database's folder and the renames stay on
//   the folder's own file system.
// - Project, where it does not exist yet: the new folder takes the place while it is free; with
//   Replace, a folder that appeared there meanwhile gets the new files, each replacing the file of
//   its name.
// A new folder gets the permissions, owner and group of the folder it replaces, else the usual
// ones; a file in it that replaces a file of the same name keeps that file's (where the run may
// set them). The folder under its temporary name is removed by a second Ctrl-C too
// (ESafeFile::removeTemporaries), until it is handed to the placing.

#include <corekit/EString.h>
#include <sysio/ESafeFile.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class HostPlacement;

class HostStagedFolder {
public:
    // What the folder is: the library folder of a project database, or its project folder.
    enum class Folder { Libraries, Project };

    // localFolder: the folder's place on this machine; moduleFolder: its path as the module
    // names it. Check isReady afterwards.
    HostStagedFolder(const std::string& localFolder, const EString& moduleFolder, Folder folder,
                     ESafeFile::Placing placing);
    // The project folder of the database file (a module path), for an import that adds to the
    // database (NewOnly); none when a file has its place.
    static std::unique_ptr<HostStagedFolder> projectFolderOf(const EString& databaseFile);
    ~HostStagedFolder();
    HostStagedFolder(const HostStagedFolder&) = delete;
    HostStagedFolder& operator=(const HostStagedFolder&) = delete;

    bool isReady() const { return !m_staging.empty(); }
    // Why the temporary folder could not be made.
    const std::string& error() const { return m_error; }
    const std::string& folder() const { return m_folder; }

    // The files of the folder in place that the earlier result made (names in the folder), which
    // Replace lets go; by default none.
    void setMadeEarlier(const std::set<std::string>& names) { m_madeEarlier = names; }

    // A project folder that exists: the files of the folder (paths below it) that a new file of
    // the same name would replace, whether the placing replaces them or not.
    std::vector<std::string> wouldReplace() const;
    // A project folder that exists, NewOnly: says as an error in the host log of each file wouldReplace
    // names that it stays and the new file of its name is not put in place; hint says how to
    // have it replaced. Answers how many there were.
    int reportKeptFiles(const std::string& hint) const;

    // Ends the redirect; paths of the folder name its place again.
    void endRedirect();
    // Hands the new folder to the placing of the result: its putting in place becomes steps of
    // the placing, which owns the temporary folder from then on (discard leaves it; a run that
    // ends at once removes it until the placing's journal names it). A new folder
    // that stayed empty puts nothing in place (Replace: the earlier result's files there go).
    void putInPlaceBy(HostPlacement& placement);
    // Removes the new folder; the folder in its place stays as it was.
    void discard();

private:
    // The entries of the folder from (below the temporary folder) that go into the folder to:
    // each where nothing has its name, a folder of the same name added to, a file of its name
    // replaced only with Replace.
    void addEntries(const std::string& from, const std::string& to, HostPlacement& placement) const;
    // Whether the new files are added to a project folder that is there.
    bool addsToFolder() const { return m_folderKind == Folder::Project && m_existed; }

    std::string m_folder; // the place, as the database's folder names it (a link not followed)
    EString m_moduleFolder;
    Folder m_folderKind;
    ESafeFile::Placing m_placing;
    bool m_existed = false; // the folder was there when it was staged
    std::string m_staging;
    int m_held = -1; // the folder's handle for removeTemporaries
    bool m_redirected = false;
    std::string m_error;
    std::set<std::string> m_madeEarlier;
};
