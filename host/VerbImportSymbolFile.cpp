// q7host verb import-symbol-file: turns an old symbol file (".ASC") into a new symbol library
// (written as a database file) and prints what the library holds: its symbols, variants,
// terminal definitions and derived symbols, and the entries of its own error list.

#include "HostContext.h"
#include "HostFiles.h"
#include "HostOldFile.h"
#include "HostOutput.h"
#include "HostPaths.h"
#include "HostPlacement.h"
#include "HostReport.h"
#include "HostVerb.h"

#include <corekit/EStopRequest.h>
#include <corekit/EString.h>
#include <projmodel/DMSymbolQuery.h>
#include <projmodel/SymbolVariantHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsSymbolLibrary.h>
#include <projstore/EsSymbolLibrarySaves.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

namespace {

const char* const kOperation = "importSymbolFile";

struct Options {
    std::string source;
    std::string target;
    std::string baseLibrary;
    std::string offset;
    bool replace = false;
    bool placementTypeTwo = false;
    bool fctDefDialog = false;
} s_options;

// "X,Y" in millimetres.
bool parseOffset(const std::string& text, EPoint& point)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos)
        return false;
    double x = 0.0, y = 0.0;
    if (!EString::fromUtf8(text.substr(0, comma)).get(x) || !EString::fromUtf8(text.substr(comma + 1)).get(y))
        return false;
    point = EPoint(x, y);
    return true;
}

void printSummary(DbDatabaseId db)
{
    int symbols = 0, derived = 0, variants = 0, definitions = 0;
    DMSymbolQuery query(db, 0);
    query.getSymbols();
    for (const SymbolHandle& symbol : query) {
        ++symbols;
        // Symbols made from the file record their making; the ones joined from others do not.
        if (symbol.getCreateInfo().isEmpty())
            ++derived;
        for (const SymbolVariantHandle& variant : symbol.getVariants(true)) {
            ++variants;
            definitions += variant.getGraphTermDefCount();
        }
    }
    HostReport::ListEntries lists;
    lists.libraryErrors = HostReport::printLibraryErrors(db);
    HostOutput::print(
        "summary: %d symbols, %d variants, %d terminal definitions, %d derived symbols, %d library errors\n", symbols,
        variants, definitions, derived, *lists.libraryErrors);
    HostReport::printMessageCounts(lists);
}

// The library file the target names (the extension of symbol libraries added when missing; ""
// for an empty name, which names no file).
std::string libraryFile()
{
    if (s_options.target.empty())
        return std::string();
    return EsSymbolLibrary::libraryFileName(EString::fromUtf8(s_options.target)).toLocalBytes();
}

// The offset is readable, the symbol file can be read and is no old file of another kind (a
// project's exchange file, a form) and the library written; an existing library is replaced only when the user asked
// for it. All of that is settled before anything is read.
bool check()
{
    EPoint offset;
    if (!s_options.offset.empty() && !parseOffset(s_options.offset, offset)) {
        std::fprintf(stderr, "q7host: import-symbol-file: --offset needs X,Y in millimetres, not %s\n",
                     s_options.offset.c_str());
        return false;
    }
    if (!HostPaths::checkSource("import-symbol-file", "symbol file", s_options.source, HostPaths::Kind::File,
                                HostPaths::Missing::Refused) ||
        !HostOldFile::check("import-symbol-file", "symbol file", s_options.source, {HostOldFile::Kind::SymbolFile}) ||
        !HostPaths::checkTarget("import-symbol-file", "target", libraryFile()))
        return false;
    const std::string targetPath = HostPaths::localPathOf(libraryFile());
    std::error_code error;
    if (std::filesystem::exists(targetPath, error) && !s_options.replace) {
        std::fprintf(stderr, "q7host: import-symbol-file: the target %s exists; --replace replaces it\n",
                     targetPath.c_str());
        return false;
    }
    return true;
}

// The library file the import writes, as the module and this machine name it, and whether a
// library is there before the import.
struct Target {
    EString file;
    std::string path;
    bool existed = false;
};

Target targetOf()
{
    Target target;
    target.file = EsSymbolLibrary::libraryFileName(HostContext::modulePathOf(s_options.target));
    target.path = ELocalPath::resolve(target.file);
    std::error_code error;
    target.existed = std::filesystem::exists(target.path, error);
    return target;
}

zefimportsymboldata requestOf(const HostContext& host, const Target& target)
{
    zefimportsymboldata request;
    request.symbolFile = EFileName(HostContext::modulePathOf(s_options.source));
    request.displayFile = request.symbolFile;
    request.targetLibrary = EFileName(target.file);
    request.baseLibraryName = EString::fromUtf8(s_options.baseLibrary);
    request.connectionTextOffset = EPoint(2.3, 1.3);
    if (!s_options.offset.empty()) {
        parseOffset(s_options.offset, request.connectionTextOffset);
        request.offsetFromRequest = true;
    }
    request.replaceLibrary = s_options.replace;
    request.symbolOption = s_options.placementTypeTwo;
    request.progress = host.progress();
    request.showFctDefDialog = s_options.fctDefDialog;
    return request;
}

// Runs the import. The library it saves waits, completely written, beside the target until the
// import is known to have succeeded; only then does it take the target's place (HostPlacement, the
// placing of every verb).
bool importHeld(HostContext& host, const Target& target)
{
    const zefimportsymboldata request = requestOf(host, target);
    EsSymbolLibrarySaves::setSavesHeld(true);
    if (target.existed)
        HostContext::setKeptTarget(target.path + " is as it was");
    const bool ok = host.import()->importSymbolFile(request);
    EsSymbolLibrarySaves::setSavesHeld(false);
    return ok;
}

// Why the library the import made does not take the target's place, and the exit status then;
// no problem when it does. A missing or unreadable file, one that is no old exchange file,
// damaged records or Ctrl-C leave an existing library as it was, and so does every message (the
// rule of HostContext::answerReplacing). A new library is written unless the import failed,
// reported an error or was stopped.
struct Refusal {
    std::string problem;
    int status = 0;
};

Refusal refusalOf(const HostContext& host, bool ok, const Target& target)
{
    if (EStopRequest::isRequested())
        return {"stopped", 1};
    EString unwritten;
    std::string reason;
    // The library could not be written (a full disk): what the import did is lost with it.
    if (EsSymbolLibrarySaves::heldSaveFailed(&unwritten, &reason))
        return {"the library could not be written: " + reason, 1};
    // Another file that could not be read or written for want of file handles, room or memory:
    // said here, and no library is written without it.
    if (HostContext::shortOfResources("import-symbol-file",
                                      "; no library was written" +
                                          (target.existed ? ", " + target.path + " is as it was" : std::string())))
        return {std::string(), 1};
    const int status = host.answerReplacing(ok, kOperation, target.existed);
    if (status == 0)
        return {};
    if (!host.succeeded(ok))
        return {ok ? "the import reported an error" : "the import failed", status};
    return {"the import reported messages, and an existing library is replaced only by an import without one", status};
}

// Drops the held library and what the import made, and says so; answers the status.
int refuse(const Refusal& refusal, const Target& target, DbDatabaseId db)
{
    EsSymbolLibrarySaves::discardHeldSaves();
    if (db != DB_ID_NONE)
        EsDatabaseInterface::remove(db);
    // A stop that memory running out asked for is said by q7host in one line of its own, and a
    // shortage of another resource was said already.
    if (!HostContext::outOfMemory() && !refusal.problem.empty())
        std::fprintf(stderr, "q7host: import-symbol-file: %s; no library was written%s\n", refusal.problem.c_str(),
                     target.existed ? (", " + target.path + " is as it was").c_str() : "");
    return refusal.status;
}

int run(HostContext& host)
{
    const Target target = targetOf();
    HostTargetFolder folder;
    if (!folder.make("import-symbol-file", "target", libraryFile()))
        return 1;
    const bool ok = importHeld(host, target);
    const DbDatabaseId db = EsSymbolLibrary::getId(target.file);
    if (const Refusal refusal = refusalOf(host, ok, target); refusal.status != 0)
        return refuse(refusal, target, db);
    // What the verb says about the library is made before the library is put in place; a new
    // library takes its place only while it is free: a library another run put there meanwhile
    // is not replaced.
    HostOutput::hold();
    HostOutput::print("symbol library: %s\n", target.path.c_str());
    if (db != DB_ID_NONE)
        printSummary(db);
    if (EStopRequest::isRequested()) {
        HostOutput::drop();
        return refuse({"stopped", 1}, target, db);
    }
    std::string why;
    HostPlacement placement(ESafeFile::realPath(target.path));
    placement.putHeldLibraries(target.existed ? ESafeFile::Placing::Replace : ESafeFile::Placing::NewOnly);
    const bool placed = placement.place("the symbol library " + target.path + " is written", &why);
    if (!placed) {
        HostOutput::drop();
        return refuse({"the library could not be written to " + target.path + ": " + why, 1}, target, db);
    }
    // The library and what it holds are shown only when it was saved.
    std::error_code error;
    if (db == DB_ID_NONE || !std::filesystem::exists(target.path, error)) {
        HostOutput::drop();
        std::fprintf(stderr, "q7host: import-symbol-file: the symbol library was not saved to %s\n",
                     target.path.c_str());
        return 1;
    }
    HostOutput::release();
    return host.answer(ok, kOperation);
}

HostVerbRegistration s_verb(
    {"import-symbol-file", "Imports an old symbol file (.ASC) into a new symbol library",
     [](CLI::App& verb) {
         s_options = Options{};
         verb.add_option("SOURCE", s_options.source, "the old symbol file")->required();
         verb.add_option("--target", s_options.target, "file of the new symbol library (extension .q7s)")->required();
         verb.add_option("--base-library", s_options.baseLibrary,
                         "name of the company's standard function-definition table of the file");
         verb.add_option("--offset", s_options.offset,
                         "offset X,Y (mm) of connection-point texts (default: old parameters 1225 and 1226)");
         verb.add_flag("--replace", s_options.replace,
                       "replace the target library when it exists (only by an import that succeeds without a "
                       "message; otherwise it stays as it was)");
         verb.add_flag("--placement-type-two", s_options.placementTypeTwo,
                       "ordinary symbols get placement type 2 instead of 1");
         verb.add_flag("--fct-def-dialog", s_options.fctDefDialog,
                       "run the host's function-definition dialog command after the import");
         describeFailure(verb, "no library is written and no summary is printed when the import failed or "
                               "reported an error (exit 2) or was stopped (130/143), and an existing library stays "
                               "as it was then, and also when the import reported a message (exit 2); "
                               "a target that exists without --replace, is the symbol file, or a path that cannot "
                               "be used stops it before anything is read (exit 1).");
         describeOutput(verb, "the library written; a line \"library error N (SYMBOL, variant V): TEXT\" for "
                              "each entry of the library's error list (a problem of one symbol: N is 15200 for the "
                              "symbol, 15201 for its variant); the summary; and the messages: line, which counts "
                              "those entries last (\", N library errors\").");
     },
     run, check,
     [](HostFiles& files) {
         files.reads(s_options.source, "the source");
         files.writes(
             ELocalPath::resolve(EsSymbolLibrary::libraryFileName(HostContext::modulePathOf(s_options.target))),
             "the target library");
     }});

} // namespace
