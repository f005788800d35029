#pragma once
// The one way the host writes an output file (a database, a symbol library, the parts
// database, the host log, a copy of a bitmap or document), so that a user's file is never
// half-written, never replaced by a file that could not be written completely, and never
// followed through a link it should not be:
// - the file is written under a fresh temporary name in the folder of the real file
//   (temporaryPrefix: ".NAME.q7tmp-" with the run that owns it, and a random part; created
//   exclusively, never through a link), flushed to the disk, and only then renamed over the
//   real file; a user's file of any other name (NAME.tmp, say) is never touched;
// - the temporaries that a run ended by force (kill -9, a crash) left for the same NAME in that
//   folder are removed first (removeLeftovers): only those of a run on this system (the same
//   host name, boot and process namespace) whose process no longer runs. Those of a run that
//   still works, of a run on another machine sharing the folder, of a run before the machine
//   restarted, and names without an owner stay;
// - a symbolic link stays a link: the file it names is written (the temporary file beside that
//   file, renamed over it);
// - a replaced file keeps its permission bits (a 0600 project stays 0600), and its owner and
//   group wherever the run may set them (root's run over another user's file); a new file gets
//   the usual ones (0666 less the umask). While it is written the temporary file is readable by
//   its owner only;
// - a write that fails, or that a stop request (Ctrl-C) ends, removes its temporary file and
//   leaves the earlier file as it was.
//
// prepare and commit split a write in two, for a result of several files that is put in place
// only when all of them are complete: prepare writes the temporary file completely, commit
// renames it over the real file, discard (or the Pending's end) removes it.
//
// A result that must not replace anything (a new target) is put in place with Placing::NewOnly:
// the name is taken in one step that fails when something has it (renameat2 with
// RENAME_NOREPLACE, else a hard link), never by a look followed by a rename, so that a file or
// folder another run put there meanwhile is never replaced. withdraw takes back what was put in
// place so, when a later part of the same result cannot be placed.
//
// Test facility: when the environment variable Q7_TEST_PLACED_MEANWHILE names a folder, an entry
// of that folder of the name of a file or folder about to be placed with NewOnly is moved into
// that place first, as if another run had put its result there meanwhile. Only the tests set it.
//
// Test facility: when the environment variable Q7_TEST_STOP_AT names a moment and a file or
// folder ("MOMENT:NAME", NAME without its folder), the process stops itself there once
// (SIGSTOP), so that a test can look at its temporaries, start another run meanwhile, and end it
// by force (SIGKILL) or let it go on (SIGCONT): "placing:NAME", just before the file or folder
// NAME is put in place (commit; q7host's placing of a result, before any part of it is in place);
// "replacing:NAME", when a folder NAME being built has just taken the place of the earlier one,
// before the files of the user's move on from it; q7host also stops at "final-line:before" and
// "final-line:after", around its final line. Only the tests set it.
//
// Test facility: when the environment variable Q7_TEST_WRITE_FAILS is a number N, the N-th write
// of the process to a file being written (counted from 1, each block of a file one write) and
// every write after it fail as on a full disk ("No space left on device"); "N:EDQUOT" and
// "N:EFBIG" make them fail as over the user's quota and beyond the largest file allowed;
// "N:EIO" makes the N-th write alone fail as a device that cannot write it ("Input/output
// error"), while the writes after it succeed. Only the tests set it.

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

class ESafeFile {
public:
    using Fill = std::function<void(std::ostream&)>;

    // A file written completely under its temporary name, not yet in place.
    class Pending {
    public:
        Pending() = default;
        Pending(Pending&& other) noexcept;
        Pending& operator=(Pending&& other) noexcept;
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        // A pending file that was never committed is removed.
        ~Pending();

        bool isPrepared() const { return !m_temporary.empty(); }
        // The system's error number of the last prepare or commit of it that failed (0: none, or
        // a failure of no system call).
        int failure() const { return m_failure; }
        // Whether commit put the file in place where nothing had its name (Placing::NewOnly).
        bool isPlacedNew() const { return m_placedNew; }
        // The real file the temporary file replaces (links followed).
        const std::string& target() const { return m_target; }
        const std::string& temporary() const { return m_temporary; }

    private:
        friend class ESafeFile;
        void release() noexcept;
        std::string m_target;
        std::string m_temporary;
        int m_slot = -1;
        int m_failure = 0;
        // The file commit put in place as new, by what it is on the disk.
        bool m_placedNew = false;
        unsigned long long m_device = 0, m_inode = 0;
    };

    // How a new file or folder takes its place: over whatever has the name, or only where nothing
    // has it. The one word for it of every placing (ESafeFile::commit, q7host's HostPlacement and
    // HostStagedFolder).
    enum class Placing { Replace, NewOnly };

    // The marks after the random part of the temporary name of an earlier part that a placing
    // steps aside while the new one takes its place: a file's and a folder's.
    static constexpr const char* kEarlierFileMark = ".earlier";
    static constexpr const char* kEarlierFolderMark = ".replaced";

    // Writes the file the safe way: fill writes the contents. False with the reason in error
    // (the earlier file, if any, is then as it was).
    static bool write(const std::string& path, const Fill& fill, std::string* error = nullptr);
    // Writes the contents under a temporary name beside the real file; false with the reason.
    static bool prepare(const std::string& path, const Fill& fill, Pending& pending, std::string* error = nullptr);
    // Puts a prepared file in place; false with the reason (the temporary file is then gone).
    // NewOnly fails where the name is taken, and leaves what has it as it is.
    static bool commit(Pending& pending, std::string* error = nullptr, Placing placing = Placing::Replace);
    // Removes a file that commit put in place as new, while it is still that file (a file
    // another run put there since stays); true when it was removed.
    static bool withdraw(Pending& pending) noexcept;
    // Moves the file or folder from to the place to, only where nothing has that name: 0, or the
    // reason as an errno value (EEXIST: the name is taken). A file system that cannot rename
    // without replacing takes a file by a hard link, a folder by a new folder that its entries
    // move into.
    static int renameNew(const std::string& from, const std::string& to);
    // The text of a failed renameNew, naming the place.
    static std::string renameNewError(const std::string& to, int error);
    // Removes a prepared file that is not wanted.
    static void discard(Pending& pending) noexcept;
    // The start of a temporary name for the file or folder NAME beside it, to which a random
    // part is added: ".NAME.q7tmp-SYSTEM-PID-START-", the run that owns it (a tag of the system
    // it runs in, its process id there and the moment its process started); ".NAME.q7tmp-" when
    // the system cannot be told, or the name would grow too long. The fixed "q7tmp-" keeps what
    // follows from reading as the extension of an old file, which an import looks for in its
    // folder (parameter sets "*.LG*").
    static std::string temporaryPrefix(const std::string& name);
    // Whether entry is a temporary name for the file or folder NAME beside it that the run of the
    // tag made (temporaryPrefix of that run, a random part of letters and digits), followed by
    // the mark (none, kEarlierFileMark, kEarlierFolderMark). A journal of a placing names only such.
    static bool isTemporaryName(const std::string& entry, const std::string& name, const std::string& runTag,
                                const std::string& mark = std::string());
    // Removes, in the folder, the temporary files and folders for the file or folder NAME there
    // that runs left which no longer run: those whose owner is a run of this system whose
    // process ended (or whose process id another process has now). Anything else stays: a
    // temporary of a run still at work, of another system, or without an owner. An earlier part
    // that a placing of an ended run stepped aside (the marks kEarlierFileMark, kEarlierFolderMark)
    // goes too: a run that had to leave one left its journal, and no run writes NAME while that
    // journal is open (q7host's HostPlacement). prepare calls it for the file it writes; each folder
    // is looked through once a run.
    static void removeLeftovers(const std::string& folder, const std::string& name);
    // The test facility Q7_TEST_STOP_AT: stops the process when the variable names the moment
    // and the name of the file or folder path, the first time it comes.
    static void stopHereForTests(const char* moment, const std::string& path);

    // A prepared file that the host puts in place by its own placing (a journal names it): the
    // Pending no longer holds it. Answers its temporary name, which the placing owns from then on.
    // It stays among the temporaries that removeTemporaries removes until the placing lets it go
    // (letGo), so that a run that ends at once before its journal names the file leaves nothing.
    static std::string handOver(Pending& pending) noexcept;
    // The temporary file handed over (handOver) is no longer removed by removeTemporaries: it is
    // in place, gone, or a journal names it. Takes no memory.
    static void letGo(const std::string& temporary) noexcept;
    // The run of this process as its temporary names carry it ("SYSTEM-PID-START"; "" when the
    // system cannot be told), and whether the run a text of that form names has ended (as
    // removeLeftovers tells it: only a run of this system whose process ended).
    static std::string runTag();
    static bool hasRunEnded(const std::string& tag);
    // Whether the text is a run's tag of that form.
    static bool isRunTag(const std::string& tag);
    // Flushes a folder's entries to the disk (after entries were renamed in it).
    static void syncFolder(const std::string& folder);

    // The real file a path names: symbolic links followed (also a link to a file that does
    // not exist yet); the path itself when it is no link.
    static std::string realPath(const std::string& path);

    // A folder being built under a temporary name (a result folder that is put in place when
    // complete): removeTemporaries removes it with everything in it. Answers the handle to give
    // back to releaseTemporaryFolder once the folder is in place or removed (-1 when more than
    // a few are held at once: the folder is then not removed by a signal).
    static int holdTemporaryFolder(const std::string& folder);
    static void releaseTemporaryFolder(int handle) noexcept;

    // Removes every temporary file that is being written or prepared and not yet in place, and
    // every temporary folder held, with what it holds. Safe to call from a signal handler (a
    // second Ctrl-C that ends the host at once).
    static void removeTemporaries() noexcept;

    // The files the work read: while noting is on (a host turns it on for its whole run), every
    // file the host's file class opens for reading is noted by what it is on the disk (device
    // and inode), and prepare refuses to write over any of them. So no result replaces a file
    // the work read, however it was found (a settings folder, the drive table, another
    // spelling, a link). Off by default.
    static void setNotingReads(bool on);
    static void noteRead(const std::string& localPath);
    // The path under which the file the path names (links followed) was read; "" when it was
    // not read.
    static std::string readFileAt(const std::string& path);
};
