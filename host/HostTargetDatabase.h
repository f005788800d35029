#pragma once
// The database file a verb imports into (--target): opened and extended when the file exists,
// created as a new project database otherwise, and written back when the import succeeded.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>
#include <sysio/ESafeFile.h>

#include <string>
#include <vector>

class EProgress;
class HostStagedFolder;

class HostTargetDatabase {
public:
    // Opens or creates the database of the file named on the command line; DB_ID_NONE with a
    // message on standard error when that cannot be done, or when the file holds a database of
    // another kind (a symbol library, a parts database), which takes no pages.
    HostTargetDatabase(const std::string& verb, const std::string& localPath);

    DbDatabaseId getId() const { return m_id; }
    bool isOpen() const { return m_id != DB_ID_NONE; }
    // Writes the database under a temporary name beside its file, as a step of its own in the
    // progress. False with a message.
    bool prepare(EProgress* progress, ESafeFile::Pending& pending) const;
    // Puts the prepared database in place, with the copies for its project folder (none:
    // nullptr), as one whole (HostPlacement::placeFile): a new database only while its place is
    // free (a file another run put there meanwhile is not replaced). False with a message (then
    // neither is in place). Once it is in place, unfinished says (and the verb said) what of the
    // placing's settling is left for the next run; "" for nothing.
    bool place(ESafeFile::Pending& pending, HostStagedFolder* copies, std::string* unfinished) const;
    // The file of the database on this machine.
    std::string path() const;
    // Says on standard error that the file stays as it was (or was not made) after a failed
    // import.
    void keepFile() const;

    // Whether the database is a project database; else a message that names the file and the
    // kind of database it holds.
    static bool isProject(const std::string& verb, const std::string& localPath, DbDatabaseId id);
    // The same for the file at the path before the verb runs, read only as far as the kind of
    // its database: false with that message for a database of another kind; true for a project
    // database, a missing file and a file that holds no database (opening it says why). Before
    // the line runs, a file that an earlier verb of the line writes is left to the check when the
    // verb runs.
    static bool fileTakesPages(const std::string& verb, const std::string& localPath);

    // The names of the symbol libraries a project database file embeds (its library folder holds
    // their files); none for a file that cannot be read or holds no such list. Read only as far as
    // that list.
    static std::vector<std::string> embeddedLibraries(const std::string& localPath);

    // The database file a target names as the module names it: a target that is a symbolic link
    // names the file the link names (links followed, its folders found as the system finds them),
    // so that its project folder and library folder are those beside that file, and every part of
    // its result lies in that file's folder.
    static EString moduleFileOf(const std::string& localPath);

    // "; nothing was written", "; F is as it was": what a database that is not written leaves.
    std::string keptText() const;

private:
    std::string m_verb;
    std::string m_localPath;
    DbDatabaseId m_id = DB_ID_NONE;
    bool m_bNew = false;
};
