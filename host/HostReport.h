#pragma once
// What the import verbs do and print after an operation: the database file written, the entries
// the module left in a project's message list, and the messages of the run counted by severity.

#include <storeids/DbObjectId.h>

#include <cstdint>
#include <set>

class EProgress;

class HostReport {
public:
    // Prints each entry of the project's message list with its message key, severity and the
    // object it concerns, so that none of them goes unseen; answers how many there were.
    static int printProjectMessages(DbDatabaseId db);
    // Prints what the module reported while the verb ran, counted by severity, with its questions
    // and internal checks, and the project messages.
    static void printMessageCounts(int projectMessages);
    // The same without project messages (the verbs that make no project).
    static void printMessageCounts();
    // The ids of the objects a database holds, to tell later which objects an import added.
    static std::set<std::uint32_t> objectIds(DbDatabaseId db);
    // Prints what an import added to a database besides the objects given: its pages, forms
    // (and plot frames), graphics and texts.
    static void printAddedObjects(DbDatabaseId db, const std::set<std::uint32_t>& before);
    // Writes the database to its file through a temporary file beside it (a failed write leaves
    // the file as it was), as a step of its own in the progress, and says where, or why not;
    // false when it could not be written.
    static bool writeDatabase(DbDatabaseId db, const char* verb, EProgress* progress);
};
