#include "HostTargetLocks.h"

#include "HostPaths.h"
#include "HostPlacementJournal.h"

#include <sysio/ESafeFile.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

int s_waitBound = HostTargetLocks::kDefaultWaitBound;

bool exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether a run that ended while it put its result in place left its journal at the file.
bool hasOpenPlacing(const std::string& local)
{
    const HostPlacementJournal journal(ESafeFile::realPath(local));
    return exists(journal.path()) || exists(journal.placedPath());
}

} // namespace

void HostTargetLocks::setWaitBound(int seconds) { s_waitBound = seconds; }

int HostTargetLocks::waitBound() { return s_waitBound; }

HostTargetLocks::~HostTargetLocks()
{
    releaseAll();
    // The last first: a folder made for the lock of an earlier file may hold a later one's.
    while (!m_locks.empty())
        m_locks.pop_back();
}

void HostTargetLocks::writes(const std::string& given) { add(given, HostTargetLock::Mode::Exclusive); }

void HostTargetLocks::reads(const std::string& given) { add(given, HostTargetLock::Mode::Shared); }

void HostTargetLocks::add(const std::string& given, HostTargetLock::Mode mode)
{
    if (given.empty())
        return;
    const std::string local = HostPaths::localPathOf(given);
    if (!local.empty())
        m_locks.emplace_back(given, local, mode);
}

HostTargetLock::Outcome HostTargetLocks::takeAll()
{
    using Mode = HostTargetLock::Mode;
    const HostTargetLock::Clock::time_point until = HostTargetLock::Clock::now() + std::chrono::seconds(s_waitBound);
    // The order: one lock per lock file, the stronger mode where the line names a file twice.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_locks.size(); ++i) {
        if (!m_locks[i].findPlace())
            continue;
        const auto same =
            std::find_if(order.begin(), order.end(), [&](std::size_t j) { return m_locks[j].isSameAs(m_locks[i]); });
        if (same == order.end())
            order.push_back(i);
        else if (m_locks[i].mode() == Mode::Exclusive)
            m_locks[*same].setMode(Mode::Exclusive);
    }
    std::sort(order.begin(), order.end(),
              [this](std::size_t a, std::size_t b) { return m_locks[a].comesBefore(m_locks[b]); });
    for (;;) {
        for (const std::size_t i : order) {
            const HostTargetLock::Outcome outcome = m_locks[i].take(until, s_waitBound);
            if (outcome == HostTargetLock::Outcome::Taken || outcome == HostTargetLock::Outcome::WithoutLock)
                continue;
            m_refused = m_locks[i].shown();
            releaseAll();
            return outcome;
        }
        // A file that is only read but whose placing is open is locked alone and taken again: the
        // placing is finished before it is read.
        bool again = false;
        for (const std::size_t i : order) {
            HostTargetLock& lock = m_locks[i];
            if (lock.mode() == Mode::Shared && lock.isHeld() && hasOpenPlacing(lock.local())) {
                lock.setMode(Mode::Exclusive);
                m_readsToFinish.push_back(lock.shown());
                again = true;
            }
        }
        if (!again)
            return HostTargetLock::Outcome::Taken;
        releaseAll();
    }
}

void HostTargetLocks::releaseAll() noexcept
{
    for (HostTargetLock& lock : m_locks)
        lock.release();
}
