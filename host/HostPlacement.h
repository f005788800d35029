#pragma once
// A result of several parts (a project database, its library folder and the copies for its project
// folder; a database and the copies for its project folder) put in place as one whole, also when
// the run ends at any moment of it (kill -9, a crash, the machine going down). Every part is
// complete under its temporary name before the placing begins. Its steps are written into a
// journal beside the database file (HostPlacementJournal) before the first of them runs:
// - an earlier part that a new part replaces first steps aside (a file by a second name for the
//   same bytes, a folder by a rename), so that the earlier result stays whole beside the new one;
// - each new part takes its place by one rename, only where nothing has the name unless it
//   replaces what has it;
// - once every part is in place, the journal is marked placed; then the entries of the user's in
//   an earlier folder move into the new folder of its name (a link stays a link), and what is left
//   of the earlier parts and of the temporary folders goes, and last the journal.
// A step that cannot be done (a place that another run took meanwhile) takes the placing back:
// the new parts that were put in place go again, the earlier ones return, and nothing of the
// result is in place.
//
// A run that touches the target finishes first the placing that a run which ended left there
// (finishOpenPlacing): when every new part is still there, it puts the rest in place; otherwise
// it takes the placing back. Either way the user's entries of an earlier folder end up in the
// folder of its name, and it says in one line on standard error what it did. The journal of a run
// still at work, or of a run on another machine, is left alone.
//
// A result of one part is put in place by one rename, which nothing cuts in two: it needs no
// journal.
//
// Test facility: with Q7_TEST_PLACING_KILLED_AT=N the process kills itself (SIGKILL) just before
// the N-th step of its placings, counted from 1 over the process: the writing of the journal,
// each step of it, the marking of the journal, its removal; a placing without a journal counts its
// one step. Only the tests set it.

#include "HostPlacementJournal.h"

#include <set>
#include <string>
#include <vector>

class HostPlacement {
public:
    // target: the result's database file (a local path, links followed), beside which the
    // journal lies.
    explicit HostPlacement(const std::string& target);

    // A new file or folder, complete under its temporary name from, takes the name place: over
    // what has the name (replaces; a file only), or only where nothing has it.
    void put(const std::string& from, const std::string& place, bool replaces);
    // A new folder, complete under its temporary name from, replaces the folder at place: the
    // entries of that folder that the earlier result made (named in madeEarlier) go, the others
    // (the user's) move into the new folder, but for those the new folder has a name of; a new
    // folder left empty goes too.
    void replaceFolder(const std::string& from, const std::string& place, const std::set<std::string>& madeEarlier);
    // A temporary folder whose entries the placing puts in place: what is left of it goes after
    // the placing.
    void removeAfter(const std::string& temporaryFolder);
    bool isEmpty() const { return m_placing.empty() && m_settling.empty(); }

    // Puts the result in place. False with the reason when it could not be: then nothing of the
    // result is in place, what was there is as it was, and its temporary files and folders are
    // gone.
    bool run(std::string* why);
    // After run: the entries of the user's that could not be moved from an earlier folder into the
    // new one (a text naming them and where they are); "" for none.
    const std::string& leftAside() const { return m_leftAside; }

    // Finishes or takes back the placing that an ended run left at the database file target (a
    // path as the command line gives it), and says so.
    static void finishOpenPlacing(const std::string& target);

    // Removes the file or folder with everything in it, one folder open at a time; links are
    // removed, never followed.
    static void removeTree(const std::string& path);

private:
    using Step = HostPlacementJournal::Step;

    bool needsJournal() const;
    void dropKeptFiles();
    HostPlacementJournal::Contents contents() const;
    std::size_t progress() const;
    bool putInPlace(std::size_t from, std::string* why);
    void takeBack(std::size_t done);
    void settle();

    std::string m_target;
    std::vector<Step> m_placing;  // Keep and Put, in order
    std::vector<Step> m_settling; // Settle and Remove, after the last Put
    std::string m_leftAside;
};
