#pragma once
// The journal of a result that is put in place in several steps (HostPlacement): a small JSON file
// beside the result's database file (".NAME.q7journal" for NAME), written completely and flushed to
// the disk before the first step, and removed after the last. It names the run that places (as its
// temporary names name it) and every step in order: where each new part lies under its temporary
// name and where it goes, where each earlier part steps aside to, and what is settled once every
// part is in place. When every part is in place, the journal takes the name ".NAME.q7placed" (one
// rename, which needs neither room on the disk nor memory). A later run that finds the journal of
// a run that has ended finishes that placing or takes it back from the journal alone
// (HostPlacement::finishOpenPlacing).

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
        std::string from;
        std::string place;
        std::string aside;
        bool folder = false;   // Keep, Settle: the earlier part is a folder
        bool replaces = false; // Put: over what has the name (else only where nothing has it)
        // Put: the new part by what it is on the disk (0: not known).
        unsigned long long device = 0, inode = 0;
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

    // The journal of the database file target (a local path, links followed).
    explicit HostPlacementJournal(const std::string& target);

    // The journal's file while the parts are put in place, and once they are.
    const std::string& path() const { return m_path; }
    const std::string& placedPath() const { return m_placedPath; }
    // Writes the journal of the steps the safe way, only where no journal is (another run may be
    // placing at the target). False with the reason.
    bool write(const Contents& contents, std::string* why) const;
    // Marks the journal placed: every part is in place, only the settling steps are left.
    bool markPlaced() const;
    // Reads the journal: false when there is none; a journal that cannot be read or understood
    // answers true with the reason in problem.
    bool read(Contents& contents, std::string* problem) const;
    void remove() const;

private:
    std::string m_path;
    std::string m_placedPath;
};
