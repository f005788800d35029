// q7host verbs import-cable-definitions, import-plug-definitions and
// import-contactor-definitions: the cable catalogue "KABEL.KLB", the plug catalogue
// "STECKER.KLS" and the contactor definition files of an old installation become articles of
// the parts database (see HostParts), each with its function templates.
//
//   q7host --parts parts.json import-cable-definitions KABEL.KLB --mode update --article-format type-count-section
//   q7host --parts parts.json import-plug-definitions STECKER.KLS
//   q7host --parts parts.json import-contactor-definitions SCHUETZ.DAT --target demo.q7p --library 1

#include "HostContext.h"
#include "HostFiles.h"
#include "HostOutput.h"
#include "HostParts.h"
#include "HostPaths.h"
#include "HostReport.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <corekit/EStopRequest.h>
#include <modelcore/DMEmbeddedLibsMgmt.h>
#include <projstore/EsProject.h>
#include <projstore/EsSymbolLibrary.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The import modes by name.
const std::map<std::string, ZefArticleImportMode> kModes = {
    {"create", ZefArticleCreateOnly},
    {"update", ZefArticleUpdateOnly},
    {"create-update", ZefArticleCreateAndUpdate},
};

// The parts of a cable's article number by name (or by their number).
struct ArticlePartName {
    const char* name;
    int32_t kind;
};
const ArticlePartName kArticleParts[] = {
    {"type", 1}, {"count", 2}, {"section", 3}, {"1", 1}, {"2", 2}, {"3", 3},
};

const char* const kDefaultArticleFormat = "type-count-section";

// Reads a format such as "type-count-section" or "1/2/3": three parts, each after the first
// led by one separator character that is neither a letter nor a digit.
bool parseArticleFormat(const std::string& text, zefcableartnumformat& format, std::string& problem)
{
    int32_t kinds[3] = {0, 0, 0};
    wchar_t separators[3] = {L'\0', L'\0', L'\0'};
    std::size_t pos = 0;
    for (int part = 0; part < 3; ++part) {
        if (part > 0) {
            if (pos >= text.size() || std::isalnum(static_cast<unsigned char>(text[pos])) ||
                static_cast<unsigned char>(text[pos]) >= 0x80) {
                problem = "three parts with one separator character between them are needed";
                return false;
            }
            separators[part] = static_cast<wchar_t>(text[pos]);
            ++pos;
        }
        std::size_t end = pos;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string name = text.substr(pos, end - pos);
        for (const ArticlePartName& known : kArticleParts)
            if (name == known.name)
                kinds[part] = known.kind;
        if (kinds[part] == 0) {
            problem = "\"" + name + "\" is no part of an article number (type, count or section)";
            return false;
        }
        pos = end;
    }
    if (pos != text.size()) {
        problem = "it has more than three parts";
        return false;
    }
    format.firstPart = kinds[0];
    format.secondSeparator = separators[1];
    format.secondPart = kinds[1];
    format.thirdSeparator = separators[2];
    format.thirdPart = kinds[2];
    return true;
}

struct Options {
    std::string catalogue;
    std::string mode = "create-update";
    std::string articleFormat = kDefaultArticleFormat;
    std::string language;
    std::string target; // contactors: the project whose symbol library holds the contact symbols
    int library = 0;    // contactors: that library's id in the project, from 1 (0: none given)
} s_cable, s_plug, s_contactor;

void printMessageCounts() { HostReport::printMessageCounts(); }

template <class Request, class Operation>
int runOperation(HostContext& host, const std::string& verb, const Options& options, Request& request,
                 Operation operation, const char* operationName);

// Runs one catalogue operation against the parts database and saves it when it succeeded.
template <class Request, class Operation>
int runCatalogue(HostContext& host, const std::string& verb, const Options& options, Request& request,
                 Operation operation, const char* operationName)
{
    if (!HostParts::open(verb))
        return 1;
    request.catalogueFile = HostContext::modulePathOf(options.catalogue);
    return runOperation(host, verb, options, request, operation, operationName);
}

// Runs the operation on a request whose file is set, and saves the parts database when it
// succeeded.
template <class Request, class Operation>
int runOperation(HostContext& host, const std::string& verb, const Options& options, Request& request,
                 Operation operation, const char* operationName)
{
    request.language = EString::fromUtf8(options.language);
    request.importMode = kModes.at(options.mode);
    request.progress = host.progress();
    std::error_code error;
    if (!HostParts::file().empty() && std::filesystem::exists(HostParts::file(), error))
        HostContext::setKeptTarget("the parts database " + HostParts::file() + " is as it was");
    const bool ok = operation(request);
    const std::string kept =
        HostParts::file().empty() ? std::string() : "; the parts database " + HostParts::file() + " is left as it was";
    if (HostContext::shortOfResources(verb, kept))
        return 1;
    // A failed import (or one that reported an error) leaves the parts database file as it was,
    // and what an operation did is shown only once it is saved.
    if (!host.succeeded(ok)) {
        printMessageCounts();
        if (!HostParts::file().empty())
            std::fprintf(stderr, "q7host: %s: the parts database %s is left as it was\n", verb.c_str(),
                         HostParts::file().c_str());
        return host.answer(ok, operationName);
    }
    HostParts::Prepared parts;
    if (!HostParts::prepare(verb, host.progress(), parts)) {
        printMessageCounts();
        return 1;
    }
    // What the verb says about its result is made before the result is put in place.
    HostOutput::hold();
    HostParts::printSummary();
    printMessageCounts();
    HostParts::printSaved();
    const bool placed = !EStopRequest::isRequested() && HostParts::place(verb, parts);
    if (!placed) {
        HostOutput::drop();
        if (!EStopRequest::isRequested())
            printMessageCounts();
        else if (!HostContext::outOfMemory() && !HostParts::file().empty())
            std::fprintf(stderr, "q7host: %s: stopped; the parts database %s is left as it was\n", verb.c_str(),
                         HostParts::file().c_str());
        return 1;
    }
    HostOutput::release();
    return host.answer(ok, operationName);
}

// The catalogue can be read and the parts database written.
bool checkCatalogue(const std::string& verb, const Options& options, const char* role)
{
    return HostPaths::checkSource(verb, role, options.catalogue, HostPaths::Kind::File, HostPaths::Missing::Refused) &&
           HostParts::check(verb, true);
}

// The catalogue is read and the parts database written (a contactor verb also reads its
// project).
void addFiles(HostFiles& files, const Options& options)
{
    files.reads(options.catalogue, "the catalogue");
    files.reads(options.target, "the project");
    files.writes(HostParts::file(), "the parts database");
}

void addCommonOptions(CLI::App& verb, Options& options, const char* what, const char* fileName = "CATALOGUE")
{
    verb.add_option(fileName, options.catalogue, what)->required();
    verb.add_option("--mode", options.mode,
                    "create: add missing articles only; update: change existing articles only; create-update: both")
        ->check(CLI::IsMember({"create", "update", "create-update"}))
        ->capture_default_str();
    verb.add_option("--language", options.language, "language of the import (e.g. de_DE)");
    describeFailure(verb, "the parts database file is left as it was and no summary is printed (exit 2 when the "
                          "import answered false or reported an error, 1 when a file cannot be used or written).");
}

HostVerbRegistration s_cableVerb(
    {"import-cable-definitions", "Imports a cable catalogue (KABEL.KLB) into the parts database",
     [](CLI::App& verb) {
         s_cable = Options{};
         addCommonOptions(verb, s_cable, "the cable catalogue of the old installation");
         verb.add_option("--article-format", s_cable.articleFormat,
                         "article numbers of cables: three of type, count (wire count, P with a protective earth) "
                         "and section (cross-section), joined by separator characters")
             ->check([](const std::string& text) {
                 zefcableartnumformat format;
                 std::string problem;
                 return parseArticleFormat(text, format, problem) ? std::string() : problem;
             })
             ->capture_default_str();
     },
     [](HostContext& host) {
         zefimportcabledata request;
         std::string problem;
         parseArticleFormat(s_cable.articleFormat, request.articleNumberFormat, problem);
         return runCatalogue(
             host, "import-cable-definitions", s_cable, request,
             [&](const zefimportcabledata& r) { return host.import()->importCableDefinitions(r); },
             "importCableDefinitions");
     },
     [] { return checkCatalogue("import-cable-definitions", s_cable, "cable catalogue"); },
     [](HostFiles& files) { addFiles(files, s_cable); }});

HostVerbRegistration
    s_plugVerb({"import-plug-definitions", "Imports a plug catalogue (STECKER.KLS) into the parts database",
                [](CLI::App& verb) {
                    s_plug = Options{};
                    addCommonOptions(verb, s_plug, "the plug catalogue of the old installation");
                },
                [](HostContext& host) {
                    zefimportplugdata request;
                    return runCatalogue(
                        host, "import-plug-definitions", s_plug, request,
                        [&](const zefimportplugdata& r) { return host.import()->importPlugDefinitions(r); },
                        "importPlugDefinitions");
                },
                [] { return checkCatalogue("import-plug-definitions", s_plug, "plug catalogue"); },
                [](HostFiles& files) { addFiles(files, s_plug); }});

// A project read from its file names its embedded symbol libraries but holds none of them:
// each is opened again from the folder of the project's own libraries beside it, else from the
// station's symbol directory. A library found in neither stays unknown to the project. Answers
// the names of the libraries opened.
std::vector<EString> openEmbeddedLibraries(DbDatabaseId project, const std::string& projectPath)
{
    std::vector<EString> opened;
    const EString directories[] = {
        EsProject::libraryDirectoryOf(HostContext::modulePathOf(projectPath)),
        ESettings::getStringSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols", 0),
    };
    for (const auto& [name, stale] : DMEmbeddedLibsMgmt::getInstance()->getEntries(project)) {
        (void)stale;
        for (const EString& directory : directories) {
            if (directory.isEmpty())
                continue;
            const EString file = EsSymbolLibrary::libraryFileName(directory + L"\\" + name);
            std::error_code error;
            if (!std::filesystem::exists(ELocalPath::resolve(file), error))
                continue;
            const DbDatabaseId open = EsSymbolLibrary::getId(file);
            const DbDatabaseId library = open != DB_ID_NONE ? open : EsSymbolLibrary::open(file, 1);
            if (library != DB_ID_NONE) {
                DMEmbeddedLibsMgmt::getInstance()->insertSymbolLibEntry(project, name, library);
                opened.push_back(name);
                break;
            }
        }
    }
    return opened;
}

// The symbol library the user named by --library is one of the project's and could be opened;
// else a message that names it.
bool checkLibrary(const std::string& verb, DbDatabaseId project, const std::vector<EString>& opened)
{
    const auto entries = DMEmbeddedLibsMgmt::getInstance()->getEntries(project);
    const int number = s_contactor.library;
    if (number < 1 || static_cast<std::size_t>(number) > entries.size()) {
        std::fprintf(stderr, "q7host: %s: the project %s has no symbol library %d (it embeds %zu)\n", verb.c_str(),
                     s_contactor.target.c_str(), number, entries.size());
        return false;
    }
    const EString& name = entries[static_cast<std::size_t>(number) - 1].first;
    for (const EString& found : opened)
        if (found == name)
            return true;
    const std::string own =
        ELocalPath::resolve(EsProject::libraryDirectoryOf(HostContext::modulePathOf(s_contactor.target)));
    const EString directory = ESettings::getStringSetting(L"USER.TrDMProject.Masterdata.Pathnames.Symbols", 0);
    const std::string symbols = directory.isEmpty() ? std::string() : ELocalPath::resolve(directory);
    std::fprintf(stderr,
                 "q7host: %s: the symbol library %d (%s) of the project %s cannot be opened: its file %s is "
                 "neither in %s nor in the symbol directory %s\n",
                 verb.c_str(), number, name.toUtf8().c_str(), s_contactor.target.c_str(),
                 EFileName(EsSymbolLibrary::libraryFileName(name)).getFileName(true).toUtf8().c_str(), own.c_str(),
                 symbols.empty() ? "(none set)" : symbols.c_str());
    return false;
}

// The file can be read (a missing one the import reports), the project (when one is named) too;
// --library names a library of that project; the parts database can be written.
bool checkContactors()
{
    const std::string verb = "import-contactor-definitions";
    if (s_contactor.library != 0 && s_contactor.target.empty()) {
        std::fprintf(stderr, "q7host: %s: --library %d needs --target, the project whose symbol library it is\n",
                     verb.c_str(), s_contactor.library);
        return false;
    }
    return HostPaths::checkSource(verb, "contactor definition file", s_contactor.catalogue, HostPaths::Kind::File,
                                  HostPaths::Missing::Refused) &&
           (s_contactor.target.empty() || HostPaths::checkSource(verb, "project", s_contactor.target,
                                                                 HostPaths::Kind::File, HostPaths::Missing::Allowed)) &&
           HostParts::check(verb, true);
}

// The contactor definitions: the project named by --target (read, not changed) holds the
// symbol library of the contact symbols, named by --library.
int runContactors(HostContext& host)
{
    const std::string verb = "import-contactor-definitions";
    zefimportcontactordata request;
    request.databaseId = static_cast<uint32_t>(-2);
    request.character = static_cast<char>(255);
    // The operation's "no library" is -1.
    request.symbolLibraryId = static_cast<int16_t>(s_contactor.library != 0 ? s_contactor.library : -1);
    std::unique_ptr<HostTargetDatabase> project;
    if (!s_contactor.target.empty()) {
        if (!HostPaths::checkSource(verb, "project", s_contactor.target, HostPaths::Kind::File,
                                    HostPaths::Missing::Refused))
            return 1;
        project.reset(new HostTargetDatabase(verb, s_contactor.target));
        if (!project->isOpen())
            return 1;
        request.databaseId = static_cast<uint32_t>(project->getId());
        const std::vector<EString> opened = openEmbeddedLibraries(project->getId(), s_contactor.target);
        if (s_contactor.library != 0 && !checkLibrary(verb, project->getId(), opened))
            return 1;
    }
    if (!HostParts::open(verb))
        return 1;
    request.contactorFile = HostContext::modulePathOf(s_contactor.catalogue);
    request.displayName = request.contactorFile;
    return runOperation(
        host, verb, s_contactor, request,
        [&](const zefimportcontactordata& r) { return host.import()->importContactorDefinitions(r); },
        "importContactorDefinitions");
}

HostVerbRegistration s_contactorVerb(
    {"import-contactor-definitions", "Imports an old contactor definition file into the parts database",
     [](CLI::App& verb) {
         s_contactor = Options{};
         addCommonOptions(verb, s_contactor, "the contactor definition file of the old installation", "FILE");
         verb.add_option("--target", s_contactor.target,
                         "the project database whose symbol library holds the contact symbols (read only)");
         verb.add_option("--library", s_contactor.library,
                         "the id of that symbol library in the project, from 1 (default: none); a library that "
                         "cannot be opened is an error")
             ->check(wholeNumber(1, INT_MAX,
                                 "the id of one of the project's symbol libraries is a whole number, "
                                 "counted from 1"));
     },
     runContactors, checkContactors, [](HostFiles& files) { addFiles(files, s_contactor); }});

} // namespace
