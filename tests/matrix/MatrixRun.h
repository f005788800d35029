// What one import of the matrix left, as a user sees it: the operation's answer, the messages the
// host received (those the module summed up with others of their kind in its trace too), every database the import made
// (the project with its libraries, a symbol library, the parts database) and the files it put into the project folder.
#pragma once

#include <v5import/IV5ZefImport.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace matrix {

struct Outcome {
    bool answer = false;
    std::vector<std::string> messages;
    // Every database as JSON text, without the numbers the store gives databases in this run (two
    // imports of the same old files give the same text).
    std::string outputs;
    // The same databases as JSON, to look a value up where it belongs.
    std::vector<nlohmann::json> databases;
    // The files of the project folder: name below the folder -> bytes.
    std::map<std::string, std::string> files;
};

// The old files a family's imports read: a folder with a copy of the demo's old files (and
// files made for the matrix), into which each case writes its own old file.
class OldFolder {
public:
    explicit OldFolder(const std::filesystem::path& folder);
    const std::filesystem::path& path() const { return m_old; }
    const std::filesystem::path& target() const { return m_target; }
    // Writes a file of the old folder.
    void write(const std::string& name, const std::string& bytes) const;
    // Removes a file of the old folder.
    void remove(const std::string& name) const;

private:
    std::filesystem::path m_old;
    std::filesystem::path m_target;
};

// Imports ZEF as the old project P.ZEF of the folder (with PARAMETERS as its projekt.v5s when not
// empty, else the demo's) into a new project; CREATE_CABLES has the host's cable creator make and
// complete its cables.
Outcome importProject(IV5ZefImport& import, const OldFolder& folder, const std::string& zef,
                      const std::string& parameters = std::string(), bool createCables = false);

// Imports the old symbol file SYMBOLS as the file NAME of the folder into a new symbol library (a
// name holding the host's standard library name reads it as the standard library).
Outcome importSymbolFile(IV5ZefImport& import, const OldFolder& folder, const std::string& symbols,
                         const std::string& name = "MATRIX.ASC");

// Imports the old form FORM as the file NAME of the folder into a new project database, as a form
// of the host document type given.
Outcome importForm(IV5ZefImport& import, const OldFolder& folder, const std::string& name, const std::string& form,
                   int documentType);

// Imports the old macro file MACROS as MATRIX.M1 of the folder into a new project database.
Outcome importMacro(IV5ZefImport& import, const OldFolder& folder, const std::string& macros, int number, int type);

// Imports an old contactor file, a cable or a plug catalogue of the folder into the parts
// database (emptied first).
Outcome importContactors(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes);

// How a catalogue is imported: the article import mode, and the catalogue imported before it (in
// the mode that creates and updates, its messages forgotten) so that its articles exist ("" none).
struct CatalogueImport {
    ZefArticleImportMode mode = ZefArticleCreateAndUpdate;
    std::string earlier;
};
Outcome importCables(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes,
                     const CatalogueImport& how = CatalogueImport());
Outcome importPlugs(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes,
                    const CatalogueImport& how = CatalogueImport());

// Whether the cases of the record are run: with MATRIX_RECORD=R only those of record R, each
// imported alone (with a member's test name in --gtest_filter, one record of one member).
bool recordWanted(int record);

// With MATRIX_DUMP=R, the old file, the messages and the databases of the last case of record R
// and of the baseline go to matrix-case.txt and matrix-baseline.txt of the working folder.
void dumpIfAsked(int record, const std::string& file, const Outcome& outcome, const Outcome& baseline);

} // namespace matrix
