#include <projstore/EsDatabaseInterface.h>

#include <sysio/EFileName.h>

// The name the host shows for a database: its file name with extension. A folder would make
// what is written with it (the macro boxes' database name) depend on where the file lies.
EString EsDatabaseInterface::getFullDatabaseName(DbDatabaseId databaseId)
{
    return EFileName(getPath(databaseId)).getFileName(true);
}
