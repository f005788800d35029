#pragma once
// The library object of a symbol-library database (its properties: 15014 the base symbol
// library name, 15098 the old symbol file it was made from).
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>
#include <storeids/DbObjectId.h>

class SymbolLibraryHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    SymbolLibraryHandle() = default;
    static const char *q7ClassName() { return "DMSymbolLibrary"; }
};

class DMSymbolLibrary {
public:
    // The library object of a database (its first object of class DMSymbolLibrary); invalid
    // when the database holds none.
    static SymbolLibraryHandle getSymbolLibrary(DbDatabaseId databaseId);
};
