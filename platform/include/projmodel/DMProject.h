#pragma once
#include <projmodel/DMFctDefTag.h>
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
    // The database of the symbol library of an index; DB_ID_NONE when there is none. Passes the
    // fault point "DMProject::getSymbolLibraryDatabase" (Invalid: DB_ID_NONE).
    static DbDatabaseId getSymbolLibraryDatabase(const ProjectHandle& project, std::uint16_t index);
    // Index (from 1, in embedding order) of a function-definition library the project embedded
    // (EsProject::embedFunctionDefinitionLibrary); false when it did not, or the project is
    // invalid.
    static bool getFctDefLibraryIndex(const ProjectHandle& project, const EString& libraryName, std::uint8_t& index);
    // Whether the project has a function definition of that tag in its function-definition
    // library of that index (0: its own definitions; 1 and up: the libraries it embedded); the
    // content is DMFunctionDefinitionLibrary's. False for an invalid project.
    static bool hasFunctionDefinition(const ProjectHandle& project, std::uint8_t libraryIndex, const DMFctDefTag& tag);
    // The variant of a symbol of the project's libraries; invalid when there is none.
    static SymbolVariantHandle getSymbolVariant(const ProjectHandle& project, std::uint16_t uLibrary,
                                                std::uint16_t uSymbol, std::uint8_t uVariant);
};
