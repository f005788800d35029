// q7host verb import-macro: adds the macros of an old macro file to an existing project
// database (a JSON file written by import-project), writes the database file back and prints
// what was added: each macro page with its macro box, instances and variables.

#include "HostContext.h"
#include "HostDevices.h"
#include "HostFiles.h"
#include "HostOldFile.h"
#include "HostOutput.h"
#include "HostPaths.h"
#include "HostReport.h"
#include "HostStagedFolder.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <corekit/EStopRequest.h>
#include <corekit/EString.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMMacroBox.h>
#include <projmodel/DMPlaceHolder.h>
#include <projmodel/PageHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

struct Options {
    std::string source;
    std::string target;
    std::string macroFile;
    std::string macroDirectory;
    std::string displayName;
    std::string language;
    int number = 1;
    int type = 0;
    int shareDivisor = 1;
    bool windowMacro = false;
} s_options;

// Each page the operation added, by its name, with its macro box, the instances it holds and the variables
// of its placeholder object; then the totals.
void printAdded(DbDatabaseId db, const std::set<std::uint32_t>& before)
{
    const Q7Database* database = Q7Store::instance().database(db);
    if (!database)
        return;
    int pages = 0, boxes = 0, instances = 0, variables = 0;
    for (const auto& [id, object] : database->objects) {
        if (before.count(id) || object.transient || !Q7ClassRegistry::isA(object.className, "DMPage"))
            continue;
        ++pages;
        int held = 0;
        std::string boxText = "no macro box";
        std::vector<EString> pageVariables;
        for (std::uint32_t ownedId : Q7Store::instance().ownedObjectIds(db, id)) {
            const DMHandleBase owned(db, ownedId);
            if (owned.isA("DMMacroBox")) {
                const DMMacroBox box(DMMacroBoxHandle(owned.getDbObjectId(), 0));
                ++boxes;
                boxText = "macro box " + box.getPropertyText(EPropDescr(23002, 0)).toUtf8() + " (" +
                          box.getPropertyText(EPropDescr(23001, 0)).toUtf8() + ", variant " +
                          std::to_string(box.getVariantId()) + ")";
                continue;
            }
            if (owned.isA("DMPlaceHolder")) {
                const std::vector<EString> names =
                    DMPlaceHolder(DMPlaceHolderHandle(owned.getDbObjectId(), 0)).getVariables();
                pageVariables.insert(pageVariables.end(), names.begin(), names.end());
            }
            ++held;
        }
        instances += held;
        variables += static_cast<int>(pageVariables.size());
        std::string names;
        for (const EString& name : pageVariables)
            names += (names.empty() ? " (" : ", ") + name.toUtf8();
        if (!names.empty())
            names += ")";
        HostOutput::print("macro page %s: %s, %d instances, %zu variables%s\n", pageNameOf(PageHandle(db, id)).c_str(),
                          boxText.c_str(), held, pageVariables.size(), names.c_str());
    }
    HostOutput::print("summary: %d macro pages, %d macro boxes, %d instances, %d variables\n", pages, boxes, instances,
                      variables);
}

// The entries of the project's message list, then the messages: line that counts them. A macro
// makes pages only, no form or symbol library, so no error list of one is named.
void printProjectMessagesAndCounts(DbDatabaseId db)
{
    HostReport::ListEntries lists;
    lists.projectMessages = HostReport::printProjectMessages(db);
    HostReport::printMessageCounts(lists);
}

// The macro file can be read and is no old file of another kind (a project's exchange file); the
// project database can be read and written back (it may still be made by a verb before this one
// on the line), and an existing file holds a project database, not a library or parts database.
bool check()
{
    return HostPaths::checkSource("import-macro", "macro file", s_options.source, HostPaths::Kind::File,
                                  HostPaths::Missing::Refused) &&
           HostOldFile::check("import-macro", "macro file", s_options.source,
                              {HostOldFile::Kind::Macro, HostOldFile::Kind::Form}) &&
           HostPaths::checkSource("import-macro", "project database", s_options.target, HostPaths::Kind::File,
                                  HostPaths::Missing::Allowed) &&
           HostPaths::checkTarget("import-macro", "project database", s_options.target) &&
           HostTargetDatabase::fileTakesPages("import-macro", s_options.target);
}

int run(HostContext& host)
{
    if (!HostPaths::checkSource("import-macro", "project database", s_options.target, HostPaths::Kind::File,
                                HostPaths::Missing::Refused))
        return 1;
    std::string why;
    // A project imported earlier on the same command line is taken as it is in memory.
    const EString targetPath = HostTargetDatabase::moduleFileOf(s_options.target);
    DbDatabaseId db = EsDatabaseInterface::getId(targetPath);
    if (db == DB_ID_NONE)
        db = EsDatabaseInterface::open(targetPath, &why);
    if (db == DB_ID_NONE) {
        std::fprintf(stderr, "q7host: import-macro: the project database %s cannot be read: %s\n",
                     s_options.target.c_str(), why.c_str());
        return 1;
    }
    if (!HostTargetDatabase::isProject("import-macro", s_options.target, db))
        return 1;
    const std::set<std::uint32_t> before = HostReport::objectIds(db);

    zefimportmacrodata request;
    request.macroValue = s_options.number;
    request.displayName = s_options.displayName.empty() ? HostContext::modulePathOf(s_options.source)
                                                        : EString::fromUtf8(s_options.displayName);
    request.macroFile = EFileName(HostContext::modulePathOf(s_options.source));
    request.targetFile = EFileName(HostContext::modulePathOf(s_options.macroFile));
    request.macroName =
        EFileName(s_options.macroDirectory.empty() ? EString() : HostContext::modulePathOf(s_options.macroDirectory));
    request.macroType = static_cast<ZefMacroType>(s_options.type);
    request.databaseId = db;
    request.language = EString::fromUtf8(s_options.language);
    request.macroOption = s_options.windowMacro;
    request.progress = host.progress();
    request.shareDivisor = s_options.shareDivisor;

    std::error_code error;
    if (std::filesystem::exists(ELocalPath::resolve(targetPath), error))
        HostContext::setKeptTarget("the project database " + s_options.target + " is as it was");
    // The copies the import makes for the project folder (its bitmaps) are put in place with the
    // database, or not at all.
    const std::unique_ptr<HostStagedFolder> copies =
        HostStagedFolder::projectFolderOf(EsDatabaseInterface::getPath(db));
    if (copies && !copies->isReady()) {
        std::fprintf(stderr, "q7host: import-macro: %s; nothing was imported\n", copies->error().c_str());
        return 1;
    }
    const bool ok = host.import()->importMacro(request);
    if (copies && !EStopRequest::isRequested())
        copies->reportKeptFiles("(remove or rename it to have the new one there)");

    // Only a macro that was imported whole, without an error, reaches the file, and only what
    // reached it is shown; the project messages of a failed one say why it failed.
    if (HostContext::shortOfResources("import-macro",
                                      "; the project database " + s_options.target + " is left as it was"))
        return 1;
    if (!host.succeeded(ok)) {
        std::fprintf(stderr, "q7host: import-macro: the project database %s is left as it was\n",
                     ELocalPath::resolve(EsDatabaseInterface::getPath(db)).c_str());
        printProjectMessagesAndCounts(db);
        return host.answer(ok, "importMacro");
    }
    ESafeFile::Pending pending;
    if (!HostReport::prepareDatabase(db, "import-macro", host.progress(), pending))
        return 1;
    // What the verb says about its result is made before the result is put in place.
    HostOutput::hold();
    HostOutput::print("project database: %s\n", ELocalPath::resolve(EsDatabaseInterface::getPath(db)).c_str());
    printAdded(db, before);
    printProjectMessagesAndCounts(db);
    if (copies)
        copies->endRedirect();
    std::string unfinished;
    const bool placed = !EStopRequest::isRequested() &&
                        HostReport::placeDatabase(db, "import-macro", pending, copies.get(), &unfinished);
    if (!placed) {
        HostOutput::drop();
        if (EStopRequest::isRequested() && !HostContext::outOfMemory())
            std::fprintf(stderr, "q7host: import-macro: stopped; the project database %s is left as it was\n",
                         s_options.target.c_str());
        return 1;
    }
    HostOutput::release();
    return unfinished.empty() ? host.answer(ok, "importMacro") : 1;
}

HostVerbRegistration s_verb(
    {"import-macro", "Adds the macros of an old macro file to a project database",
     [](CLI::App& verb) {
         s_options = Options{};
         verb.add_option("SOURCE", s_options.source, "the old macro file")->required();
         verb.add_option("--target", s_options.target,
                         "the project database file that receives the macros (it is written back)")
             ->required();
         verb.add_option("--macro-file", s_options.macroFile, "the host macro file the macro box names")->required();
         verb.add_option("--macro-dir", s_options.macroDirectory,
                         "the macro directory; the macro box names the macro file below it");
         verb.add_option("--number", s_options.number, "number of the macro: the name of its page (default 1)")
             ->check(wholeNumber(0, INT_MAX, "the number of a macro is a whole number from 0 to 2147483647"));
         verb.add_option("--type", s_options.type,
                         "kind of macro: 1-5, 9 and 10 logical (10 a group symbol), others "
                         "graphical (7 a compound macro; default 0)")
             ->check(wholeNumber(INT_MIN, INT_MAX,
                                 "the kind of macro is a whole number: 1-5, 9 and 10 logical (10 a group "
                                 "symbol), others graphical (7 a compound macro; default 0)"));
         verb.add_flag("--option", s_options.windowMacro, "hand the finished macro to the host as a window macro");
         verb.add_option("--display-name", s_options.displayName, "name shown in progress texts (default: SOURCE)");
         verb.add_option("--language", s_options.language, "language of the import (e.g. de_DE)");
         verb.add_option("--share-divisor", s_options.shareDivisor,
                         "each part of the import takes 100 / N of the progress")
             ->check(wholeNumber(1, INT_MAX));
         describeFailure(verb, "the project database is left as it was and no macro page "
                               "is printed (exit 2 when the import answered false or reported an error, 1 when "
                               "the file cannot be used or written).");
     },
     run, check,
     [](HostFiles& files) {
         files.reads(s_options.source, "the source");
         files.writes(s_options.target, "the target");
     }});

} // namespace
