#include "HostPlacement.h"

#include <sysio/ESafeFile.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Step = HostPlacementJournal::Step;

// Test facility (HostPlacement.h): the process ends at the N-th step of its placings.
void stepForTests()
{
    static const long long s_killedAt = [] {
        const char* given = std::getenv("Q7_TEST_PLACING_KILLED_AT");
        return given && *given ? std::atoll(given) : 0LL;
    }();
    static long long s_steps = 0;
    if (s_killedAt > 0 && ++s_steps == s_killedAt)
        std::raise(SIGKILL);
}

bool exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether the entry at path is the new part the step put there (by what it is on the disk).
bool isTheNewPart(const Step& step, const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return false;
    return step.inode == 0 || (info.st_dev == step.device && info.st_ino == step.inode);
}

// The entries of a folder, read before any of them is moved or removed; read says whether the
// folder could be read.
std::vector<fs::path> entriesOf(const fs::path& folder, bool* read = nullptr)
{
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator(); it.increment(error))
        entries.push_back(it->path());
    if (read)
        *read = !error;
    return entries;
}

bool isEmptyFolder(const std::string& folder)
{
    struct stat info;
    std::error_code error;
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && fs::is_empty(folder, error) && !error;
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Moves every entry of the earlier folder that the earlier result did not make, and that the new
// folder has no entry of its name for, into the new folder as it is (a link stays a link); answers
// the names that could not be moved.
std::vector<std::string> moveUsersEntries(const Step& step)
{
    std::vector<std::string> stuck;
    bool read = false;
    const std::vector<fs::path> entries = entriesOf(step.aside, &read);
    if (!read)
        stuck.push_back("(its list of files could not be read)");
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        struct stat info;
        const bool madeEarlier =
            std::find(step.madeEarlier.begin(), step.madeEarlier.end(), name) != step.madeEarlier.end() &&
            ::lstat(entry.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        const std::string place = step.place + "/" + name;
        if (madeEarlier || exists(place))
            continue;
        if (ESafeFile::renameNew(entry.string(), place) != 0)
            stuck.push_back(name);
    }
    return stuck;
}

// Does a step of the putting in place; false with the reason.
bool doStep(const Step& step, std::string* why)
{
    int failure = 0;
    if (step.kind == Step::Kind::Keep) {
        if (!exists(step.place))
            return true; // the earlier part went meanwhile: nothing to keep
        if (!step.folder && ::link(step.place.c_str(), step.aside.c_str()) == 0)
            return true;
        // A folder, or a file system without a second name for a file: the earlier part moves.
        if (std::rename(step.place.c_str(), step.aside.c_str()) != 0)
            failure = errno;
    } else if (step.replaces) {
        if (std::rename(step.from.c_str(), step.place.c_str()) != 0)
            failure = errno;
    } else {
        failure = ESafeFile::renameNew(step.from, step.place);
        if (failure != 0) {
            *why = ESafeFile::renameNewError(step.place, failure);
            return false;
        }
    }
    if (failure != 0)
        *why = (step.kind == Step::Kind::Keep ? "cannot move " + step.place + " aside: "
                                              : "cannot put " + step.place + " in place: ") +
               std::strerror(failure);
    return failure == 0;
}

// Takes a step of the putting in place back (while what it made is still the placing's).
void undoStep(const Step& step)
{
    if (step.kind == Step::Kind::Put) {
        if (exists(step.place) && isTheNewPart(step, step.place))
            HostPlacement::removeTree(step.place);
        return;
    }
    if (!exists(step.aside))
        return;
    std::rename(step.aside.c_str(), step.place.c_str());
    // A second name of the file still in place (its new part never came) is the same file.
    if (exists(step.aside) && !step.folder)
        ::unlink(step.aside.c_str());
}

// Whether the files show that the step was done.
bool showsDone(const Step& step)
{
    if (step.kind == Step::Kind::Keep)
        return exists(step.aside);
    return !exists(step.from) && isTheNewPart(step, step.place);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Where an earlier file stays while the result is put in place: beside it, under a name of this
// run that no later run takes for a leftover (".NAME.q7tmp-…-RANDOM.earlier").
std::string asideOf(const std::string& place)
{
    static std::mt19937_64 generator{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string random(10, 'x');
    for (char& c : random)
        c = kLetters[generator() % (sizeof kLetters - 1)];
    const std::size_t slash = place.find_last_of('/');
    const std::string name = slash == std::string::npos ? place : place.substr(slash + 1);
    return folderOf(place) + "/" + ESafeFile::temporaryPrefix(name) + random + ".earlier";
}

} // namespace

HostPlacement::HostPlacement(const std::string& target) : m_target(target) {}

void HostPlacement::put(const std::string& from, const std::string& place, bool replaces)
{
    Step step;
    step.kind = Step::Kind::Put;
    step.from = from;
    step.place = place;
    step.replaces = replaces;
    struct stat info;
    if (::lstat(from.c_str(), &info) == 0) {
        step.device = static_cast<unsigned long long>(info.st_dev);
        step.inode = static_cast<unsigned long long>(info.st_ino);
    }
    if (replaces && ::lstat(place.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        // The earlier file stays under a second name until the whole result is in place.
        Step keep;
        keep.kind = Step::Kind::Keep;
        keep.place = place;
        keep.aside = asideOf(place);
        m_placing.push_back(keep);
        Step settle = keep;
        settle.kind = Step::Kind::Settle;
        m_settling.push_back(settle);
    }
    m_placing.push_back(step);
}

void HostPlacement::replaceFolder(const std::string& from, const std::string& place,
                                  const std::set<std::string>& madeEarlier)
{
    Step keep;
    keep.kind = Step::Kind::Keep;
    keep.place = place;
    keep.aside = from + ".replaced";
    keep.folder = true;
    m_placing.push_back(keep);
    put(from, place, false);
    Step settle = keep;
    settle.kind = Step::Kind::Settle;
    settle.madeEarlier.assign(madeEarlier.begin(), madeEarlier.end());
    settle.removeWhenEmpty = true;
    m_settling.push_back(settle);
}

void HostPlacement::removeAfter(const std::string& temporaryFolder)
{
    Step step;
    step.kind = Step::Kind::Remove;
    step.from = temporaryFolder;
    m_settling.push_back(step);
}

bool HostPlacement::needsJournal() const
{
    int puts = 0;
    for (const Step& step : m_placing) {
        if (step.kind == Step::Kind::Keep && step.folder)
            return true;
        puts += step.kind == Step::Kind::Put;
    }
    return puts > 1;
}

// One rename needs no earlier file kept aside: it is never taken back.
void HostPlacement::dropKeptFiles()
{
    auto keptFile = [](const Step& step) {
        return (step.kind == Step::Kind::Keep || step.kind == Step::Kind::Settle) && !step.folder;
    };
    m_placing.erase(std::remove_if(m_placing.begin(), m_placing.end(), keptFile), m_placing.end());
    m_settling.erase(std::remove_if(m_settling.begin(), m_settling.end(), keptFile), m_settling.end());
}

HostPlacementJournal::Contents HostPlacement::contents() const
{
    HostPlacementJournal::Contents contents;
    contents.run = ESafeFile::runTag();
    contents.steps = m_placing;
    contents.steps.insert(contents.steps.end(), m_settling.begin(), m_settling.end());
    return contents;
}

bool HostPlacement::run(std::string* why)
{
    for (const Step& step : m_placing)
        if (step.kind == Step::Kind::Put)
            ESafeFile::stopHereForTests("placing", step.place);
    const bool journaled = needsJournal();
    if (!journaled)
        dropKeptFiles();
    HostPlacementJournal journal(m_target);
    if (journaled) {
        stepForTests();
        if (!journal.write(contents(), why)) {
            takeBack(0);
            return false;
        }
    }
    if (!putInPlace(0, why)) {
        if (journaled) {
            stepForTests();
            journal.remove();
        }
        return false;
    }
    if (journaled) {
        stepForTests();
        if (!journal.markPlaced()) {
            m_leftAside = "the journal " + journal.path() +
                          " could not be marked: the next run on the target ends "
                          "the placing";
            return true;
        }
    }
    settle();
    if (journaled) {
        stepForTests();
        journal.remove();
    }
    return true;
}

// Does the steps of the putting in place from the step from on; when one cannot be done, takes
// back what was done and answers false with the reason.
bool HostPlacement::putInPlace(std::size_t from, std::string* why)
{
    for (std::size_t at = from; at < m_placing.size(); ++at) {
        stepForTests();
        if (!doStep(m_placing[at], why)) {
            takeBack(at);
            return false;
        }
        if (at > 0 && m_placing[at - 1].kind == Step::Kind::Keep && m_placing[at - 1].folder)
            ESafeFile::stopHereForTests("replacing", m_placing[at].place);
    }
    std::set<std::string> folders;
    for (const Step& step : m_placing)
        folders.insert(folderOf(step.place));
    for (const std::string& folder : folders)
        ESafeFile::syncFolder(folder);
    return true;
}

// Takes back the first done steps of the putting in place, the last first, and removes the new
// parts' temporaries.
void HostPlacement::takeBack(std::size_t done)
{
    for (std::size_t at = done; at-- > 0;)
        undoStep(m_placing[at]);
    for (const Step& step : m_placing)
        if (step.kind == Step::Kind::Put && exists(step.from))
            removeTree(step.from);
    for (const Step& step : m_settling)
        if (step.kind == Step::Kind::Remove)
            removeTree(step.from);
}

// The steps after the last: the earlier parts go (the user's entries of an earlier folder move
// into the new one first), and the temporary folders.
void HostPlacement::settle()
{
    for (const Step& step : m_settling) {
        stepForTests();
        if (step.kind == Step::Kind::Remove) {
            removeTree(step.from);
            continue;
        }
        if (!step.folder) {
            ::unlink(step.aside.c_str());
            continue;
        }
        if (exists(step.aside)) {
            const std::vector<std::string> stuck = moveUsersEntries(step);
            if (stuck.empty())
                removeTree(step.aside);
            else
                m_leftAside += (m_leftAside.empty() ? "" : "; ") + std::string("the files of yours ") + joined(stuck) +
                               " of the earlier " + step.place + " could not be moved into the new one: they are in " +
                               step.aside;
        }
        if (step.removeWhenEmpty && isEmptyFolder(step.place))
            ::rmdir(step.place.c_str());
    }
}

// The index after the last step of the putting in place that the files show done (the steps run
// in order: all before it are done too).
std::size_t HostPlacement::progress() const
{
    for (std::size_t at = m_placing.size(); at-- > 0;)
        if (showsDone(m_placing[at]))
            return at + 1;
    return 0;
}

void HostPlacement::finishOpenPlacing(const std::string& target)
{
    const std::string real = ESafeFile::realPath(target);
    HostPlacementJournal journal(real);
    HostPlacementJournal::Contents contents;
    std::string problem;
    if (!journal.read(contents, &problem))
        return;
    if (!problem.empty()) {
        std::fprintf(stderr, "q7host: the journal %s of a placing at %s cannot be read: %s; it is left as it is\n",
                     journal.path().c_str(), real.c_str(), problem.c_str());
        return;
    }
    // A placing at work, or of another machine: its run ends it.
    if (contents.run.empty() || contents.run == ESafeFile::runTag() || !ESafeFile::hasRunEnded(contents.run))
        return;
    HostPlacement placement(real);
    for (const Step& step : contents.steps)
        (step.kind == Step::Kind::Keep || step.kind == Step::Kind::Put ? placement.m_placing : placement.m_settling)
            .push_back(step);
    std::string why;
    if (!contents.placed && !placement.putInPlace(placement.progress(), &why)) {
        journal.remove();
        std::fprintf(stderr,
                     "q7host: %s: a run that ended while it put its result in place left its journal; its result "
                     "could not be put in place whole (%s), so what it had put in place was taken back and what "
                     "was there before is as it was\n",
                     real.c_str(), why.c_str());
        return;
    }
    if (!contents.placed)
        journal.markPlaced();
    placement.settle();
    journal.remove();
    std::fprintf(stderr,
                 "q7host: %s: a run that ended while it put its result in place left its journal; that result is now "
                 "in place whole%s%s\n",
                 real.c_str(), placement.m_leftAside.empty() ? "" : "; ", placement.m_leftAside.c_str());
}

void HostPlacement::removeTree(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return;
    if (S_ISDIR(info.st_mode)) {
        for (const fs::path& entry : entriesOf(path))
            removeTree(entry.string());
        ::rmdir(path.c_str());
        return;
    }
    ::unlink(path.c_str());
}
