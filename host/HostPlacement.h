#pragma once
// The one way a verb of q7host puts its result in place: a project database with its library
// folder and the copies for its project folder, a database with the copies a form or macro made, a
// symbol library, the parts database. Every part is complete under its temporary name before the
// placing begins, and the result is in place as one whole, also when the run ends at any moment
// of it (kill -9, a crash, the machine going down). A result of several parts has its steps
// written into a journal beside the database file (HostPlacementJournal) before the first of them
// runs:
// - an earlier part that a new part replaces first steps aside (a file by a second name for the
//   same bytes, a folder by a rename), so that the earlier result stays whole beside the new one;
// - each new part takes its place by one rename, as its ESafeFile::Placing says: over what has
//   the name (Replace), or only where nothing has it (NewOnly);
// - once every part is in place, the journal is marked placed; then the entries of the user's in
//   an earlier folder move into the new folder of its name (a link stays a link), and what is left
//   of the earlier parts and of the temporary folders goes; the journal goes only when all of
//   that is done, so that the next run repeats what could not be (leftAside says it).
// A step that cannot be done (a place that another run took meanwhile) takes the placing back:
// the new parts that were put in place go again, the earlier ones return, and nothing of the
// result is in place. A step that cannot be taken back is said, and the journal stays.
//
// A result of one part is put in place by one rename, which nothing cuts in two: it needs no
// journal.
//
// A run that writes a target first finishes the placing that a run which ended left there
// (finishOpenPlacing, the one entry for it): when every new part is still there, it puts the rest
// in place; otherwise it takes the placing back. It decides by the names and contents in the
// journal's folder alone, so a folder moved or copied while its journal was open is finished
// there. The user's entries of an earlier folder end up in the folder of its name, and it says in
// one line on standard error what it did. A journal that cannot be read, names what is no part of
// a result at the target, is of a run that may still be at work, or whose steps could not all be
// done or taken back stays as it is, and nothing is written to the target then.
//
// Test facility: with Q7_TEST_PLACING_KILLED_AT=N the process kills itself (SIGKILL) just before
// the N-th step of its placings, counted from 1 over the process: the writing of the journal,
// each step of it, the marking of the journal, each settling step, its removal; a placing
// without a journal counts its one rename (and its settling steps). Only the tests set it.

#include "HostPlacementJournal.h"

#include <sysio/ESafeFile.h>

#include <set>
#include <string>
#include <vector>

class HostStagedFolder;

class HostPlacement {
public:
    // target: the result's database file (a local path, links followed), beside which the
    // journal lies; every part is an entry of its folder.
    explicit HostPlacement(const std::string& target);

    // The prepared file takes its place as placing says; the placing owns it from then on.
    void putFile(ESafeFile::Pending& file, ESafeFile::Placing placing);
    // The symbol libraries whose saves are held back (EsSymbolLibrarySaves) take their places: a
    // library whose file a removal gave up replaces it, the others as placing says.
    void putHeldLibraries(ESafeFile::Placing placing);
    // The staged folder (none: nullptr) takes its place as its own placing says
    // (HostStagedFolder::putInPlaceBy).
    void putFolder(HostStagedFolder* folder);
    // A new file or folder, complete under its temporary name from, takes the name place as
    // placing says (Replace: a file only).
    void put(const std::string& from, const std::string& place, ESafeFile::Placing placing);
    // A new folder, complete under its temporary name from, replaces the folder at place: the
    // entries of that folder that the earlier result made (named in madeEarlier) go, the others
    // (the user's) move into the new folder, but for those the new folder has a name of; a new
    // folder left empty goes too.
    void replaceFolder(const std::string& from, const std::string& place, const std::set<std::string>& madeEarlier);
    // A temporary folder whose entries the placing puts in place: what is left of it goes after
    // the placing.
    void removeAfter(const std::string& temporaryFolder);
    // The handle of a temporary folder that a staged folder hands over (ESafeFile::
    // holdTemporaryFolder): a run that ends at once removes the folder until its journal names it
    // or the placing is over, as it removes the files handed over.
    void holdUntilPlaced(int folderHandle);

    // Puts the result in place, while Ctrl-C and SIGTERM wait (HostPlacing), and notes it
    // (HostContext::notePlaced with written, unless it is empty). False with the reason when it
    // could not be: then nothing of the result is in place, what was there is as it was, and its
    // temporary files and folders are gone (or the reason says what could not be taken back).
    bool place(const std::string& written, std::string* why);
    // After place: what of the settling could not be done (the entries of the user's that could not
    // be moved from an earlier folder into the new one, an earlier part that could not be removed)
    // and that the journal keeps for the next run; "" for none.
    const std::string& leftAside() const { return m_leftAside; }

    // The result of one file, with the copies for its project folder (none: nullptr), put in place
    // as one whole by place. False with the reason; when true, why holds leftAside.
    static bool placeFile(ESafeFile::Pending& file, ESafeFile::Placing placing, HostStagedFolder* copies,
                          const std::string& written, std::string* why);

    // What finishOpenPlacing leaves: whether the target may be written, and why not.
    struct OpenPlacing {
        bool mayWrite = true;
        std::string why;
    };
    // Finishes or takes back the placing that an ended run left at the database file target (a
    // path as the command line gives it), and says so on standard error. A run calls it before it
    // reads or writes the target (holding the target's lock, where it takes one).
    static OpenPlacing finishOpenPlacing(const std::string& target);

    // Removes the file or folder with everything in it, one folder open at a time; links are
    // removed, never followed. Whether nothing is left at path.
    static bool removeTree(const std::string& path);

private:
    using Step = HostPlacementJournal::Step;

    std::string nameOf(const std::string& path) const;
    // put, with what the new part is.
    void putPart(const std::string& from, const std::string& place, ESafeFile::Placing placing,
                 const std::string& part);
    std::string at(const std::string& name) const { return m_journal.at(name); }
    bool run(std::string* why);
    bool checkSteps(std::string* why) const;
    bool needsJournal() const;
    void dropKeptFiles();
    HostPlacementJournal::Contents contents() const;
    bool isTheNewPart(const Step& step) const;
    bool showsDone(const Step& step) const;
    std::size_t progress() const;
    bool doStep(const Step& step, std::string* why) const;
    std::string undoStep(const Step& step) const;
    bool putInPlace(std::size_t from, std::string* why);
    bool takeBack(std::size_t done);
    std::vector<std::string> moveUsersEntries(const Step& step) const;
    std::string settleStep(const Step& step) const;
    bool settle();
    OpenPlacing finish(bool placed);
    void letGoOfTemporaries() noexcept;

    std::string m_target;
    HostPlacementJournal m_journal;
    std::string m_run;
    std::vector<Step> m_placing;  // Keep and Put, in order
    std::vector<Step> m_settling; // Settle and Remove, after the last Put
    std::string m_leftAside;
    std::string m_notTakenBack; // what takeBack could not undo
    // The temporary files and folders handed over, which a run that ends at once removes until
    // the journal names them or the placing is over.
    std::vector<std::string> m_handedOver;
    std::vector<int> m_heldFolders;
};
