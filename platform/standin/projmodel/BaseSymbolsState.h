#pragma once
// The base symbols every project has (symbol library 0). The stand-in holds none of their
// contents: a symbol data of library 0 finds no symbol, unless a test gives a symbol library
// database that stands in for them in every project.

#include <storeids/DbObjectId.h>

class BaseSymbolsState {
public:
    // The library database that answers for library 0 (DB_ID_NONE, the default: none).
    static void setLibrary(DbDatabaseId library);
    static DbDatabaseId library();
    static void reset();
};
