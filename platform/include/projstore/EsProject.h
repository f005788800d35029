#pragma once
// EsProject: services of a project database: its directories, the libraries embedded in it,
// and the removal of a whole project.
//
// The project directory of a database is its file's name without the project extension
// ("out\demo.q7p" has "out\demo"); a file of another name keeps its whole name and gets ".d"
// ("out\demo.json" has "out\demo.json.d", "out\myproj" has "out\myproj.d"), so that the
// folder is never the file itself nor the folder of another project. Its documents are in
// "doc" and its bitmaps in "img" below it. The libraries embedded in the project lie in the
// folder of its file's name without the project extension, with the extension of file type 23
// ("out\demo.q7e", "out\demo.json.q7e").

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <cstdint>
#include <vector>

class EsProject {
public:
    static EString getProjectDirectory(DbDatabaseId databaseId);
    // The project directory and the library folder of a project file (see above).
    static EString projectDirectoryOf(const EString& projectFile);
    static EString libraryDirectoryOf(const EString& projectFile);
    static EString getDocumentDirectory(DbDatabaseId databaseId);
    static EString getImageDirectory(DbDatabaseId databaseId);

    // Embeds a function-definition library (kept on the project object, field
    // "functionDefinitionLibraries"); false when the project does not exist or the fault point
    // "EsProject::embedFunctionDefinitionLibrary" answers a failure.
    static bool embedFunctionDefinitionLibrary(DbDatabaseId databaseId, const EString& libraryName);
    // Index (from 1, in embedding order) of an embedded function-definition library.
    static bool getFctDefLibraryIndex(DbDatabaseId databaseId, const EString& libraryName, std::uint8_t& index);
    static std::vector<EString> getFunctionDefinitionLibraries(DbDatabaseId databaseId);

    // Embeds a symbol library file (directory + "\" + name + the dotted extension of file
    // type 2, a database file of kind "symbolLibrary") into a project: the library is opened
    // (or the open one of that file taken) and gets the project's next symbol-library index
    // (an embedded entry named by the name). An already embedded name keeps its index. False
    // when the project or the file does not exist, the file is no symbol library, or the fault
    // point "EsProject::embedSymbolLibrary" answers a failure. The slot is recorded only.
    static bool embedSymbolLibrary(DbDatabaseId databaseId, const EString& fileNameWithoutExtension, int slot,
                                   const EString& directory);

    // Registers a symbol library with a project by its file name (kept on the project object,
    // field "registeredSymbolLibraries", each name once); false when the project does not
    // exist. The slot is the host's.
    static bool registerSymbolLibrary(DbDatabaseId databaseId, const EString& fileNameWithoutExtension, int slot);
    static std::vector<EString> getRegisteredSymbolLibraries(DbDatabaseId databaseId);

    // Closes the windows and views of a project (recorded in the host log).
    static void closeProjectHierarchy(DbDatabaseId databaseId);
    // Removes a project made in this process: its database, and of its file, its project
    // directory and the folder of the libraries embedded in it (the project directory with the
    // extension of file type 23) those that were not there when the database was created
    // (EsDatabaseInterface::create), so what the project made of them. A file or folder that was
    // at one of these places before (an older project of that file, which a host replaces only
    // with a complete one, a project folder holding the user's files, a library folder) stays as
    // it is, with what the import wrote into it. Recorded in the host log. False when there was no
    // database of that file, or nothing to remove.
    static bool removeProjectHierarchy(const EString& projectFileName, bool flag);

    // The standard function-definition library of the installation ("STDFCT" unless set).
    static EString getStandardFctDefLibName();
    static void setStandardFctDefLibName(const EString& name);
};

// Makes a project the current one of the path variables "$img" and "$doc" while it lives.
class EsPathMapProjectSetter {
public:
    explicit EsPathMapProjectSetter(DbDatabaseId databaseId);
    ~EsPathMapProjectSetter();
    EsPathMapProjectSetter(const EsPathMapProjectSetter&) = delete;
    EsPathMapProjectSetter& operator=(const EsPathMapProjectSetter&) = delete;

private:
    EString m_previous;
};
