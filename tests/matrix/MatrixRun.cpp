/*
 * Runs one import of each kind on files in a scratch folder and gathers what it left: the answer,
 * messages, databases as text and files. Each import function writes its input into the old
 * folder, calls beginImport, fills a request, runs the module and hands over to endImport,
 * directly or through partsOutcome. The message logs, the database store and the parts database
 * outlast a single import, so they are cleared or reset around it, and the order of these steps
 * decides what counts as the result of the case. At the end stand two helpers that pick single
 * records by environment variables.
 */
#include "MatrixRun.h"

#include "DemoFiles.h"
#include "HostReset.h"

#include <corekit/EHostLog.h>
#include <projmodel/DMProject.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <services/PartsDatabase.h>
#include <services/XTrSettingsState.h>
#include <sysio/ELocalPath.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace matrix {

namespace {

EString modulePath(const fs::path& path) { return ELocalPath::toModulePath(path.string()); }

// Binary mode keeps the bytes as they are; a file that can't be opened gives an empty string.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The database as JSON, without the numbers of this run: the database's own id, and the ids of
// its embedded libraries, whose documents follow it in the order of their names. Each document is
// also added to DATABASES.
std::string databaseText(DbDatabaseId id, std::vector<nlohmann::json>& databases)
{
    nlohmann::json doc = Q7DatabaseFile::toJson(id);
    if (doc.is_null())
        return std::string();
    doc["database"].erase("id");
    std::string libraries;
    if (doc.contains("embeddedLibraries")) {
        for (nlohmann::json& library : doc["embeddedLibraries"]) {
            // The library's id is needed for the recursion, so it is read before the next line
            // erases it.
            libraries += databaseText(library["database"].get<DbDatabaseId>(), databases);
            library.erase("database");
        }
    }
    std::string text = doc.dump(1) + "\n" + libraries;
    // The libraries have added themselves during the recursion, so DATABASES holds them before
    // their owner, while the text has the owner first. The document is moved only after it has
    // been dumped.
    databases.push_back(std::move(doc));
    return text;
}

// Removes the database with its embedded libraries from the store.
void removeDatabase(DbDatabaseId id)
{
    if (id == DB_ID_NONE)
        return;
    // The ids of the libraries stand only in the owner's document, so it is read before the owner
    // is removed. A null document contains no libraries, and just the id itself is removed.
    const nlohmann::json doc = Q7DatabaseFile::toJson(id);
    if (doc.contains("embeddedLibraries"))
        for (const nlohmann::json& library : doc["embeddedLibraries"])
            EsDatabaseInterface::remove(library["database"].get<DbDatabaseId>());
    EsDatabaseInterface::remove(id);
}

// The files below the folder, by their names below it; the files of the project's libraries
// (which the outputs hold as databases) are left out.
std::map<std::string, std::string> filesBelow(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() != ".q7s")
            files[fs::relative(entry.path(), folder).generic_string()] = readFile(entry.path());
    return files;
}

// Leaves an empty folder whether or not it existed before; errors are ignored.
void emptyFolder(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    fs::create_directories(folder, error);
}

// The start of an import: no message or severity of an earlier one, an empty target folder.
void beginImport(const OldFolder& folder)
{
    // endImport takes entries from the whole log and the files of the whole target folder, so
    // anything left from before would count as a result of this import.
    forgetMessages();
    MsgManagementState::clear();
    emptyFolder(folder.target());
}

// The end of an import: its answer, the messages, the database's text and the target folder's files;
// the database is removed from the store.
Outcome endImport(bool answer, DbDatabaseId database, const OldFolder& folder)
{
    Outcome outcome;
    outcome.answer = answer;
    // A message the module summed up with others of its kind reaches the host in its trace, and so
    // does what an update of an article from before the import leaves as it was.
    for (const EHostLogEntry& entry : EHostLog::entries())
        if (entry.kind == EHostLogEntry::Kind::Message ||
            (entry.kind == EHostLogEntry::Kind::Debug &&
             (entry.source == EString(L"ZefMessageTally") || entry.source == EString(L"ZefPartsTables"))))
            outcome.messages.push_back(entry.text.toUtf8());
    // So does an entry of the project's message list, with the text it names.
    if (database != DB_ID_NONE)
        for (const ProjectMessageEntry& entry : MsgManagementState::entriesOf(database))
            outcome.messages.push_back("project message " + std::to_string(entry.group) + "." +
                                       std::to_string(entry.number) + ": " + entry.text.toUtf8());
    // The text has to be taken while the database is still in the store, so removal comes last.
    // The caller must not use the id afterwards.
    outcome.outputs = databaseText(database, outcome.databases);
    outcome.files = filesBelow(folder.target());
    removeDatabase(database);
    return outcome;
}

// For the catalogue imports, which have no project database: DB_ID_NONE makes endImport skip the
// project messages and the removal, and the outputs are then the text of the parts database. That
// one stays in the store; the next import that uses it resets it first.
Outcome partsOutcome(bool answer, const OldFolder& folder)
{
    Outcome outcome = endImport(answer, DB_ID_NONE, folder);
    outcome.outputs = databaseText(PartsDatabase::current(), outcome.databases);
    return outcome;
}

} // namespace

OldFolder::OldFolder(const fs::path& folder) : m_old(folder / "old"), m_target(folder / "new")
{
    fs::create_directories(m_old);
    fs::create_directories(m_target);
    // Copies only the files directly in the demo folder. Overwriting brings a demo file changed by
    // an earlier case back to its first state when the folder is used again.
    for (const fs::directory_entry& entry : fs::directory_iterator(demoDir()))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), m_old / entry.path().filename(), fs::copy_options::overwrite_existing);
}

void OldFolder::write(const std::string& name, const std::string& bytes) const
{
    // The temporary stream is closed at the end of the statement, so the whole content is on disk
    // before an import reads it. An existing file is replaced.
    std::ofstream(m_old / name, std::ios::binary) << bytes;
}

void OldFolder::remove(const std::string& name) const
{
    std::error_code ignored;
    fs::remove(m_old / name, ignored);
}

Outcome importProject(IV5ZefImport& import, const OldFolder& folder, const std::string& zef,
                      const std::string& parameters, bool createCables)
{
    folder.write("P.ZEF", zef);
    // Written in both cases, so that parameters of an earlier case in the same folder do not carry
    // over into one that gives none.
    folder.write("projekt.v5s", parameters.empty() ? readFile(demoDir() / "projekt.v5s") : parameters);
    beginImport(folder);
    zefimportprojectdata request;
    request.sourceFile = modulePath(folder.path() / "P.ZEF");
    request.displayName = request.sourceFile;
    request.targetFile = modulePath(folder.target() / "P.q7p");
    request.createCables = createCables;
    import.clearProjectSettings();
    // The list of calls is not cleared between imports, so only those from this index on belong to
    // this one: with 4 before and 6 after, the calls at 4 and 5 are taken.
    const std::size_t before = XTrSettingsState::calls().size();
    const bool answer = import.importProject(request);
    // The language lists the project is given are kept by the host beside its database.
    std::string languages;
    const std::vector<XTrSettingsCall>& calls = XTrSettingsState::calls();
    for (std::size_t i = before; i < calls.size(); ++i) {
        languages += calls[i].firstList ? "first language list:" : "second language list:";
        for (const EString& language : calls[i].languages)
            languages += " " + language.toUtf8();
        languages += "\n";
    }
    // The project database is found by its target path, as no id comes back with the request. The
    // languages are added afterwards because endImport sets the outputs anew.
    Outcome outcome = endImport(answer, EsDatabaseInterface::getId(request.targetFile), folder);
    outcome.outputs += languages;
    return outcome;
}

Outcome importSymbolFile(IV5ZefImport& import, const OldFolder& folder, const std::string& symbols,
                         const std::string& name)
{
    folder.write(name, symbols);
    beginImport(folder);
    zefimportsymboldata request;
    request.replaceLibrary = true;
    request.offsetFromRequest = true;
    request.symbolFile = EFileName(modulePath(folder.path() / name));
    request.displayFile = request.symbolFile;
    // filesBelow leaves out files with this extension, so the library shows in the outcome through
    // its database text alone.
    request.targetLibrary = EFileName(modulePath(folder.target() / "MATRIX.q7s"));
    const bool answer = import.importSymbolFile(request);
    return endImport(answer, EsDatabaseInterface::getId(request.targetLibrary.getFullName()), folder);
}

Outcome importForm(IV5ZefImport& import, const OldFolder& folder, const std::string& name, const std::string& form,
                   int documentType)
{
    folder.write(name, form);
    beginImport(folder);
    // A form goes into an existing project, so one is created here for it, after beginImport has
    // emptied the folder its path lies in. endImport removes it again.
    const DbDatabaseId database = EsDatabaseInterface::create(modulePath(folder.target() / "P.q7p"));
    DMProject::create(database, false, 2147483647);
    zefimportformdata request;
    request.formFile = EFileName(modulePath(folder.path() / name));
    request.displayName = request.formFile.getFullName();
    request.databaseId = static_cast<uint32_t>(database);
    // Only 0 to 255 fit; 256 would reach the module as 0.
    request.documentType = static_cast<uint8_t>(documentType);
    const bool answer = import.importForm(request);
    return endImport(answer, database, folder);
}

Outcome importMacro(IV5ZefImport& import, const OldFolder& folder, const std::string& macros, int number, int type)
{
    folder.write("MATRIX.M1", macros);
    beginImport(folder);
    const DbDatabaseId database = EsDatabaseInterface::create(modulePath(folder.target() / "P.q7p"));
    DMProject::create(database, false, 2147483647);
    zefimportmacrodata request;
    request.macroValue = number;
    request.displayName = modulePath(folder.path() / "MATRIX.M1");
    request.macroFile = EFileName(request.displayName);
    // Lies in the target folder, so a macro file written there appears among the files of the
    // outcome, beside the text of the project database.
    request.targetFile = EFileName(modulePath(folder.target() / "MATRIX.q7m"));
    request.macroType = static_cast<ZefMacroType>(type);
    request.databaseId = static_cast<uint32_t>(database);
    const bool answer = import.importMacro(request);
    return endImport(answer, database, folder);
}

Outcome importContactors(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes)
{
    folder.write("MATRIX.DAT", bytes);
    beginImport(folder);
    PartsDatabase::reset();
    const DbDatabaseId database = EsDatabaseInterface::create(modulePath(folder.target() / "P.q7p"));
    DMProject::create(database, false, 2147483647);
    zefimportcontactordata request;
    request.contactorFile = modulePath(folder.path() / "MATRIX.DAT");
    request.displayName = request.contactorFile;
    request.databaseId = static_cast<uint32_t>(database);
    const bool answer = import.importContactorDefinitions(request);
    Outcome outcome = endImport(answer, database, folder);
    // Contactors are checked in two places: the parts database's text follows the project's, and
    // its documents come last in the outcome's databases.
    outcome.outputs += databaseText(PartsDatabase::current(), outcome.databases);
    return outcome;
}

Outcome importCables(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes,
                     const CatalogueImport& how)
{
    PartsDatabase::reset();
    zefimportcabledata request;
    request.catalogueFile = modulePath(folder.path() / "MATRIX.KLB");
    request.articleNumberFormat = {1, L'-', 2, L'-', 3};
    // An earlier catalogue, if given, is imported first to fill the parts database, which is not
    // reset in between, so the second import meets its articles. It runs with the request's
    // default mode, as importMode is set only later.
    if (!how.earlier.empty()) {
        folder.write("MATRIX.KLB", how.earlier);
        import.importCableDefinitions(request);
    }
    folder.write("MATRIX.KLB", bytes);
    // Called after the earlier import, so that its messages don't count for this one.
    beginImport(folder);
    request.importMode = how.mode;
    // The import is an argument, so it has finished before partsOutcome reads any result.
    return partsOutcome(import.importCableDefinitions(request), folder);
}

Outcome importPlugs(IV5ZefImport& import, const OldFolder& folder, const std::string& bytes, const CatalogueImport& how)
{
    // Same order as in importCables: reset, the earlier catalogue if any, the file overwritten
    // under the same name, then the import that counts.
    PartsDatabase::reset();
    zefimportplugdata request;
    request.catalogueFile = modulePath(folder.path() / "MATRIX.KLS");
    if (!how.earlier.empty()) {
        folder.write("MATRIX.KLS", how.earlier);
        import.importPlugDefinitions(request);
    }
    folder.write("MATRIX.KLS", bytes);
    beginImport(folder);
    request.importMode = how.mode;
    return partsOutcome(import.importPlugDefinitions(request), folder);
}

bool recordWanted(int record)
{
    const char* wanted = std::getenv("MATRIX_RECORD");
    // Unset or empty, the variable lets every record through. Text that doesn't start with a
    // number counts as 0.
    return !wanted || !*wanted || std::atoi(wanted) == record;
}

void dumpIfAsked(int record, const std::string& file, const Outcome& outcome, const Outcome& baseline)
{
    const char* wanted = std::getenv("MATRIX_DUMP");
    // Unlike in recordWanted, an unset variable means no record here, and an empty one counts as
    // 0.
    if (!wanted || std::atoi(wanted) != record)
        return;
    for (const auto& [name, what] :
         {std::pair<const char*, const Outcome*>{"matrix-case.txt", &outcome}, {"matrix-baseline.txt", &baseline}}) {
        // Each dump replaces the two files in the working directory, so of several cases of one
        // record the last remains. Both start with the same old file; files from the target folder
        // are listed by name and size only.
        std::ofstream out(name, std::ios::binary);
        out << file << "\n== answer " << what->answer << "\n";
        for (const std::string& message : what->messages)
            out << message << "\n";
        out << what->outputs;
        for (const auto& entry : what->files)
            out << "== file " << entry.first << " (" << entry.second.size() << " bytes)\n";
    }
}

} // namespace matrix
