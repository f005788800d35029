#pragma once
// The checks q7host makes on the paths of the command line before a verb reads or writes them,
// so that a directory, a special file (a device, a named pipe, a socket) or a path the user may
// not read or write is refused with its real reason before any work is done, and so that a
// long import never ends in a file that cannot be written.
//
// Every check prints its own message on standard error, naming the verb, the role of the path
// ("the target", "the parts database", ...), the path as given and the reason: the system's
// error text, or "does not exist" only when nothing is there.

#include <string>
#include <vector>

class HostPaths {
public:
    enum class Kind { File, Folder };
    enum class Missing {
        Allowed, // the operation reads it and reports a missing file itself
        Refused  // q7host reads it: a missing path is an error
    };

    // The local path a path of the command line names, as the module finds it: an old drive
    // path through the drive table (--drive), a name that does not exist under its exact
    // spelling looked up case-insensitively. "" for a drive without an entry.
    static std::string localPathOf(const std::string& given);

    // Takes one --drive into the drive table: "X=DIR" (a drive letter) or "\\SERVER\share=DIR" (a
    // UNC share; "/" as well as "\"); false with a message when it is neither.
    static bool addDriveEntry(const std::string& option);

    // Whether the path can be read as a file (or a folder). True when it can, and when it does
    // not exist and a missing path is allowed.
    static bool checkSource(const std::string& verb, const std::string& role, const std::string& given, Kind kind,
                            Missing missing);

    // Whether a file can be written at the path: an existing one is a regular file the user
    // may read and write, and its folder exists or can be made, and the user may write in it.
    static bool checkTarget(const std::string& verb, const std::string& role, const std::string& given);

    // Whether the host log may be added to the file (--log): a file that exists must be a log
    // of q7host, which the new entries are added to; any other file is left as it is. (Whether
    // the file can be written at all is checkTarget's.)
    static bool checkLog(const std::string& given);

    // Whether the folders of a project target are its own: the target lies in no project's
    // library folder (a folder NAME.q7e, which holds that project's libraries only), its library
    // folder (NAME.q7e) is no other database's (a target without the project extension shares it
    // with NAME.q7p), and, when it is replaced (--overwrite), it is not a symbolic link, whose
    // folder may hold what is not the target's.
    static bool checkProjectFolders(const std::string& verb, const std::string& target, bool replaced);
};

// Makes the folders that a target's path lacks, and removes those of them that are still empty
// when it goes out of scope, so that a verb that wrote nothing leaves no empty folder behind.
class HostTargetFolder {
public:
    HostTargetFolder() = default;
    ~HostTargetFolder();
    HostTargetFolder(const HostTargetFolder&) = delete;
    HostTargetFolder& operator=(const HostTargetFolder&) = delete;

    // Makes the missing folders of the target's path; false with a message when it cannot.
    bool make(const std::string& verb, const std::string& role, const std::string& given);

    // Removes the folders made for targets that are still held and empty. Safe to call from a
    // signal handler (a second Ctrl-C that ends q7host at once, after the temporary files went).
    static void removeEmptyMadeFolders() noexcept;

private:
    std::vector<std::string> m_made; // outermost first
    std::vector<int> m_slots;        // where the signal handler finds them (-1: not held there)
};
