#pragma once
// What the import verbs print after an operation: the entries the module left in a project's
// message list, and the messages of the run counted by severity.

#include <storeids/DbObjectId.h>

class HostReport
{
public:
    // Prints each entry of the project's message list with its message key, severity and the
    // object it concerns, so that none of them goes unseen; answers how many there were.
    static int printProjectMessages(DbDatabaseId db);
    // Prints the messages of the run counted by severity, and the project messages.
    static void printMessageCounts(int projectMessages);
};
