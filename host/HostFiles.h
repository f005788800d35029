#pragma once
// The files a use of a verb reads and writes, checked before any verb of the line runs: no
// verb may write over a file that it reads, nor replace a folder that holds one, and the host
// log may be none of them; the folders of one database are never another's. Files are compared
// by what they are on the disk (device and inode where the file exists, so a link or another
// spelling of the same file is found), otherwise by their canonical path; a path is first found
// as the module finds it (an old drive path through the drive table, a name of another case).

#include <string>
#include <vector>

class HostFiles {
public:
    // A file the verb reads, named in messages by what it is ("the source").
    void reads(const std::string& path, const std::string& what);
    // A file of the host the verb only reads (a parts database, a project, a symbol library): read
    // as reads takes it, and locked against a run that writes it meanwhile (HostTargetLocks).
    void readsTarget(const std::string& path, const std::string& what);
    // A folder the verb reads its files from (the old project's folder): every file in it counts
    // as read, but for the database files the host wrote there (JSON documents).
    void readsFolder(const std::string& folder, const std::string& what);
    // A file the verb writes ("the target", "the parts database").
    void writes(const std::string& path, const std::string& what);
    // A file the verb makes anew ("the target" of a project import): no earlier verb of the line
    // may write it, since the verb cannot take the database that verb made of it.
    void makesAnew(const std::string& path, const std::string& what);
    // A folder the verb replaces as a whole ("the library folder of the target").
    void replacesFolder(const std::string& folder, const std::string& what);
    // A file every verb of the line reads (the settings file): no verb may write it.
    void readsThroughout(const std::string& path, const std::string& what);
    // The folders the settings name, whose files the module reads wherever a verb needs them
    // (the parameters, old symbol files, forms and frames, the symbol libraries): no verb may
    // write over a file there that is not a database file of the host, nor replace a folder
    // that holds one of them.
    void readsSettingsFolders();
    // A folder that belongs to the database file owner (its library folder): no other database
    // of the line may have it.
    void ownsFolder(const std::string& folder, const std::string& owner, const std::string& what);

    // Names the verb the files are of (its name and place on the line) in the messages of later
    // uses.
    void setVerb(const std::string& verb);
    // Takes the files of another use in (for the checks of the log).
    void add(const HostFiles& other);

    // The first conflict as a message ("" when there is none): a written file that is a read
    // file, a written file in a read folder, a replaced folder that holds a read file.
    std::string conflict() const;
    // The first conflict of one more use with the line so far: its own, a file it writes that
    // every verb reads, a file it makes anew that an earlier verb writes, a folder of its database
    // that belongs to another database of the line.
    std::string conflictWith(const HostFiles& use) const;
    // The conflict of a file written after all uses (the host log) with their files; "" when
    // there is none.
    std::string conflictOfLastWrite(const std::string& path, const std::string& what) const;

    // Whether a use of the line writes the file (compared as the checks compare files).
    bool writesFile(const std::string& path) const;
    // The files the uses write, and the files of the host they only read, as given.
    std::vector<std::string> writtenFiles() const;
    const std::vector<std::string>& readTargets() const { return m_readTargets; }
    // While the uses are checked before the line runs: the files of the uses before the one
    // checked (null otherwise, when a check sees the files as the verbs before it left them).
    static const HostFiles* earlierUses();
    static void setEarlierUses(const HostFiles* files);

    // Whether two paths name the same file (links followed).
    static bool sameFile(const std::string& a, const std::string& b);
    // Whether the path lies in the folder or below it (links followed).
    static bool isInside(const std::string& path, const std::string& folder);

private:
    struct Named {
        std::string path;
        std::string what;
        std::string text() const { return what + " " + path; }
        std::string verb = {}; // the verb of the use, once it is known
    };
    std::vector<Named> m_reads;
    std::vector<std::string> m_readTargets;
    std::vector<Named> m_madeAnew;
    std::vector<Named> m_readFolders;
    std::vector<Named> m_writes;
    std::vector<Named> m_replacedFolders;
    std::vector<Named> m_readsThroughout;
    std::vector<Named> m_readFoldersThroughout;
    struct Owned {
        Named folder;
        std::string owner;
    };
    std::vector<Owned> m_owned;
};
