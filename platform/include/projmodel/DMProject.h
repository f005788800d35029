#pragma once
#include <projmodel/ProjectHandle.h>
#include <projmodel/SymbolVariantHandle.h>
#include <storeids/DbObjectId.h>

#include <cstdint>

class DMProject {
public:
    // The project object of a database (its first object of class DMProject); invalid when
    // the database holds none.
    static ProjectHandle getProject(unsigned long ulDatabaseId);
    // Creates the project object of a database.
    static ProjectHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);

    // The project's symbol libraries are its embedded library entries, indexed from 1 in
    // embedding order (0 is the base symbols of every project). A library is known by its
    // file name, compared without directory, extension and letter case.
    static bool getSymbolLibraryIndex(const ProjectHandle& project, const EString& fileName, std::uint16_t& index);
    // The database of the symbol library of an index; DB_ID_NONE when there is none.
    static DbDatabaseId getSymbolLibraryDatabase(const ProjectHandle& project, std::uint16_t index);
    // The variant of a symbol of the project's libraries; invalid when there is none.
    static SymbolVariantHandle getSymbolVariant(const ProjectHandle& project, std::uint16_t uLibrary,
                                                std::uint16_t uSymbol, std::uint8_t uVariant);
};
