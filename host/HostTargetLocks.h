#pragma once
// The locks of the files a run of q7host writes and reads (HostTargetLock), taken before anything
// reads those files and held until the run ends: a file the line writes is locked alone, one it only
// reads (the parts database of import-project, the project of import-contactor-definitions, the
// library of has-no-graph-term-defs) shared. They are taken in one fixed order (by folder and name,
// however the line names them), so that two runs that want the same files never wait for each
// other. A file that is only read but holds the open journal of a run that ended while it put its
// result in place is locked alone instead, so that its placing is finished before it is read.
// The wait for all of them together is bounded by the wait bound of the run (--lock-wait).

#include "HostTargetLock.h"

#include <string>
#include <vector>

class HostTargetLocks {
public:
    // The bound on a run's wait for a lock, in seconds (--lock-wait).
    static constexpr int kDefaultWaitBound = 600;
    static void setWaitBound(int seconds);
    static int waitBound();

    HostTargetLocks() = default;
    // Gives every lock back, then removes the folders made for lock files that stayed empty.
    ~HostTargetLocks();
    HostTargetLocks(const HostTargetLocks&) = delete;
    HostTargetLocks& operator=(const HostTargetLocks&) = delete;

    // A file the run writes, or only reads, as the line names it.
    void writes(const std::string& given);
    void reads(const std::string& given);

    // Takes every lock, in the fixed order. Taken when the run may go on (a lock that cannot be
    // had where no lock file can be made is gone without); after TimedOut, refused names the file
    // whose lock was not had.
    HostTargetLock::Outcome takeAll();
    const std::string& refused() const { return m_refused; }
    // The files the run only reads which held an open journal: they are locked alone, and their
    // placing is to be finished before anything reads them (as the line names them).
    const std::vector<std::string>& readsToFinish() const { return m_readsToFinish; }

private:
    void add(const std::string& given, HostTargetLock::Mode mode);
    void releaseAll() noexcept;

    std::vector<HostTargetLock> m_locks;
    std::string m_refused;
    std::vector<std::string> m_readsToFinish;
};
