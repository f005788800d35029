// q7host verb import-project: turns an old project directory (its project exchange file) into
// a new host project database, written as a JSON file, and prints a short summary.

#include "HostContext.h"
#include "HostDevices.h"
#include "HostFiles.h"
#include "HostOutput.h"
#include "HostParts.h"
#include "HostPaths.h"
#include "HostPlacement.h"
#include "HostProgressStep.h"
#include "HostReport.h"
#include "HostStagedFolder.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"
#include "HostWiring.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EStopRequest.h>
#include <corekit/EString.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMSymbolQuery.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsProject.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySaves.h>
#include <projstore/Q7DatabaseFile.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>
#include <taskmeter/EImportSummary.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/IV5ZefProjectFile.h>
#include <v5import/V5ImportRecords.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <signal.h>

namespace {

struct Options {
    std::string source;
    std::string target;
    std::string displayName;
    std::string language;
    int shareDivisor = 1;
    bool masterDataOnly = false;
    bool createCables = false;
    bool potentialArrowVariant = false;
    bool normConversion = false;
    bool fluidUserDefined = false;
    bool takeFrameNumbers = false;
    bool overwrite = false;
    std::string list;
} s_options;

// Whether the database is a project database (not one of its symbol libraries).
bool isProjectDatabase(DbDatabaseId id)
{
    const Q7Database* database = Q7Store::instance().database(id);
    return database && database->kind == "project";
}

// The file the project is written to: the target as given, or the file a target that is a
// symbolic link names (the project's library folder and project folder then lie beside that
// file, so that the three stay together), or the name the import gives the project instead (a
// norm conversion adds the company's name appendix). Every check, the staging and the final
// rename apply to that file and its folders.
struct ProjectFile {
    std::string shown;    // as the user gave it (links followed), or its folder with the project's name
    std::string followed; // the target with its links followed: what the import is given
    EString moduleFile;   // the module's spelling
    bool linked = false;  // the target is a symbolic link
    bool renamed = false; // the import gives the project another name than the target
};

// A target that is a symbolic link: the file it names, as the module names it (its folders found
// as the system finds them: a ".." of the link climbs out of the folder a linked folder names).
void followLink(ProjectFile& file)
{
    const std::string local = HostPaths::localPathOf(s_options.target);
    if (local.empty() || ESafeFile::realPath(local) == local)
        return;
    file.linked = true;
    file.moduleFile = HostTargetDatabase::moduleFileOf(s_options.target);
    file.shown = ELocalPath::resolve(file.moduleFile);
}

// Asks the module which file importProject writes for the options (the module's query
// "ZefImportProjectFile"; without it, the target as given).
ProjectFile projectFile()
{
    ProjectFile file;
    file.shown = s_options.target;
    file.moduleFile = HostContext::modulePathOf(s_options.target);
    followLink(file);
    file.followed = file.shown;
    if (s_options.target.empty() || s_options.source.empty())
        return file;
    IAfInterface* created =
        AfInterfaceManager::getInstance()->createInstance(L"ZefImportProjectFile", L"q7host", __LINE__);
    IV5ZefProjectFile* query = dynamic_cast<IV5ZefProjectFile*>(created);
    if (!query) {
        if (created)
            created->release();
        return file;
    }
    zefimportprojectdata request;
    request.sourceFile = HostContext::modulePathOf(s_options.source);
    request.targetFile = file.moduleFile;
    request.normConversion = s_options.normConversion;
    const EString answered = query->projectFileOf(request);
    query->release();
    if (answered.isEmpty() || answered == file.moduleFile)
        return file;
    file.renamed = true;
    file.moduleFile = answered;
    // Shown beside the target as the user named it, when that names the same place.
    const std::string local = ELocalPath::resolve(answered);
    const std::size_t slash = file.followed.find_last_of("/\\");
    const std::string beside = (slash == std::string::npos ? std::string() : file.followed.substr(0, slash + 1)) +
                               EFileName(answered).getFileName(true).toLocalBytes();
    file.shown = HostPaths::localPathOf(beside) == local ? beside : local;
    return file;
}

// "out/p_IEC.q7p (the name the norm conversion gives the target out/p.q7p)", "store/p.q7p (the
// file the link p.q7p names)", or the target.
std::string describe(const ProjectFile& file)
{
    const std::string target =
        file.linked ? file.followed + " (the file the link " + s_options.target + " names)" : s_options.target;
    if (file.renamed)
        return file.shown + " (the name the norm conversion gives the target " + target + ")";
    return file.linked ? target : file.shown;
}

// The project database the import made: the one of the file q7host expects (none when the import
// made none, or removed it again); in other, the newest project database the import made for
// another file (which q7host did not check, so it is never written).
DbDatabaseId findProjectDatabase(const EString& projectFile, const std::set<DbDatabaseId>& before, DbDatabaseId& other)
{
    other = DB_ID_NONE;
    const DbDatabaseId id = EsDatabaseInterface::getId(projectFile);
    if (id != DB_ID_NONE && isProjectDatabase(id))
        return id;
    for (DbDatabaseId candidate : Q7Store::instance().databaseIds())
        if (!before.count(candidate) && isProjectDatabase(candidate))
            other = candidate;
    return DB_ID_NONE;
}

// Whether the import made the library from one of the project's old symbol files: those lie in
// the project's library folder, while a library the company's mapping names is embedded from
// where it lies and was made before.
bool madeByTheImport(DbDatabaseId db, DbDatabaseId library)
{
    const std::filesystem::path file(ELocalPath::resolve(EsDatabaseInterface::getPath(library)));
    const std::filesystem::path folder(
        ELocalPath::resolve(EsProject::libraryDirectoryOf(EsDatabaseInterface::getPath(db))));
    return file.parent_path().lexically_normal() == (folder / file.filename()).parent_path().lexically_normal();
}

// The symbol libraries embedded in the project, with the file of each and its symbols, and below
// each one the import made the entries of its error list; answers how many entries there were.
int printEmbeddedLibraries(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return 0;
    int errors = 0;
    for (const auto& [name, library] : DMEmbeddedLibsMgmt::getInstance()->getEntries(db)) {
        DMSymbolQuery symbols(library, 0);
        symbols.getSymbols();
        HostOutput::print("embedded symbol library %s: %d symbols (%s)\n", name.toUtf8().c_str(),
                          static_cast<int>(symbols.size()),
                          ELocalPath::resolve(EsDatabaseInterface::getPath(library)).c_str());
        if (madeByTheImport(db, library))
            errors += HostReport::printLibraryErrors(library);
    }
    return errors;
}

void printSummary(DbDatabaseId db, const HostReport::ListEntries& lists)
{
    std::map<std::string, int> counts;
    // The objects the database file holds (transient ones are not written), counted from the
    // store: building the file's document a second time would cost as much as writing it.
    const Q7Database* database = db != DB_ID_NONE ? Q7Store::instance().database(db) : nullptr;
    if (database) {
        for (const auto& [id, object] : database->objects) {
            if (object.transient)
                continue;
            const std::string& cls = object.className;
            if (Q7ClassRegistry::isA(cls, "DMPage"))
                ++counts["pages"];
            else if (Q7ClassRegistry::isA(cls, "DMFunction"))
                ++counts["functions"];
            else if (Q7ClassRegistry::isA(cls, "DmgBaseText"))
                ++counts["texts"];
            else if (Q7ClassRegistry::isA(cls, "DmgVisibleInstance") || Q7ClassRegistry::isA(cls, "DmgGroup") ||
                     Q7ClassRegistry::isA(cls, "DmgBaseReference"))
                ++counts["graphics"];
        }
    }
    HostOutput::print("summary: %d pages, %d functions, %d texts, %d graphics\n", counts["pages"], counts["functions"],
                      counts["texts"], counts["graphics"]);
    HostReport::printMessageCounts(lists);
}

// What the finishing of the project did: the summary the module handed to the host
// (EImportSummary, cleared before the import); nothing when this import never reached the
// finishing.
void printFinishingSummary()
{
    if (!EImportSummary::last())
        return;
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : EImportSummary::last()->values)
        values[name.toUtf8()] = value.toUtf8();
    HostOutput::print("finishing: %s names changed, %s cables completed, %s templates written, %s report pages "
                      "converted; %s cables took their page's data, %s connections paired, %s cable compositions\n",
                      values["namesChanged"].c_str(), values["cablesCompleted"].c_str(),
                      values["templatesWritten"].c_str(), values["reportPagesConverted"].c_str(),
                      values["cableDataCopied"].c_str(), values["connectionsPaired"].c_str(),
                      values["compositionsWritten"].c_str());
}

// The exchange file can be read, and the project file can be written; an existing file is
// replaced only when the user asked for it; a parts database given with --parts can be read.
// All of that is settled before anything is imported, for the file the project really gets.
bool check()
{
    if (!HostPaths::checkSource("import-project", "project exchange file", s_options.source, HostPaths::Kind::File,
                                HostPaths::Missing::Refused))
        return false;
    const ProjectFile file = projectFile();
    const std::string role = file.renamed ? "project file" : "target";
    if (!HostPaths::checkProjectFolders("import-project", file.shown, s_options.overwrite) ||
        !HostPaths::checkTarget("import-project", role, file.shown) ||
        (HostParts::isGiven() && !HostParts::check("import-project", false)))
        return false;
    std::error_code error;
    if (std::filesystem::exists(HostPaths::localPathOf(file.shown), error) && !s_options.overwrite) {
        std::fprintf(stderr, "q7host: import-project: the %s %s exists; --overwrite replaces it\n", role.c_str(),
                     describe(file).c_str());
        return false;
    }
    return true;
}

// While the import runs, q7host holds back the saves of the libraries it makes; they end with the
// scope.
struct HeldLibrarySaves {
    HeldLibrarySaves() { EsSymbolLibrarySaves::setSavesHeld(true); }
    ~HeldLibrarySaves()
    {
        EsSymbolLibrarySaves::discardHeldSaves();
        EsSymbolLibrarySaves::setSavesHeld(false);
    }
};


// What belongs to the target besides its file: the folder of the libraries made from the
// project's old symbol files, and the project folder with the copies of its bitmaps and
// documents. A new one is built under a temporary name beside its place and put in place with
// the database, only when the new project is complete; until then the old one stays as it is.
struct StagedFolders {
    std::unique_ptr<HostStagedFolder> libraries, documents;

    // Ends the redirects of the folders: their paths name their places again.
    void endRedirects()
    {
        for (HostStagedFolder* staged : {libraries.get(), documents.get()})
            if (staged)
                staged->endRedirect();
    }

    // Drops the new libraries and folders; what was there stays as it was.
    void dropAll()
    {
        EsSymbolLibrarySaves::discardHeldSaves();
        for (HostStagedFolder* staged : {libraries.get(), documents.get()})
            if (staged)
                staged->discard();
    }
};

// How the parts of the result take their places: over an earlier target with --overwrite, else
// only where nothing has their names (a place another run took meanwhile is not replaced).
ESafeFile::Placing placingOfTheTarget()
{
    return s_options.overwrite ? ESafeFile::Placing::Replace : ESafeFile::Placing::NewOnly;
}

// The library files of the project that --overwrite replaces (those its database names as its
// embedded libraries): the other files in its library folder are the user's.
std::set<std::string> librariesOfTheEarlierProject(const EString& targetFile)
{
    std::set<std::string> files;
    for (const std::string& name : HostTargetDatabase::embeddedLibraries(ELocalPath::resolve(targetFile)))
        files.insert(
            EFileName(EsSymbolLibrary::libraryFileName(EString::fromUtf8(name))).getFileName(true).toLocalBytes());
    return files;
}

// Stages the folders of the target. With --overwrite the library folder is replaced, but for
// the files of the user's in it, which stay; without it a new library folder and project folder
// take only a place that is still free when they are put there, and a library folder that exists
// beside a new target is added to (a library there is not replaced). A project folder that exists
// stays where it is with the user's own files, and the copies the import makes for it are built
// beside it and added to it with the result (a copy takes the place of a file there, which the
// import copies over only when its source is newer, only with --overwrite). False with a message
// when a folder cannot be staged.
bool stageFolders(const EString& targetFile, StagedFolders& folders)
{
    std::error_code error;
    const EString libraryFolder = EsProject::libraryDirectoryOf(targetFile);
    const EString projectFolder = EsProject::projectDirectoryOf(targetFile);
    const ESafeFile::Placing placing = placingOfTheTarget();
    if (s_options.overwrite || !std::filesystem::exists(ELocalPath::resolve(libraryFolder), error)) {
        folders.libraries = std::make_unique<HostStagedFolder>(ELocalPath::resolve(libraryFolder), libraryFolder,
                                                               HostStagedFolder::Folder::Libraries, placing);
        folders.libraries->setMadeEarlier(librariesOfTheEarlierProject(targetFile));
    }
    if (!std::filesystem::exists(ELocalPath::resolve(projectFolder), error) ||
        std::filesystem::is_directory(ESafeFile::realPath(ELocalPath::resolve(projectFolder)), error))
        folders.documents = std::make_unique<HostStagedFolder>(ELocalPath::resolve(projectFolder), projectFolder,
                                                               HostStagedFolder::Folder::Project, placing);
    for (const HostStagedFolder* staged : {folders.libraries.get(), folders.documents.get()}) {
        if (staged && !staged->isReady()) {
            std::fprintf(stderr, "q7host: import-project: %s; nothing was imported\n", staged->error().c_str());
            return false;
        }
    }
    return true;
}

// The request of the import, from the options of the verb.
zefimportprojectdata requestOf(HostContext& host, const ProjectFile& file)
{
    zefimportprojectdata request;
    request.sourceFile = HostContext::modulePathOf(s_options.source);
    // The target as given (the file its link names): the import names its project by it (and adds
    // its appendix itself).
    request.targetFile = HostContext::modulePathOf(file.followed);
    request.displayName = s_options.displayName.empty() ? request.sourceFile : EString::fromUtf8(s_options.displayName);
    request.language = EString::fromUtf8(s_options.language);
    request.progress = host.progress();
    request.shareDivisor = s_options.shareDivisor;
    request.masterDataOnly = s_options.masterDataOnly;
    request.createCables = s_options.createCables;
    request.potentialArrowVariant = s_options.potentialArrowVariant;
    request.normConversion = s_options.normConversion;
    request.fluidUserDefined = s_options.fluidUserDefined;
    request.takeFrameNumbers = s_options.takeFrameNumbers;
    return request;
}

// What the import made: its libraries (with their error lists), the project's messages, the
// error lists of its forms, its summaries and lists.
void printReport(DbDatabaseId db)
{
    HostReport::ListEntries lists;
    lists.libraryErrors = printEmbeddedLibraries(db);
    lists.projectMessages = HostReport::printProjectMessages(db);
    lists.formErrors = HostReport::printFormErrors(db);
    printSummary(db, lists);
    printDeviceSummary(db);
    printWiringSummary(db);
    printFinishingSummary();
    if (s_options.list == "devices")
        printDeviceList(db);
    else if (s_options.list == "cables")
        printCableList(db);
}

// How the import ended, and what its target was before.
struct ImportEnd {
    bool ok = false;
    DbDatabaseId db = DB_ID_NONE;        // the project of the file q7host checked
    DbDatabaseId elsewhere = DB_ID_NONE; // a project the import made under another name
    bool targetExisted = false;
    std::string asItWas; // ", <target> and its libraries are as they were", or ""
};

// Runs the import of the request and finds the project it made.
ImportEnd runImport(HostContext& host, const ProjectFile& file)
{
    ImportEnd end;
    // Article function definitions come from the parts management.
    HostParts::openForReading();
    EImportSummary::clear();
    const std::vector<DbDatabaseId> open = Q7Store::instance().databaseIds();
    const std::set<DbDatabaseId> before(open.begin(), open.end());
    end.ok = host.import()->importProject(requestOf(host, file));
    end.db = findProjectDatabase(file.moduleFile, before, end.elsewhere);
    return end;
}

// Nothing is put in place when the import was stopped, made no project of the checked name, or
// did not succeed (it answered false, or an error was reported) over an existing project: the
// new database, its libraries and its copies are dropped, and what was there stays as it was.
// Answers the exit status then.
std::optional<int> refusePlacing(HostContext& host, const ImportEnd& end, const ProjectFile& file,
                                 StagedFolders& folders)
{
    if (EStopRequest::isRequested()) {
        folders.dropAll();
        // Memory that ran out asked for this stop: q7host says that in one line of its own.
        if (!HostContext::outOfMemory())
            std::fprintf(stderr, "q7host: import-project: stopped; nothing was written%s\n", end.asItWas.c_str());
        return 1;
    }
    EString library;
    std::string reason;
    if (EsSymbolLibrarySaves::heldSaveFailed(&library, &reason)) {
        // A library of the result could not be written (a full disk): the result is not put in
        // place without it.
        folders.dropAll();
        std::fprintf(stderr,
                     "q7host: import-project: the symbol library %s could not be written: %s; nothing was "
                     "written%s\n",
                     ELocalPath::resolve(library).c_str(), reason.c_str(), end.asItWas.c_str());
        return 1;
    }
    // Another file of the project that could not be read, copied or written for want of file
    // handles, room or memory: the project lacks it, and no project is written without it.
    if (HostContext::shortOfResources("import-project", "; nothing was written" + end.asItWas)) {
        folders.dropAll();
        return 1;
    }
    if (end.db == DB_ID_NONE && end.elsewhere != DB_ID_NONE) {
        // A project of another name than q7host checked: never written, and what the import
        // made for it goes again (only what was not there before it).
        folders.dropAll();
        const EString made = EsDatabaseInterface::getPath(end.elsewhere);
        EsProject::removeProjectHierarchy(made, true);
        std::fprintf(stderr,
                     "q7host: import-project: the import named its project %s, not %s, which q7host "
                     "checked; nothing was written%s\n",
                     ELocalPath::resolve(made).c_str(), file.shown.c_str(), end.asItWas.c_str());
        return 1;
    }
    if (end.db == DB_ID_NONE) {
        // No project, or one the import removed again when it failed: nothing is put in place.
        folders.dropAll();
        std::fprintf(stderr, "q7host: import-project: no project database was made for %s%s\n", file.shown.c_str(),
                     end.asItWas.c_str());
        return end.ok ? 1 : host.answer(end.ok, "importProject");
    }
    if (end.targetExisted && !host.succeeded(end.ok)) {
        folders.dropAll();
        std::fprintf(stderr, "q7host: import-project: the import failed; nothing was written%s\n", end.asItWas.c_str());
        return host.answer(end.ok, "importProject");
    }
    return std::nullopt;
}

// Puts the result in place as one whole (HostPlacement): the new libraries of a library folder
// that stays (it may be a link), the database, the library folder and the project folder. A new
// target (without --overwrite) takes only places that are still free, so that nothing another run
// put there meanwhile is replaced; a part that cannot be placed takes back the parts placed before
// it, and the earlier target is as it was. False with the reason when nothing was put in place;
// what of the settling could not be done (the files of the user's that could not be moved back
// from an earlier library folder) is said in leftAside.
bool placeResult(const std::string& databasePath, ESafeFile::Pending& database, StagedFolders& folders,
                 std::string* why, std::string* leftAside)
{
    // The libraries of a library folder being built take their places in it first.
    if (folders.libraries && !EsSymbolLibrarySaves::commitHeldSaves(nullptr, why, ESafeFile::Placing::Replace))
        return false;
    HostPlacement placement(database.target());
    placement.putHeldLibraries(placingOfTheTarget());
    placement.putFile(database, placingOfTheTarget());
    placement.putFolder(folders.libraries.get());
    placement.putFolder(folders.documents.get());
    if (!placement.place("the project database " + databasePath + " and its folders are written", why))
        return false;
    *leftAside = placement.leftAside();
    return true;
}

// The database is written completely under a temporary name first (Ctrl-C stops that too), and
// what the verb says about the project is made; then the libraries, the database and the folders
// are put in place as one whole, and what was made is printed. Answers the exit status.
int writeAndPlace(HostContext& host, const ImportEnd& end, StagedFolders& folders)
{
    std::string why;
    const std::string databasePath = ELocalPath::resolve(EsDatabaseInterface::getPath(end.db));
    ESafeFile::Pending database;
    bool written = false;
    {
        HostProgressStep step(host.progress(),
                              "Writing the project database " +
                                  EFileName(EsDatabaseInterface::getPath(end.db)).getFileName(true).toUtf8());
        written = Q7DatabaseFile::prepare(end.db, databasePath, database, &why);
    }
    if (written && !EStopRequest::isRequested()) {
        // The paths the report names are those of the places.
        folders.endRedirects();
        HostOutput::hold();
        HostOutput::print("project database: %s\n", databasePath.c_str());
        printReport(end.db);
    }
    if (EStopRequest::isRequested())
        written = false;
    std::string leftAside;
    if (written)
        written = placeResult(databasePath, database, folders, &why, &leftAside);
    if (!written) {
        HostOutput::drop();
        folders.dropAll();
        // A stop that memory running out asked for is said by q7host in one line of its own.
        if (EStopRequest::isRequested() && !HostContext::outOfMemory())
            std::fprintf(stderr,
                         "q7host: import-project: stopped while the database was written; nothing was "
                         "written%s\n",
                         end.asItWas.c_str());
        else if (!EStopRequest::isRequested())
            std::fprintf(stderr,
                         "q7host: import-project: the project could not be written to %s: %s; nothing was "
                         "written%s\n",
                         databasePath.c_str(), why.c_str(), end.asItWas.c_str());
        return 1;
    }
    HostOutput::release();
    if (!leftAside.empty()) {
        std::fprintf(stderr, "q7host: import-project: the project database was written, but %s\n", leftAside.c_str());
        return 1;
    }
    return host.answer(end.ok, "importProject");
}

int run(HostContext& host)
{
    // The file the project gets (checked as the target), and the folder it lies in, which is
    // there before the import (a folder made for it that stays empty goes again).
    const ProjectFile file = projectFile();
    if (file.renamed)
        std::fprintf(stderr, "q7host: import-project: the project is written to %s\n", describe(file).c_str());
    HostTargetFolder folder;
    if (!folder.make("import-project", "target", file.shown))
        return 1;
    std::error_code error;
    const bool targetExisted = std::filesystem::exists(HostPaths::localPathOf(file.shown), error);

    StagedFolders folders;
    if (!stageFolders(file.moduleFile, folders))
        return 1;
    // What runs ended by force left of the database goes now, also when this import fails (the
    // folders' leftovers went as they were staged).
    const std::filesystem::path database(ESafeFile::realPath(HostPaths::localPathOf(file.shown)));
    ESafeFile::removeLeftovers(database.parent_path().empty() ? "." : database.parent_path().string(),
                               database.filename().string());
    HeldLibrarySaves heldSaves;
    const std::string kept = targetExisted ? file.shown + " and its libraries are as they were" : std::string();
    HostContext::setKeptTarget(kept);

    ImportEnd end = runImport(host, file);
    // A copy that would replace a file of the project folder without --overwrite is an error of
    // the import.
    if (folders.documents && !EStopRequest::isRequested())
        folders.documents->reportKeptFiles("(--overwrite replaces it)");
    end.targetExisted = targetExisted;
    end.asItWas = kept.empty() ? kept : ", " + kept;
    if (const std::optional<int> status = refusePlacing(host, end, file, folders))
        return *status;
    return writeAndPlace(host, end, folders);
}

// What the verb prints after its work, for its help.
const char* const kOutput =
    "the database written; each embedded symbol library, and below one the import made from an old symbol "
    "file each entry of its error list (\"library error N (SYMBOL, variant V): TEXT\"); each entry of the "
    "project's message list (\"project message G.N (severity S, object ID): TEXT\") and of the error lists of "
    "its forms (\"form error N (FORM, type T, object ID): TEXT\"); the summaries; the messages: line counts "
    "those entries last (\", N project messages, N form errors, N library errors\").";

HostVerbRegistration
    s_verb({"import-project", "Imports an old project (its project exchange file) into a new project database",
            [](CLI::App& verb) {
                s_options = Options{};
                verb.add_option("SOURCE", s_options.source, "the project exchange file of the old project")->required();
                verb.add_option("--target", s_options.target, "file of the new project database")->required();
                verb.add_option("--display-name", s_options.displayName,
                                "name shown in progress texts and messages (default: SOURCE)");
                verb.add_option("--language", s_options.language, "language of the import (e.g. de_DE)");
                verb.add_option("--share-divisor", s_options.shareDivisor,
                                "each part of the import takes 100 / N of the progress")
                    ->check(wholeNumber(1, INT_MAX));
                verb.add_flag("--master-data-only", s_options.masterDataOnly,
                              "import the master data only, without pages");
                verb.add_flag("--create-cables", s_options.createCables, "create cables after the pages are imported");
                verb.add_flag("--potential-arrow-variant", s_options.potentialArrowVariant,
                              "place potential arrows in their variant");
                verb.add_flag("--norm-conversion", s_options.normConversion,
                              "convert the finished project to the norm; where the old project allows it, the "
                              "project file gets the company's name appendix (NAME_IEC.q7p for NAME.q7p) and "
                              "is the target");
                verb.add_flag("--fluid-user-defined", s_options.fluidUserDefined,
                              "fluid pages and devices get the user-defined structure");
                verb.add_flag("--take-frame-numbers", s_options.takeFrameNumbers,
                              "plot frames named by frame numbers are imported too");
                verb.add_flag("--overwrite", s_options.overwrite,
                              "replace an existing target and the libraries it made, only by an "
                              "import that succeeded (else they stay as they were); a library "
                              "folder that is a symbolic link is refused");
                describeFailure(verb, "nothing is imported when SOURCE or --target cannot be used, the target "
                                      "exists without --overwrite, or the target is a file the line reads (exit "
                                      "1); a new target is still written when the import answered false or "
                                      "reported an error, with its messages (exit 2); an existing target is then "
                                      "not replaced and stays as it was with its libraries (exit 2); a database "
                                      "that cannot be "
                                      "written, or Ctrl-C, leaves no file, no summary and the old target as it "
                                      "was (exit 1, or 130/143).");
                describeOutput(verb, kOutput);
                verb.add_option("--list", s_options.list,
                                "after the summary, list what the project holds: devices "
                                "(with cables, terminals and strips) or cables")
                    ->check(CLI::IsMember({"devices", "cables"}));
            },
            run, check,
            [](HostFiles& files) {
                files.reads(s_options.source, "the source");
                const std::filesystem::path folder = std::filesystem::path(s_options.source).parent_path();
                files.readsFolder(folder.empty() ? "." : folder.string(), "the old project's folder");
                files.reads(HostParts::file(), "the parts database");
                const ProjectFile file = projectFile();
                files.writes(file.shown, file.renamed ? "the project file" : "the target");
                files.makesAnew(file.shown, file.renamed ? "the project file" : "the target");
                const std::string libraries = ELocalPath::resolve(EsProject::libraryDirectoryOf(file.moduleFile));
                files.ownsFolder(libraries, file.shown, "the library folder");
                if (s_options.overwrite)
                    files.replacesFolder(libraries, "the library folder of the target");
            }});

} // namespace
