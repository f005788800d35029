#include "HostFormRequest.h"

#include "HostContext.h"
#include "HostFiles.h"
#include "HostOldFile.h"
#include "HostOutput.h"
#include "HostPaths.h"
#include "HostReport.h"
#include "HostStagedFolder.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <corekit/EStopRequest.h>
#include <projstore/EsDatabaseInterface.h>
#include <sysio/ESafeFile.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// The host document types that forms are made for: the types of the form files' extensions
// ("nt" or "sk" and a letter; the terminal diagram's form serves the plug diagram, the terminal
// connection diagram's the plug connection diagram, the strip overview's the plug overview, and
// the schematic page's the schematic page of type 29), and 255 for a plot frame (".exp").
const int kFormTypes[] = {3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 22, 23, 25, 27, 28, 29, 30, 31, 35, 255};

bool isFormType(int type)
{
    if (type == 0)
        return true;
    for (int known : kFormTypes)
        if (known == type)
            return true;
    return false;
}

std::string formTypesText()
{
    std::string text;
    for (int known : kFormTypes)
        text += (text.empty() ? "" : ", ") + std::to_string(known);
    return text;
}

} // namespace

void HostFormOptions::addTo(CLI::App& verb, const char* fileText, const char* typeText)
{
    verb.add_option("FILE", file, fileText)->required();
    verb.add_option("--target", target, "database file that receives it (created when missing)")->required();
    verb.add_option("--type", type, typeText)
        ->check(CLI::Validator(
            [](std::string& value) {
                int number = -1;
                if (CLI::detail::lexical_cast(value, number) && isFormType(number))
                    return std::string();
                return "the type is 0 (by the file's extension) or a document type that forms are made for (" +
                       formTypesText() + "), not " + value;
            },
            ""));
    verb.add_option("--display-name", displayName, "name shown in the progress text (default: the file name)");
    verb.add_option("--language", language, "language of the import (e.g. de_DE)");
    verb.add_option("--share-divisor", shareDivisor, "the import takes 100 / N of the progress")
        ->check(wholeNumber(1, INT_MAX));
    describeFailure(verb, "nothing is written: a new target is not made, an existing one is left as it was "
                          "(exit 2 when the import answered false, 1 when the file cannot be used or written).");
    describeOutput(verb, "the database written; a line \"form error N (FORM, type T, object ID): TEXT\" for each entry "
                         "the import left in the error list of the form it made (what it could not place on the "
                         "form, such as a text of a placeholder the form's type does not define); what was added "
                         "(summary:); and the messages: line, which counts them last (\", N form errors\").");
}

bool HostFormOptions::check(const std::string& verb) const
{
    return HostPaths::checkSource(verb, "form file", file, HostPaths::Kind::File, HostPaths::Missing::Refused) &&
           HostOldFile::check(verb, "form file", file, {HostOldFile::Kind::Form}) &&
           HostPaths::checkTarget(verb, "target", target) && HostTargetDatabase::fileTakesPages(verb, target);
}

void HostFormOptions::addFiles(HostFiles& files) const
{
    files.reads(file, "the form file");
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    files.reads((folder.empty() ? std::filesystem::path("defaultMap.lga") : folder / "defaultMap.lga").string(),
                "the placeholder map beside the form");
    files.writes(target, "the target");
}

int HostFormOptions::importInto(HostContext& host, const std::string& verb, const std::string& operation,
                                const std::function<bool(DbDatabaseId)>& import) const
{
    HostTargetFolder folder;
    if (!folder.make(verb, "target", target))
        return 1;
    HostTargetDatabase database(verb, target);
    if (!database.isOpen())
        return 1;
    // The copies the import makes for the database's project folder (its bitmaps) are put in
    // place with the database, or not at all.
    const std::unique_ptr<HostStagedFolder> copies =
        HostStagedFolder::projectFolderOf(EsDatabaseInterface::getPath(database.getId()));
    if (copies && !copies->isReady()) {
        std::fprintf(stderr, "q7host: %s: %s; nothing was imported\n", verb.c_str(), copies->error().c_str());
        return 1;
    }
    const std::set<std::uint32_t> before = HostReport::objectIds(database.getId());
    const bool answered = import(database.getId());
    if (copies && !EStopRequest::isRequested())
        copies->reportKeptFiles("(remove or rename it to have the new one there)");
    if (HostContext::shortOfResources(verb, database.keptText()))
        return 1;
    if (!host.succeeded(answered)) {
        database.keepFile();
        return host.answer(answered, operation);
    }
    ESafeFile::Pending pending;
    if (!database.prepare(host.progress(), pending))
        return 1;
    // What the verb says about its result is made before the result is put in place. What the
    // import could not place on its form stays in the form's error list; it is shown here, since
    // nothing else shows it.
    if (copies)
        copies->endRedirect();
    HostOutput::hold();
    HostOutput::print("database: %s\n", database.path().c_str());
    HostReport::ListEntries lists;
    lists.formErrors = HostReport::printFormErrors(database.getId(), before);
    HostReport::printAddedObjects(database.getId(), before);
    HostReport::printMessageCounts(lists);
    std::string unfinished;
    const bool placed = !EStopRequest::isRequested() && database.place(pending, copies.get(), &unfinished);
    if (!placed) {
        HostOutput::drop();
        if (EStopRequest::isRequested() && !HostContext::outOfMemory())
            database.keepFile();
        return 1;
    }
    HostOutput::release();
    return unfinished.empty() ? host.answer(answered, operation) : 1;
}
