#include <projstore/EsDatabaseInterface.h>

EString EsDatabaseInterface::getFullDatabaseName(DbDatabaseId databaseId) { return getPath(databaseId); }
