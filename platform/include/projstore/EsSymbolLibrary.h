#pragma once
// Symbol-library databases: created, opened from their files, closed and removed. Every open
// hands out a fresh database id; DB_ID_NONE (-2) means "not available". File names get the
// extension of file type 2 when they have another.
//
// A library created here or opened for changes (mode 2) is saved to its file (Q7DatabaseFile,
// the one safe way of ESafeFile) when it is closed, and kept under its file name until it is
// opened again or the file is removed, so that opening it again gives the same library under
// a new id without reading the file back. A library opened for reading (mode 1) is simply
// dropped when closed.
//
// A library replaces an existing file only when it is complete: removing a library file gives
// the file up for a new library of its name, but leaves it where it is until that library has
// been saved. A host that puts a library in place only when the whole operation succeeded
// holds the saves back (EsSymbolLibrarySaves, q7host's).

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <string>
#include <vector>

class EsSymbolLibrarySettings;

class EsSymbolLibrary {
public:
    // Whether a database of that file is open (file names compared as the store does).
    static bool isOpen(const EString& fileName);
    // The id of the open database of that file; DB_ID_NONE when none is open.
    static DbDatabaseId getId(const EString& fileName);
    // Opens the file as a new database: a library of that file closed before, else the file
    // itself; DB_ID_NONE when neither exists or the file is no symbol library. Mode 2 opens it
    // for changes; the flag is the host's.
    static DbDatabaseId open(const EString& fileName, int mode, bool flag = false);
    // Closes an open library database; one created or opened for changes is saved to its file
    // (its folder made when missing; a failure is a host message of severity 4). False when
    // there was none or it could not be saved.
    static bool close(DbDatabaseId databaseId);
    // Creates a new, empty library database for a file (the extension of file type 2 is added
    // when the name has another): its library object and nothing else. Throws EBaseException
    // when a library of that file is open or closed-but-kept, or the file exists and was not
    // given up by remove; the fault point "EsSymbolLibrary::create" can make it fail.
    static DbDatabaseId create(const EString& fileName, const EsSymbolLibrarySettings& settings);
    // Removes a kept closed library of the file and gives the file up for a new library of its
    // name (a held save of it is dropped): the file stays until the new library is saved
    // completely and takes its place; without a new library it stays as it was. False when
    // there was neither a kept library nor a file. The flags are the host's.
    static bool remove(const EString& fileName, bool flag1, bool flag2);
    // Registers a function-definition library with a symbol library (kept on its library
    // object, field "functionDefinitionLibraries"); an already registered name stays where it
    // is. False when the database holds no library object.
    static bool registerFctDefLibrary(DbDatabaseId databaseId, const EString& libraryName);
    // The file name a library of that name is created under (the extension of file type 2).
    static EString libraryFileName(const EString& fileName);
};
