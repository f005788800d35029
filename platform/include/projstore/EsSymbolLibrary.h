#pragma once
// Symbol-library databases opened from their files (database files of kind "symbolLibrary").
// Every open hands out a fresh database id; DB_ID_NONE (-2) means "not available".

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

class EsSymbolLibrary {
public:
    // Whether a database of that file is open (file names compared as the store does).
    static bool isOpen(const EString &fileName);
    // The id of the open database of that file; DB_ID_NONE when none is open.
    static DbDatabaseId getId(const EString &fileName);
    // Opens the file as a new database; DB_ID_NONE when it does not exist or is no symbol
    // library. The mode is recorded only.
    static DbDatabaseId open(const EString &fileName, int mode);
    // Closes (drops) an open library database; false when there was none.
    static bool close(DbDatabaseId databaseId);
};
