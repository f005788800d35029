#pragma once
// Symbol-library databases: created, opened from their files, closed and removed. Every open
// hands out a fresh database id; DB_ID_NONE (-2) means "not available". File names get the
// extension of file type 2 when they have another.
//
// A library created here or opened for changes (mode 2) is saved to its file (Q7DatabaseFile)
// when it is closed, and kept under its file name until it is opened again or the file is
// removed, so that opening it again gives the same library under a new id without reading
// the file back. A library opened for reading (mode 1) is simply dropped when closed.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

class EsSymbolLibrarySettings;

class EsSymbolLibrary {
public:
    // Whether a database of that file is open (file names compared as the store does).
    static bool isOpen(const EString &fileName);
    // The id of the open database of that file; DB_ID_NONE when none is open.
    static DbDatabaseId getId(const EString &fileName);
    // Opens the file as a new database: a library of that file closed before, else the file
    // itself; DB_ID_NONE when neither exists or the file is no symbol library. Mode 2 opens it
    // for changes; the flag is the host's.
    static DbDatabaseId open(const EString &fileName, int mode, bool flag = false);
    // Closes an open library database; one created or opened for changes is saved to its file
    // (its folder made when missing; a failure is a host message of severity 4). False when
    // there was none or it could not be saved.
    static bool close(DbDatabaseId databaseId);
    // Creates a new, empty library database for a file (the extension of file type 2 is added
    // when the name has another): its library object and nothing else. Throws EBaseException
    // when a library of that file is open or closed-but-kept, or the file exists; the fault
    // point "EsSymbolLibrary::create" can make it fail.
    static DbDatabaseId create(const EString &fileName, const EsSymbolLibrarySettings &settings);
    // Removes a library file and a kept closed library of it; false when there was neither.
    // The flags are the host's.
    static bool remove(const EString &fileName, bool flag1, bool flag2);
    // Registers a function-definition library with a symbol library (kept on its library
    // object, field "functionDefinitionLibraries"); an already registered name stays where it
    // is. False when the database holds no library object.
    static bool registerFctDefLibrary(DbDatabaseId databaseId, const EString &libraryName);
    // The file name a library of that name is created under (the extension of file type 2).
    static EString libraryFileName(const EString &fileName);
};
