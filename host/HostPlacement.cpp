#include "HostPlacement.h"

#include "HostContext.h"
#include "HostPlacing.h"
#include "HostStagedFolder.h"

#include <projstore/EsSymbolLibrarySaves.h>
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
using Found = HostPlacementJournal::Found;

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

bool isRegularFile(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the two names are one file now (a second name of it).
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return ::lstat(a.c_str(), &first) == 0 && ::lstat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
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

std::string joined(const std::vector<std::string>& names, const char* between = ", ")
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : between) + name;
    return text;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Where an earlier file stays while the result is put in place: beside it, under a name of this
// run with the mark of an earlier file (".NAME.q7tmp-…-RANDOM.earlier").
std::string asideOf(const std::string& place)
{
    static std::mt19937_64 generator{std::random_device{}() ^ static_cast<unsigned long long>(::getpid())};
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string random(10, 'x');
    for (char& c : random)
        c = kLetters[generator() % (sizeof kLetters - 1)];
    const std::size_t slash = place.find_last_of('/');
    const std::string name = slash == std::string::npos ? place : place.substr(slash + 1);
    return folderOf(place) + "/" + ESafeFile::temporaryPrefix(name) + random + ESafeFile::kEarlierFileMark;
}

const char kLeftItsJournal[] = "a run that ended while it put its result in place left its journal";

} // namespace

HostPlacement::HostPlacement(const std::string& target)
    : m_target(target), m_journal(target), m_run(ESafeFile::runTag())
{}

// ---------------------------------------------------------------- the parts

std::string HostPlacement::nameOf(const std::string& path) const
{
    const fs::path relative =
        fs::path(path).lexically_normal().lexically_relative(fs::path(m_journal.folder()).lexically_normal());
    // A path outside the folder stays as it is: checkSteps refuses it before anything is placed.
    if (relative.empty() || *relative.begin() == ".." || relative == ".")
        return path;
    return relative.generic_string();
}

void HostPlacement::putFile(ESafeFile::Pending& file, ESafeFile::Placing placing)
{
    // What the new part is, found while the file is still the Pending's (a run that ends at once
    // meanwhile removes it).
    const std::string target = file.target();
    const std::string part = HostPlacementJournal::partOf(file.temporary());
    putPart(ESafeFile::handOver(file), target, placing, part);
}

void HostPlacement::putHeldLibraries(ESafeFile::Placing placing)
{
    for (const EsSymbolLibrarySaves::HeldSave& save : EsSymbolLibrarySaves::handOverHeldSaves())
        put(save.temporary, save.target, save.replaces ? ESafeFile::Placing::Replace : placing);
}

void HostPlacement::putFolder(HostStagedFolder* folder)
{
    if (folder)
        folder->putInPlaceBy(*this);
}

void HostPlacement::put(const std::string& from, const std::string& place, ESafeFile::Placing placing)
{
    putPart(from, place, placing, HostPlacementJournal::partOf(from));
}

void HostPlacement::putPart(const std::string& from, const std::string& place, ESafeFile::Placing placing,
                            const std::string& part)
{
    Step step;
    step.kind = Step::Kind::Put;
    step.from = nameOf(from);
    step.place = nameOf(place);
    step.placing = placing;
    step.part = part;
    m_handedOver.push_back(from);
    if (placing == ESafeFile::Placing::Replace && isRegularFile(place)) {
        // The earlier file stays under a second name until the whole result is in place.
        Step keep;
        keep.kind = Step::Kind::Keep;
        keep.place = step.place;
        keep.aside = nameOf(asideOf(place));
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
    keep.place = nameOf(place);
    keep.aside = nameOf(from) + ESafeFile::kEarlierFolderMark;
    keep.folder = true;
    m_placing.push_back(keep);
    put(from, place, ESafeFile::Placing::NewOnly);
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
    step.from = nameOf(temporaryFolder);
    m_settling.push_back(step);
}

void HostPlacement::holdUntilPlaced(int folderHandle)
{
    if (folderHandle >= 0)
        m_heldFolders.push_back(folderHandle);
}

// The temporaries handed over are the journal's, in place or gone: a run that ends at once no
// longer removes them.
void HostPlacement::letGoOfTemporaries() noexcept
{
    for (const std::string& temporary : m_handedOver)
        ESafeFile::letGo(temporary);
    for (const int handle : m_heldFolders)
        ESafeFile::releaseTemporaryFolder(handle);
    m_heldFolders.clear();
}

bool HostPlacement::checkSteps(std::string* why) const
{
    for (const std::vector<Step>* steps : {&m_placing, &m_settling}) {
        for (const Step& step : *steps) {
            std::string problem;
            if (!m_journal.checkStep(step, m_run, &problem)) {
                *why = "its parts are not all entries of " + m_journal.folder() + " (" + problem + ")";
                return false;
            }
        }
    }
    return true;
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
    contents.run = m_run;
    contents.steps = m_placing;
    contents.steps.insert(contents.steps.end(), m_settling.begin(), m_settling.end());
    return contents;
}

// ---------------------------------------------------------------- putting in place

bool HostPlacement::place(const std::string& written, std::string* why)
{
    HostPlacing placing;
    const bool placed = run(why);
    letGoOfTemporaries();
    if (!placed)
        return false;
    if (!written.empty())
        HostContext::notePlaced(written);
    return true;
}

bool HostPlacement::placeFile(ESafeFile::Pending& file, ESafeFile::Placing placing, HostStagedFolder* copies,
                              const std::string& written, std::string* why)
{
    HostPlacement placement(file.target());
    placement.putFolder(copies);
    placement.putFile(file, placing);
    if (!placement.place(written, why))
        return false;
    *why = placement.leftAside();
    return true;
}

bool HostPlacement::run(std::string* why)
{
    for (const Step& step : m_placing)
        if (step.kind == Step::Kind::Put)
            ESafeFile::stopHereForTests("placing", at(step.place));
    const bool journaled = needsJournal();
    if (!journaled)
        dropKeptFiles();
    // What the journal says is what a later run may do: a part that is no entry of the folder in
    // its role is not put in place.
    if (!checkSteps(why)) {
        takeBack(0);
        return false;
    }
    if (journaled) {
        stepForTests();
        if (!m_journal.write(contents(), why)) {
            takeBack(0);
            return false;
        }
        letGoOfTemporaries();
    }
    if (!putInPlace(0, why)) {
        if (!m_notTakenBack.empty()) {
            *why += "; what was put in place could not all be taken back: " + m_notTakenBack +
                    (journaled ? "; the journal " + m_journal.path() + " stays for the next run" : std::string());
        } else if (journaled) {
            stepForTests();
            m_journal.remove(m_run);
        }
        return false;
    }
    if (journaled) {
        stepForTests();
        if (!m_journal.markPlaced(m_run)) {
            m_leftAside =
                "the journal " + m_journal.path() + " could not be marked: the next run on the target ends the placing";
            return true;
        }
    }
    if (!settle()) {
        if (journaled)
            m_leftAside +=
                "; the journal " + m_journal.placedPath() + " stays, and the next run on the target tries again";
        return true;
    }
    if (journaled) {
        stepForTests();
        m_journal.remove(m_run);
    }
    return true;
}

// Whether the entry at the step's place is the new part it put there (by what it is).
bool HostPlacement::isTheNewPart(const Step& step) const
{
    return !step.part.empty() && HostPlacementJournal::partOf(at(step.place)) == step.part;
}

// Whether the files show that the step was done.
bool HostPlacement::showsDone(const Step& step) const
{
    if (step.kind == Step::Kind::Keep)
        return exists(at(step.aside));
    return !exists(at(step.from)) && isTheNewPart(step);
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

// Does a step of the putting in place; false with the reason.
bool HostPlacement::doStep(const Step& step, std::string* why) const
{
    const std::string place = at(step.place);
    int failure = 0;
    if (step.kind == Step::Kind::Keep) {
        if (!exists(place))
            return true; // the earlier part went meanwhile: nothing to keep
        if (!step.folder && ::link(place.c_str(), at(step.aside).c_str()) == 0)
            return true;
        // A folder, or a file system without a second name for a file: the earlier part moves.
        failure = ESafeFile::renameNew(place, at(step.aside));
        if (failure != 0)
            *why = "cannot move " + place + " aside: " + std::strerror(failure);
        return failure == 0;
    }
    if (step.placing == ESafeFile::Placing::NewOnly) {
        failure = ESafeFile::renameNew(at(step.from), place);
        if (failure != 0)
            *why = ESafeFile::renameNewError(place, failure);
        return failure == 0;
    }
    if (std::rename(at(step.from).c_str(), place.c_str()) != 0) {
        *why = "cannot put " + place + " in place: " + std::strerror(errno);
        return false;
    }
    return true;
}

// Takes a step of the putting in place back (while what it made is still the placing's): "", or
// what could not be taken back.
std::string HostPlacement::undoStep(const Step& step) const
{
    const std::string place = at(step.place);
    if (step.kind == Step::Kind::Put) {
        // Only the new part goes; another entry that has its name now is not the placing's.
        if (exists(place) && isTheNewPart(step) && !removeTree(place))
            return "the new " + place + " could not be removed";
        return std::string();
    }
    const std::string aside = at(step.aside);
    if (!exists(aside))
        return std::string();
    if (!step.folder && sameFile(place, aside)) {
        // A second name of the file still in place (its new part never came).
        if (::unlink(aside.c_str()) == 0 || errno == ENOENT)
            return std::string();
        return "the second name " + aside + " of " + place + " could not be removed: " + std::strerror(errno);
    }
    if (exists(place))
        return "the earlier " + place + " is at " + aside + ", and " + place + " holds another entry";
    const int failure = ESafeFile::renameNew(aside, place);
    if (failure == 0)
        return std::string();
    return "the earlier " + place + " could not be put back from " + aside + ": " + std::strerror(failure);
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
            ESafeFile::stopHereForTests("replacing", this->at(m_placing[at].place));
    }
    std::set<std::string> folders;
    for (const Step& step : m_placing)
        folders.insert(folderOf(at(step.place)));
    for (const std::string& folder : folders)
        ESafeFile::syncFolder(folder);
    return true;
}

// Takes back the first done steps of the putting in place, the last first, and removes the new
// parts' temporaries. A step that cannot be taken back is said in m_notTakenBack, and then
// nothing more is removed: what is left stays for the user, or for the next run, with the journal.
bool HostPlacement::takeBack(std::size_t done)
{
    std::vector<std::string> failed;
    for (std::size_t at = done; at-- > 0;) {
        const std::string text = undoStep(m_placing[at]);
        if (!text.empty())
            failed.push_back(text);
    }
    if (!failed.empty()) {
        m_notTakenBack = joined(failed, "; ");
        return false;
    }
    for (const Step& step : m_placing)
        if (step.kind == Step::Kind::Put && exists(at(step.from)))
            removeTree(at(step.from));
    for (const Step& step : m_settling)
        if (step.kind == Step::Kind::Remove)
            removeTree(at(step.from));
    return true;
}

// ---------------------------------------------------------------- settling

// Moves every entry of the earlier folder that the earlier result did not make, and that the new
// folder has no entry of its name for, into the new folder as it is (a link stays a link); answers
// the names that could not be moved.
std::vector<std::string> HostPlacement::moveUsersEntries(const Step& step) const
{
    std::vector<std::string> stuck;
    bool read = false;
    const std::vector<fs::path> entries = entriesOf(at(step.aside), &read);
    if (!read)
        stuck.push_back("(its list of files could not be read)");
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        const bool madeEarlier =
            std::find(step.madeEarlier.begin(), step.madeEarlier.end(), name) != step.madeEarlier.end() &&
            isRegularFile(entry.string());
        const std::string place = at(step.place) + "/" + name;
        if (madeEarlier || exists(place))
            continue;
        if (ESafeFile::renameNew(entry.string(), place) != 0)
            stuck.push_back(name);
    }
    return stuck;
}

// Does a step after the last: the earlier part goes (the user's entries of an earlier folder move
// into the new one first), or a temporary folder. "", or what could not be done.
std::string HostPlacement::settleStep(const Step& step) const
{
    if (step.kind == Step::Kind::Remove)
        return removeTree(at(step.from)) ? std::string()
                                         : "the temporary folder " + at(step.from) + " could not be removed";
    const std::string aside = at(step.aside);
    if (!step.folder) {
        if (::unlink(aside.c_str()) == 0 || errno == ENOENT)
            return std::string();
        return "the earlier " + at(step.place) + " could not be removed from " + aside + ": " + std::strerror(errno);
    }
    std::string left;
    if (exists(aside)) {
        const std::vector<std::string> stuck = moveUsersEntries(step);
        if (!stuck.empty())
            left = "the files of yours " + joined(stuck) + " of the earlier " + at(step.place) +
                   " could not be moved into the new one: they are in " + aside;
        else if (!removeTree(aside))
            left = "the earlier " + at(step.place) + " could not be removed from " + aside;
    }
    if (step.removeWhenEmpty && isEmptyFolder(at(step.place)))
        ::rmdir(at(step.place).c_str());
    return left;
}

// The steps after the last: false when one could not be done (leftAside says which).
bool HostPlacement::settle()
{
    std::vector<std::string> left;
    for (const Step& step : m_settling) {
        stepForTests();
        const std::string text = settleStep(step);
        if (!text.empty())
            left.push_back(text);
    }
    m_leftAside = joined(left, "; ");
    return left.empty();
}

// ---------------------------------------------------------------- an open placing

HostPlacement::OpenPlacing HostPlacement::finishOpenPlacing(const std::string& target)
{
    const std::string real = ESafeFile::realPath(target);
    HostPlacement placement(real);
    const HostPlacementJournal& journal = placement.m_journal;
    HostPlacementJournal::Contents contents;
    std::string problem;
    const Found found = journal.read(contents, &problem);
    if (found == Found::None)
        return {};
    const std::string& file = contents.placed ? journal.placedPath() : journal.path();
    if (found == Found::Unreadable) {
        std::fprintf(stderr,
                     "q7host: %s: the journal %s cannot be read (%s): a run may have ended while it put its "
                     "result in place there, so nothing of the journal is done and nothing is written to %s: "
                     "compare it, its library folder and its project folder with the hidden entries %s that run "
                     "left beside them, put in place by hand what belongs there, then remove the journal\n",
                     real.c_str(), file.c_str(), problem.c_str(), real.c_str(), journal.temporaryNames().c_str());
        return {false, "its journal " + file + " cannot be read"};
    }
    if (found == Found::Refused) {
        std::fprintf(stderr,
                     "q7host: %s: the journal %s names what is no part of a result there (%s): nothing of it is "
                     "done, and nothing is written to %s: look at what a run left there (the hidden entries %s), "
                     "put in place by hand what belongs there, then remove the journal\n",
                     real.c_str(), file.c_str(), problem.c_str(), real.c_str(), journal.temporaryNames().c_str());
        return {false, "its journal " + file + " names what is no part of a result there"};
    }
    // A placing of a run that may still be at work (here or on another machine) is its run's.
    const bool ours = !contents.run.empty() && contents.run == ESafeFile::runTag();
    if (!ours && !ESafeFile::hasRunEnded(contents.run)) {
        std::fprintf(stderr,
                     "q7host: %s: the journal %s is of a run that may still be putting its result in place there "
                     "(%s, on this machine or another); nothing is written to %s meanwhile: run again once it "
                     "has ended\n",
                     real.c_str(), file.c_str(),
                     contents.run.empty() ? "a run that names no machine" : contents.run.c_str(), real.c_str());
        return {false, "a run may still be putting its result in place there"};
    }
    placement.m_run = contents.run;
    for (const Step& step : contents.steps)
        (step.kind == Step::Kind::Keep || step.kind == Step::Kind::Put ? placement.m_placing : placement.m_settling)
            .push_back(step);
    return placement.finish(contents.placed);
}

// Finishes the placing of the journal (marked placed or not), or takes it back, and says which.
HostPlacement::OpenPlacing HostPlacement::finish(bool placed)
{
    const char* const target = m_target.c_str();
    const std::string stays = "its journal of an earlier placing stays open";
    std::string why;
    if (!placed && !putInPlace(progress(), &why)) {
        if (m_notTakenBack.empty()) {
            m_journal.remove(m_run);
            std::fprintf(stderr,
                         "q7host: %s: %s; its result could not be put in place whole (%s), so what it had put in "
                         "place was taken back and what was there before is as it was\n",
                         target, kLeftItsJournal, why.c_str());
            return {};
        }
        std::fprintf(stderr,
                     "q7host: %s: %s; its result could not be put in place whole (%s), and what it had put in place "
                     "could not all be taken back: %s; the journal %s stays, and nothing is written to %s until it "
                     "is gone: put those parts back by hand, then remove the journal\n",
                     target, kLeftItsJournal, why.c_str(), m_notTakenBack.c_str(), m_journal.path().c_str(), target);
        return {false, stays};
    }
    if (!placed && !m_journal.markPlaced(m_run)) {
        std::fprintf(stderr,
                     "q7host: %s: %s; that result is now in place whole, but the journal %s could not be marked; "
                     "nothing is written to %s until it is: run again once it can be renamed\n",
                     target, kLeftItsJournal, m_journal.path().c_str(), target);
        return {false, stays};
    }
    if (!settle()) {
        std::fprintf(stderr,
                     "q7host: %s: %s; that result is now in place whole, but %s; the journal %s stays, and the next "
                     "run on %s tries again: nothing is written to it until that is done (or done by hand and the "
                     "journal removed)\n",
                     target, kLeftItsJournal, m_leftAside.c_str(), m_journal.placedPath().c_str(), target);
        return {false, stays};
    }
    m_journal.remove(m_run);
    std::fprintf(stderr, "q7host: %s: %s; that result is now in place whole\n", target, kLeftItsJournal);
    return {};
}

bool HostPlacement::removeTree(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        for (const fs::path& entry : entriesOf(path))
            removeTree(entry.string());
        return ::rmdir(path.c_str()) == 0 || errno == ENOENT;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
