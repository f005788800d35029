#pragma once
// What the import verbs do and print after an operation: the database file written, the entries
// the module left in a project's message list, and the messages of the run counted by severity.

#include <storeids/DbObjectId.h>

class EProgress;

class HostReport
{
public:
    // Prints each entry of the project's message list with its message key, severity and the
    // object it concerns, so that none of them goes unseen; answers how many there were.
    static int printProjectMessages(DbDatabaseId db);
    // Prints the messages of the run counted by severity, and the project messages.
    static void printMessageCounts(int projectMessages);
    // Writes the database to its file through a temporary file beside it (a failed write leaves
    // the file as it was), as a step of its own in the progress, and says where, or why not;
    // false when it could not be written.
    static bool writeDatabase(DbDatabaseId db, const char* verb, EProgress* progress);
};
