#pragma once
// The journal of a result that is put in place in several steps (HostPlacement): a small JSON file
// beside the result's database file (".NAME.q7journal" for NAME), written completely and flushed to
// the disk before the first step, and removed after the last. It names the run that places (as its
// temporary names name it) and every step in order: where each new part lies under its temporary
// name and where it goes, what the new part is (its contents, HostPlacementJournal::partOf),
// where each earlier part steps aside to, and what is settled once every part is in place. When
// every part is in place, the journal takes the name ".NAME.q7placed" (one rename, which needs
// neither room on the disk nor memory). A later run that finds the journal of a run that has ended
// finishes that placing or takes it back from the journal and what the folder holds alone
// (HostPlacement::finishOpenPlacing).
//
// A journal lies in a folder that others may write (a shared project folder): it is input that
// a run does not trust. Its steps name entries of its own folder only, by names relative to it, and
// only in the roles a placing at its database gives them (checkStep): the database NAME, its
// library folder and the libraries in it, its project folder and the entries below it; a new part
// under a temporary name of the journal's run, the earlier part stepped aside under such a name
// with its mark (ESafeFile::isTemporaryName). A journal that names anything else (an absolute path,
// "..", a name of no role, a temporary name of another run) is refused whole, and so is one that
// cannot be read: a run does nothing of it and writes nothing at the database (Found::Refused,
// Found::Unreadable). A run marks and removes only the journal of the run it means (its run tag
// read again just before).

#include <sysio/ESafeFile.h>

#include <string>
#include <vector>

class HostPlacementJournal {
public:
    struct Step {
        enum class Kind {
            Keep,   // the earlier part at place steps aside to aside (a file stays linked there)
            Put,    // the new part from takes the name place
            Settle, // after the last Put: the earlier part at aside goes (a folder: the user's
                    // entries in it move into the new folder at place first)
            Remove, // after the last Put: the temporary folder from goes with what is left in it
        };
        Kind kind = Kind::Put;
        // Names relative to the journal's folder.
        std::string from;
        std::string place;
        std::string aside;
        bool folder = false; // Keep, Settle: the earlier part is a folder
        // Put: over what has the name, or only where nothing has it.
        ESafeFile::Placing placing = ESafeFile::Placing::NewOnly;
        // Put: what the new part is (partOf), so that a later run tells it from what else has its
        // name, in whatever folder the journal's folder has become (moved, copied).
        std::string part;
        // Settle of a folder: the names of the entries the earlier result made (which go with it),
        // and whether the new folder goes too when it is left empty.
        std::vector<std::string> madeEarlier;
        bool removeWhenEmpty = false;
    };

    // What a journal holds.
    struct Contents {
        std::string run;     // the run that places (ESafeFile::runTag)
        bool placed = false; // every part is in place (the journal's name says it)
        std::vector<Step> steps;
    };

    // What read found.
    enum class Found {
        None,       // no journal
        Read,       // a journal, every step of it in its role
        Unreadable, // a journal that cannot be read or is no journal of q7host (empty, cut)
        Refused,    // a journal with a step that names what is no part of a placing at the database
    };

    // The journal of the database file target (a local path, links followed).
    explicit HostPlacementJournal(const std::string& target);

    // The folder whose entries the steps name, and the path of such an entry.
    const std::string& folder() const { return m_folder; }
    std::string at(const std::string& name) const;
    // The journal's file while the parts are put in place, and once they are.
    const std::string& path() const { return m_path; }
    const std::string& placedPath() const { return m_placedPath; }

    // Whether the step names only entries of the folder in the roles a placing at the database
    // gives them, with temporary names of the run; else why not.
    bool checkStep(const Step& step, const std::string& run, std::string* why) const;

    // Writes the journal of the steps the safe way, only where no journal is (another run may be
    // placing at the target). False with the reason.
    bool write(const Contents& contents, std::string* why) const;
    // Marks the journal of the run placed: every part is in place, only the settling steps are
    // left. False when it could not be (or is not that run's journal).
    bool markPlaced(const std::string& run) const;
    // The hidden entries a run leaves beside the database, its library folder and project folder
    // while it places, for a message (".P.q7p.q7tmp-*, .P.q7e.q7tmp-* and .P.q7tmp-*").
    std::string temporaryNames() const;
    // Reads the journal; problem says why it is Unreadable or Refused.
    Found read(Contents& contents, std::string* problem) const;
    // Removes the journal of the run (not one of another run that took its name since).
    void remove(const std::string& run) const;

    // What the file or folder at path is, for Step::part: a file by its size and a hash of its
    // bytes, a folder by the names, kinds and contents of everything in it, a link by what it
    // names; "" when nothing is there.
    static std::string partOf(const std::string& path);

private:
    // The run a journal file names ("" when it cannot be read).
    static std::string runOf(const std::string& file);

    std::string m_folder;
    std::string m_database;  // the database's name in the folder
    std::string m_libraries; // the name of its library folder
    std::string m_project;   // the name of its project folder
    std::string m_path;
    std::string m_placedPath;
};
