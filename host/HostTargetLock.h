#pragma once
// The lock of one file that a run of q7host writes or reads (a project database with its library
// folder and project folder, a symbol library, a form database, a parts database, the log), so that
// two runs at once never lose what the other wrote: a run that writes the file holds the lock alone
// from before it first reads the file to after its result is in place; runs that only read it may
// hold it together, and wait while a run that writes it holds it or waits for it.
//
// The lock is a lock of the kernel (fcntl, a lock of the open file) on a lock file beside the file,
// ".NAME.q7lock" for NAME (the file's real place: links followed), so it ends with the process that
// holds it, also when that is killed. The lock file holds the run that took the lock last ("q7host
// process PID on HOST"), which a run that waits names. It is removed only by a run that holds its
// lock alone, and a run that got the lock of a lock file that is no longer under its name takes the
// lock of the one that is; so two runs never hold the locks of two lock files of one name, and no
// lock file is left once its last run ended (a run killed by force leaves it until the next run on
// the file ends). A run that must wait says so once on standard error, naming the run it waits for;
// it waits at most the wait bound of the run (--lock-wait) and stops waiting at a stop request.
//
// Two bytes of the lock file are locked, far beyond the text it holds: a run that writes takes the
// first (the gate) and keeps it while it waits for the second and while it works, so that no run
// that reads gets in before it; a run that reads passes the gate (takes and gives back the first
// shared) and holds the second shared.

#include <chrono>
#include <memory>
#include <string>

#include <sys/types.h>

class HostTargetFolder;

class HostTargetLock {
public:
    enum class Mode { Shared, Exclusive };
    enum class Outcome {
        Taken,       // the lock is held
        WithoutLock, // no lock file can be made there (a folder the run may not write): the run goes on
                     // without the lock, and its checks say what else stops it
        TimedOut,    // another run held the lock longer than the wait bound
        Stopped,     // a stop request (Ctrl-C, SIGTERM) came while the run waited
        Failed,      // the lock file cannot be used (problem says why)
    };
    using Clock = std::chrono::steady_clock;

    // shown: the file as the line names it (for messages); local: where it is on this machine.
    HostTargetLock(std::string shown, std::string local, Mode mode);
    ~HostTargetLock();
    HostTargetLock(HostTargetLock&& other) noexcept;
    HostTargetLock& operator=(HostTargetLock&& other) = delete;
    HostTargetLock(const HostTargetLock&) = delete;
    HostTargetLock& operator=(const HostTargetLock&) = delete;

    // The lock file of the file at the real path file: ".NAME.q7lock" beside it (a name too long for
    // that keeps its first part and a hash of the whole).
    static std::string lockFileOf(const std::string& file);

    // Finds the lock file, making the folders a file that is written lacks (they go again when the
    // lock is given back and they are empty). False when there is no folder for a lock file (the
    // run goes on without the lock).
    bool findPlace();
    // The fixed order of the locks of a run: by the folder (device and inode, however it is named)
    // and the name in it. Two locks that are equal in it are one.
    bool comesBefore(const HostTargetLock& other) const;
    bool isSameAs(const HostTargetLock& other) const;

    // Takes the lock, waiting until the moment until at most (waitSeconds: the bound, for the
    // messages). Prints the line that it waits, once, and the line of a wait that timed out or of a
    // lock file that cannot be used.
    Outcome take(Clock::time_point until, int waitSeconds);
    // Gives the lock back; the lock file goes when no other run can hold or wait for it.
    void release() noexcept;

    const std::string& shown() const { return m_shown; }
    const std::string& local() const { return m_local; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    bool isHeld() const { return m_fd >= 0; }

    // Removes the lock files held, as release does, in a run that ends at once (a second Ctrl-C, an
    // internal fault); the folders made for them go with HostTargetFolder::removeEmptyMadeFolders.
    // Safe to call from a signal handler.
    static void removeHeldFiles() noexcept;

private:
    int openLockFile();
    int tryBoth();
    bool isStillTheLockFile() const;
    void closeLockFile() noexcept;
    void noteHolder() const;
    std::string holder() const;
    void sayInUse(int waitSeconds) const;

    std::string m_shown;
    std::string m_local;
    Mode m_mode;
    std::string m_file;                          // the lock file
    dev_t m_device = 0;                          // of the lock file's folder
    ino_t m_inode = 0;                           //
    std::unique_ptr<HostTargetFolder> m_folders; // made for the lock file, gone again when empty
    int m_fd = -1;                               // the open lock file while the lock is held or waited for
    bool m_writable = false;                     // the lock file is open for writing
    bool m_gate = false;                         // the gate is held (a run that writes)
    int m_slot = -1;                             // where removeHeldFiles finds the lock file (-1: not there)
};
