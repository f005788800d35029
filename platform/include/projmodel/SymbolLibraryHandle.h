#pragma once
// The library object of a symbol-library database (its properties: 15011 the description,
// 15012 the version, 15013 the grid, 15014 the base symbol library name, 15098 the old symbol
// file it was made from) with the library's own error list.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMSymbolErrorMessage.h>
#include <storeids/DbObjectId.h>

#include <vector>

class SymbolLibraryHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    SymbolLibraryHandle() = default;
    static const char* q7ClassName() { return "DMSymbolLibrary"; }

    // Records when the library was made and last changed ("createInfo", "changeInfo": the
    // host clock).
    bool setCreateInfo();
    bool setChangeInfo();

    // Appends an entry to the library's error list (an object DMSymbolErrorMessage owned by
    // the library, with the fields "descriptor", "symbol", "variant" and "text").
    bool writeErrorMessage(const DMSymbolErrorMessage& message);
    // The error list in the order it was written.
    std::vector<DMSymbolErrorMessage> getErrorMessages() const;
};

class DMSymbolLibrary {
public:
    // The library object of a database (its first object of class DMSymbolLibrary); invalid
    // when the database holds none.
    static SymbolLibraryHandle getSymbolLibrary(DbDatabaseId databaseId);
    // The host's standard symbol library ("STDSYM" unless set).
    static EString getStandardSymbolLibraryName();
    static void setStandardSymbolLibraryName(const EString& name);
    // Index (from 1, in registration order) of a function-definition library registered with
    // a symbol library (EsSymbolLibrary::registerFctDefLibrary); false when it is not.
    static bool getFctDefLibraryIndex(DbDatabaseId databaseId, const EString& libraryName, short& index);
};
