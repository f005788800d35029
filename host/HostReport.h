#pragma once
// What the import verbs do and print after an operation: the database file written, the entries
// the module left in a project's message list and in the error lists of the forms and symbol
// libraries it made, and the messages of the run counted by severity.

#include <storeids/DbObjectId.h>
#include <sysio/ESafeFile.h>

#include <cstdint>
#include <optional>
#include <set>

class EProgress;
class HostStagedFolder;

class HostReport {
public:
    // Prints each entry of the project's message list with its message key, severity and the
    // object it concerns, so that none of them goes unseen; answers how many there were.
    static int printProjectMessages(DbDatabaseId db);
    // Prints each entry of the error lists of the forms and plot frames of a database that are
    // not among the objects given (those the verb found there), in the order of the forms and of
    // each list, with the form's name, document type and object id: what a form import could not
    // place on the form. Answers how many there were.
    static int printFormErrors(DbDatabaseId db, const std::set<std::uint32_t>& before = {});
    // Prints each entry of a symbol library's error list (the problems of single symbols), with
    // its descriptor, symbol and variant; answers how many there were.
    static int printLibraryErrors(DbDatabaseId library);

    // The entries of the lists the verb left in what it made, each counted on the messages: line
    // after the messages of the run. A list of a kind the verb never makes stays unset and is not
    // named on the line; one of a kind it makes is named, also with 0 entries.
    struct ListEntries {
        std::optional<int> projectMessages;
        std::optional<int> formErrors;
        std::optional<int> libraryErrors;
    };
    // Prints what the module reported while the verb ran, counted by severity, with its questions
    // and internal checks, then the entries of the lists given: "messages: 0 fatal errors, …,
    // 0 internal checks, 4 project messages, 0 form errors, 0 library errors".
    static void printMessageCounts(const ListEntries& lists = ListEntries());
    // The ids of the objects a database holds, to tell later which objects an import added.
    static std::set<std::uint32_t> objectIds(DbDatabaseId db);
    // Prints what an import added to a database besides the objects given: its pages, forms
    // (and plot frames), graphics and texts.
    static void printAddedObjects(DbDatabaseId db, const std::set<std::uint32_t>& before);
    // Writes the database under a temporary name beside its file (a failed write leaves the file
    // as it was), as a step of its own in the progress; false, saying why, when it could not be
    // written.
    static bool prepareDatabase(DbDatabaseId db, const char* verb, EProgress* progress, ESafeFile::Pending& pending);
    // Puts the prepared database in place of its file, with the copies for its project folder
    // (none: nullptr), as one whole (HostPlacement::placeFile); false, saying why, when it could
    // not (then neither is in place). Once it is in place, unfinished says (and the verb said) what
    // of the placing's settling is left for the next run; "" for nothing.
    static bool placeDatabase(DbDatabaseId db, const char* verb, ESafeFile::Pending& pending, HostStagedFolder* copies,
                              std::string* unfinished);
};
