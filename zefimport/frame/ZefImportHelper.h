#pragma once

#include <corekit/EString.h>
#include <sysio/EFileName.h>

#include <map>
#include <vector>

class DMHandleBase;
class EProgress;
class SymbolLibraryHandle;

// Static utilities of the importers: the user's symbol conversion assignment, where the host
// keeps its master data, the symbol files an old project names in "PRJ_DATA.ASC", the names
// behind the old page-variable kinds, the visibility of a project being imported, and the
// automatic norm conversion of an imported project.
class ZefImportHelper {
public:
    ZefImportHelper() = default;
    ZefImportHelper(const ZefImportHelper&) = default;
    ZefImportHelper& operator=(const ZefImportHelper&) = default;
    virtual ~ZefImportHelper() = default;

    // ---- symbol conversion assignment ("USER.V5ZefImport.SymbolConversionAssignment",
    // list "Entries": origin;database;flag;second database;flag), keyed by origin file.
    static void getSymbolConversionTable(std::map<EString, EString>& databases,
                                         std::map<EString, EString>& secondDatabases,
                                         std::map<EString, bool>& firstFlags, std::map<EString, bool>& secondFlags);
    // Writes the table in origin order; values beyond the written count become empty, so the
    // stored table reads back exactly as saved.
    static void saveSymbolFileTable(const std::map<EString, EString>& databases,
                                    const std::map<EString, EString>& secondDatabases,
                                    const std::map<EString, bool>& firstFlags,
                                    const std::map<EString, bool>& secondFlags);
    // Lays the given entries over the stored table and writes the result.
    static void changeSymbolFileTable(const std::map<EString, EString>& databases,
                                      const std::map<EString, EString>& secondDatabases,
                                      const std::map<EString, bool>& firstFlags,
                                      const std::map<EString, bool>& secondFlags);
    // Empties every stored value (the count stays).
    static void deleteSymbolFileTable();
    // The stored database of "directory\fileName"; false (outputs untouched) when the table
    // has none.
    static bool getSymbolDatabasePath(EString& database, bool& firstFlag, bool& secondFlag, const EString& fileName,
                                      const EString& directory, const EString& basePath);
    static bool getSymbolDatabasePath(EString& databaseDirectory, EString& databaseName, bool& firstFlag,
                                      bool& secondFlag, const EString& symbolFilePath);

    // ---- symbol databases through the symbol mapping (defined beside the mapping, in
    // symbols/ZefImportHelperMapping.cpp: the frame asks none of them itself)
    // The company's Summary entry for an old symbol file (by its name without directory and
    // extension): its base file and exchange library name; customerLibrary the library the
    // file has in the symbols directory when it lies below the old standard symbol path.
    static bool getSymbolDBsByOriginSymbolFile(const EString& originPath, EString& database, EString& secondDatabase,
                                               bool& hasSecond, EString& customerLibrary);
    // The exchange library name of a base file of the Summary list.
    static bool getSymbolDBsByBaseSymbolFile(const EString& baseFile, EString& secondDatabase, bool& hasSecond);
    // The base file that the user's conversion assignment gives an origin (when it names a
    // master library).
    static bool getBaseSymbolFileViaConversionAssignment(const EString& origin, EString& baseFile);
    // "" and then every base file of the Summary list.
    static void getVectorOfBaseSymbolFiles(std::vector<EString>& baseFiles);
    // The base library a symbol library names (property 15014) in the symbols directory;
    // empty when it names none.
    static EFileName getNameOfBaseSymbolDatabase(const SymbolLibraryHandle& library);
    // Whether a symbol library's first symbol maps variants, and whether the library was made
    // from the given base library.
    static void checkCustomerDatabase(const EString& libraryPath, const EString& baseLibraryPath, bool& hasVariants,
                                      bool& isBasedOn);

    // ---- master data and files
    // The master-data directory of a file type (2 symbols, 4 frames, 82 forms, else the
    // installation), path variables substituted.
    static void GetBasePath(EString& path, const int& fileType);
    // True when the file has the host's symbol-library extension; message 1004 otherwise.
    static bool isValidSymbolDB(const EFileName& file);
    // The symbol files named by "PRJ_DATA.ASC" of an old project directory: 0 when read (or
    // when no language tool can be had), 2 when the file is missing, 1 when it is there but
    // cannot be read or holds no line of its kind ("NAME:VALUE"), which is told as an error (the
    // paths read so far stay).
    static unsigned m_readSymbolFilePaths(const EString& directory, std::vector<EString>& paths);

    // ---- projects
    static void setProjectInVisible(const DMHandleBase& project, bool invisible);
    static void setProjectInVisible(unsigned long databaseId, bool invisible);
    // The text of the old project parameter behind a page-variable kind; "" for any other
    // kind or a missing parameter.
    static EString getVDPVariableName(wchar_t kind);
    static void doAutomaticNormConversion(const DMHandleBase& project, const EString& schemeName, EProgress* progress,
                                          const EString& text);

    // ---- settings lists
    // The values of a list setting of a node of the settings tree that are not empty, in order.
    static std::vector<EString> getNonEmptyValues(const EString& node, const EString& list);
    // The company's form mapping ("COMPANY.ZefImport.FormMapping", values "old;new"): old form
    // name to new form name; empty when the settings cannot be read.
    static std::map<EString, EString> readFormMapping();

private:
    static bool getSymbolDatabasePathFromSetting(EString& database, bool& firstFlag, bool& secondFlag,
                                                 const EString& origin);
};
