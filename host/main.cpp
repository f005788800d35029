// q7host: the command-line host. It starts the host stand-in, loads the module library, lets
// the module register itself, creates the import interface "ZefImport" by name and runs the
// verbs given on the command line, in order, against it. Each verb lives in its own source
// file (Verb*.cpp) and registers itself in the verb table.
//
// The line is a list of verbs, each followed by its own arguments and options; a verb may be
// given more than once. The global options (--module, --config, --drive, --log, --parts) and
// --version may stand anywhere on the line. Every verb's arguments are checked before the first
// verb runs.

#include "HostContext.h"
#include "HostFiles.h"
#include "HostMessageText.h"
#include "HostMemory.h"
#include "HostMessages.h"
#include "HostParts.h"
#include "HostPaths.h"
#include "HostPlacement.h"
#include "HostRunEnd.h"
#include "HostSettingsFile.h"
#include "HostSpelling.h"
#include "HostVerb.h"
#include "ProgressBar.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModuleLoader.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <corekit/EResourceFailure.h>
#include <corekit/EStopRequest.h>
#include <corekit/Q7Records.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>
#include <taskmeter/EProgress.h>
#include <v5import/IV5ZefImport.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

#ifndef Q7HOST_DEFAULT_MODULE
#define Q7HOST_DEFAULT_MODULE "libzefimport.so"
#endif
#ifndef Q7HOST_MODULE_FILE
#define Q7HOST_MODULE_FILE "libzefimport.so"
#endif
#ifndef Q7HOST_VERSION
#define Q7HOST_VERSION "unknown"
#endif

namespace {

const char* const kExitStatuses =
    "Exit status: 0 when every verb succeeded; 1 when nothing ran because of a usage error, a path that cannot be "
    "read or written (a missing source too), a target that is a file the line reads, or a settings file or module "
    "that cannot be used (all found before the first verb runs), and when a verb could not finish: a result that "
    "could not be written (or would replace a file without --overwrite), a file of its work that could not be read, "
    "copied or written for want of file handles or room (nothing is written then), or a verb that ran out of "
    "memory (it says "
    "what it wrote), and when the log could not be written at the end (the verbs' results are written), and when "
    "q7host met a fault of its own and ended at once (after removing its temporary files); 2 "
    "when an operation answered false or an error was reported while it ran (an existing target is then left as "
    "it was; only a new target of import-project is still written); 130 (Ctrl-C) or 143 (SIGTERM) when "
    "the work was stopped: nothing half-written is left, and files it would have replaced are as they were. The "
    "verbs after a failed one do not run. The last line on standard error says how the run ended: which verbs "
    "succeeded, or which failed, why, and which did not run.";

// The foot of each verb's help.
const char* const kVerbExitStatuses = "Exit status: see q7host --help. The verbs after a failed one do not run.";

// The folder of the running q7host ("" when it cannot be told).
std::filesystem::path ownFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

// The module q7host loads without --module: the one in the library folder beside its own folder
// (bin/../lib, where the build and an installation put it), else the one it was built with.
std::string defaultModule()
{
    const std::filesystem::path folder = ownFolder();
    if (!folder.empty()) {
        const std::filesystem::path beside = (folder / ".." / "lib" / Q7HOST_MODULE_FILE).lexically_normal();
        std::error_code error;
        if (std::filesystem::exists(beside, error))
            return beside.string();
    }
    return Q7HOST_DEFAULT_MODULE;
}

// An installed q7host reads the default settings and message texts installed beside it
// (share/zefimport/config and resources), unless the environment names others.
void useInstalledData()
{
    const std::filesystem::path folder = ownFolder();
    if (folder.empty())
        return;
    const std::filesystem::path share = (folder / ".." / "share" / "zefimport").lexically_normal();
    std::error_code error;
    const char* const kinds[][2] = {{"Q7_CONFIG_DIR", "config"}, {"Q7_RESOURCE_DIR", "resources"}};
    for (const auto& kind : kinds) {
        const char* given = std::getenv(kind[0]);
        if ((!given || !*given) && std::filesystem::is_directory(share / kind[1], error))
            setenv(kind[0], (share / kind[1]).c_str(), 1);
    }
}

struct GlobalOptions {
    std::string module = defaultModule();
    std::string config;
    std::vector<std::string> drives;
    std::string log;
    std::string parts;
    // The user settings file: the one of --config, else the one Q7_USER_SETTINGS names, and
    // which of the two named it.
    std::string settingsFile;
    std::string settingsOrigin;
};

void addGlobalOptions(CLI::App& app, GlobalOptions& options)
{
    app.add_option("--module", options.module, "module library to load")->capture_default_str();
    app.add_option("--config", options.config, "user settings file merged over the default settings");
    app.add_option("--drive", options.drives, "drive table entry X=DIR or \\\\SERVER\\share=DIR (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--log", options.log, "add the host log to FILE as JSON lines (a new file, or a log of q7host)");
    app.add_option("--parts", options.parts,
                   "parts database FILE of the parts management (default: q7host/parts.json in the user's "
                   "settings folder)");
}

bool isGlobalOption(const std::string& word)
{
    const std::string name = word.substr(0, word.find('='));
    return name == "--module" || name == "--config" || name == "--drive" || name == "--log" || name == "--parts";
}

// Whether a word of the line is meant as an option: it starts with "-" and is no number (a
// negative number is a value).
bool looksLikeOption(const std::string& word)
{
    if (word.size() < 2 || word[0] != '-')
        return false;
    char* end = nullptr;
    std::strtod(word.c_str(), &end);
    return !(end && *end == '\0');
}

// A large import makes hundreds of thousands of small objects, and on a virtual machine the first
// touch of every new 4 KiB page of the heap costs as much as a third of the run. q7host asks the
// C library for transparent huge pages on its heap (glibc's tunable glibc.malloc.hugetlb=1): it
// starts itself once more with the tunable added to GLIBC_TUNABLES. Nothing happens when the
// tunable is already given, when Q7HOST_SMALL_PAGES is set, under the sanitizers (they bring their
// own allocator) or when the new start fails (the run goes on as it is).
void preferHugePagesForTheHeap(char** argv)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    static const char* const kTunable = "glibc.malloc.hugetlb=1";
    if (std::getenv("Q7HOST_SMALL_PAGES") || std::getenv("Q7HOST_HEAP_TUNED"))
        return;
    const char* given = std::getenv("GLIBC_TUNABLES");
    std::string tunables = given ? given : "";
    if (tunables.find("glibc.malloc.hugetlb") != std::string::npos)
        return;
    tunables += tunables.empty() ? kTunable : std::string(":") + kTunable;
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof self - 1)
        return;
    self[length] = '\0';
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0 || setenv("Q7HOST_HEAP_TUNED", "1", 1) != 0)
        return;
    execv(self, argv);
    // Not started again: the run goes on with small pages.
#else
    (void)argv;
#endif
}

// What q7host says at once when it is asked to stop, and when a second request ends it. A signal
// handler may only do what is safe in one, so these are fixed texts written with write(2).
const char kStoppingByInterrupt[] =
    "q7host: stopping (Ctrl-C): the verb at work stops and nothing of its work is kept; "
    "no further verb runs (Ctrl-C again ends q7host at once)\n";
const char kStoppingByTerminate[] = "q7host: stopping (SIGTERM): the verb at work stops and nothing of its work is "
                                    "kept; no further verb runs (a second signal ends q7host at once)\n";
const char kEndedByInterrupt[] = "q7host: stopped by a second Ctrl-C (SIGINT) at once: the temporary files were "
                                 "removed and nothing of the verb at work was kept; no further verb ran and no log "
                                 "was written\n";
const char kEndedByTerminate[] = "q7host: stopped by a second signal (SIGTERM) at once: the temporary files were "
                                 "removed and nothing of the verb at work was kept; no further verb ran and no log "
                                 "was written\n";
// The same when the verb at work had put its result in place (the request waited for that).
const char kStoppingAfterPlacingByInterrupt[] =
    "q7host: stopping (Ctrl-C): the verb at work has put its result in place, which is kept; no further verb runs "
    "(Ctrl-C again ends q7host at once)\n";
const char kStoppingAfterPlacingByTerminate[] =
    "q7host: stopping (SIGTERM): the verb at work has put its result in place, which is kept; no further verb runs "
    "(a second signal ends q7host at once)\n";
const char kEndedAfterPlacingByInterrupt[] =
    "q7host: stopped by a second Ctrl-C (SIGINT) at once: the temporary files were removed, and the result the "
    "verb at work had put in place is kept; no further verb ran and no log was written\n";
const char kEndedAfterPlacingByTerminate[] =
    "q7host: stopped by a second signal (SIGTERM) at once: the temporary files were removed, and the result the "
    "verb at work had put in place is kept; no further verb ran and no log was written\n";
// On a terminal the progress bar stands in the last line: it is cleared before a text.
const char kClearTheBar[] = "\r\033[K";
volatile sig_atomic_t s_errorIsTerminal = 0;

template <std::size_t N> void sayFromTheHandler(const char (&text)[N])
{
    if (s_errorIsTerminal && ::write(STDERR_FILENO, kClearTheBar, sizeof kClearTheBar - 1) < 0)
        return;
    const ssize_t written = ::write(STDERR_FILENO, text, N - 1);
    (void)written;
}

// Ctrl-C (SIGINT) or SIGTERM: the first asks the work to stop (the import stops after the
// record or the object it works on, a file being written is dropped, nothing is put in place)
// and says so at once; a second one ends q7host at once, after removing the temporary files and
// folders it was writing, and says that too.
void onStopSignal(int signalNumber)
{
    const int savedErrno = errno;
    // A request held back while the result was put in place comes after it: the result is kept.
    const bool placed = HostRunEnd::isPlaced();
    const bool terminate = signalNumber == SIGTERM;
    if (EStopRequest::isRequested()) {
        ESafeFile::removeTemporaries();
        HostTargetFolder::removeEmptyMadeFolders();
        if (placed && terminate)
            sayFromTheHandler(kEndedAfterPlacingByTerminate);
        else if (placed)
            sayFromTheHandler(kEndedAfterPlacingByInterrupt);
        else if (terminate)
            sayFromTheHandler(kEndedByTerminate);
        else
            sayFromTheHandler(kEndedByInterrupt);
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    EStopRequest::request(signalNumber);
    if (placed && terminate)
        sayFromTheHandler(kStoppingAfterPlacingByTerminate);
    else if (placed)
        sayFromTheHandler(kStoppingAfterPlacingByInterrupt);
    else if (terminate)
        sayFromTheHandler(kStoppingByTerminate);
    else
        sayFromTheHandler(kStoppingByInterrupt);
    errno = savedErrno;
}

void catchStopSignals()
{
    s_errorIsTerminal = ::isatty(STDERR_FILENO) ? 1 : 0;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

// A limit of the file size (ulimit -f, a quota or a batch system's limit) raises SIGXFSZ at the
// first write past it, whose default ends the process at once, without a word and with its
// temporary files left. Ignored, the write fails with EFBIG ("File too large") instead, and the
// run ends as after any failed write: the file is dropped, the verb fails and says why.
void letWritesPastTheFileSizeLimitFail() { ::signal(SIGXFSZ, SIG_IGN); }

int fail(const std::string& text)
{
    std::fflush(stdout);
    std::fprintf(stderr, "q7host: %s\n", text.c_str());
    return 1;
}

// The last line of a run, on standard error with the messages (standard output holds only the
// results that verbs print, which scripts read): how the whole line ended.
int finalLine(int status, const std::string& text)
{
    std::fflush(stdout);
    std::fprintf(stderr, "q7host: %s\n", text.c_str());
    HostRunEnd::finalLineSaid(status);
    return status;
}

// A usage error: the line cannot be read as verbs and options; nothing runs.
int usageError(const std::string& text)
{
    fail("usage error: " + text);
    return finalLine(1, "failed: usage error; nothing ran");
}

// The exit status of a stopped run: 128 and the signal's number, as a shell gives it. The verb at
// work when the stop came kept nothing of its work, unless it had finished it (the request came
// while it put its result in place, which signals do not cut in two).
int stopped(const std::string& verb, bool verbFinished, const std::string& notRun)
{
    const int signalNumber = EStopRequest::signalNumber() > 0 ? EStopRequest::signalNumber() : SIGINT;
    const char* const signalName = signalNumber == SIGTERM  ? "SIGTERM"
                                   : signalNumber == SIGINT ? "Ctrl-C (SIGINT)"
                                                            : "a signal";
    std::string where;
    if (!verb.empty())
        where = verbFinished ? " after " + verb + " had finished its work, which is kept"
                             : " in " + verb + ", which kept nothing of its work";
    return finalLine(128 + signalNumber, std::string("stopped by ") + signalName + where +
                                             (notRun.empty() ? std::string() : "; not run: " + notRun) +
                                             "; no further verb ran and no log was written");
}

// One use of a verb on the line: the verb, the words that follow it up to the next verb, and
// the parser of its options.
struct VerbUse {
    const HostVerb* verb = nullptr;
    std::vector<std::string> args;
    std::unique_ptr<CLI::App> app;
    bool valueFollows = false; // the last word was an option of the verb that takes a value
};

std::unique_ptr<CLI::App> verbParser(const HostVerb& verb)
{
    auto app = std::make_unique<CLI::App>(verb.description, "q7host " + verb.name);
    app->footer(kVerbExitStatuses);
    if (verb.addOptions)
        verb.addOptions(*app);
    return app;
}

const HostVerb* findVerb(const std::vector<HostVerb>& verbs, const std::string& word)
{
    for (const HostVerb& verb : verbs)
        if (verb.name == word)
            return &verb;
    return nullptr;
}

// The verb a word that is no verb may have been meant for ("" when none is near).
std::string meantVerb(const std::vector<HostVerb>& verbs, const std::string& word)
{
    std::vector<std::string> names;
    for (const HostVerb& verb : verbs)
        names.push_back(verb.name);
    return HostSpelling::nearest(word, names);
}

// A word among a verb's arguments that is a near miss of a verb, as a hint for its message: a
// misspelt verb later on the line is taken as an argument of the verb before it.
std::string misspeltVerbAmong(const std::vector<std::string>& args)
{
    const std::vector<HostVerb> verbs = HostVerbTable::verbs();
    for (const std::string& word : args) {
        const std::string meant = looksLikeOption(word) ? std::string() : meantVerb(verbs, word);
        if (!meant.empty())
            return "; did you mean the verb " + meant + " for " + word + "?";
    }
    return std::string();
}

// Parses the arguments of one verb use into its options (the verb's addOptions starts them
// from their defaults). Answers 0, or the exit status after a help text or a usage error.
int parseUse(VerbUse& use, bool& helpShown)
{
    use.app = verbParser(*use.verb);
    std::vector<std::string> reversed(use.args.rbegin(), use.args.rend());
    try {
        use.app->parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", use.app->help().c_str());
        helpShown = true;
        return 0;
    } catch (const CLI::ParseError& e) {
        const bool extras = dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr;
        return usageError(use.verb->name + ": " + e.what() + (extras ? misspeltVerbAmong(use.args) : std::string()) +
                          " (q7host " + use.verb->name + " --help shows its options)");
    }
    return 0;
}

// The options of a verb, for a message: "--target, --display-name, …".
std::string optionsOf(const CLI::App& app)
{
    std::string names;
    for (const CLI::Option* option : app.get_options()) {
        if (option->get_positional() || option->get_name() == "--help")
            continue;
        const std::string name = option->get_name(false, true);
        names += (names.empty() ? "" : ", ") + name.substr(0, name.find(','));
    }
    return names.empty() ? std::string("none") : names;
}

// The message of an option that stands before the first verb.
std::string optionBeforeTheVerb(const std::vector<HostVerb>& verbs, const std::string& word)
{
    const std::string name = word.substr(0, word.find('='));
    std::string owners;
    for (const HostVerb& verb : verbs) {
        const std::unique_ptr<CLI::App> app = verbParser(verb);
        if (app->get_option_no_throw(name))
            owners += (owners.empty() ? "" : ", ") + verb.name;
    }
    if (!owners.empty())
        return name + " is an option of " + owners + " and stands after its verb (q7host VERB ... " + name +
               " ...); only the global options --module, --config, --drive, --log and --parts may stand "
               "before the verb";
    return name + " is no option of q7host: the global options are --module, --config, --drive, --log and "
                  "--parts (q7host --help lists them and the verbs)";
}

// The message of a word that stands where a verb should.
std::string unknownVerb(const std::vector<HostVerb>& verbs, const std::string& word)
{
    const std::string meant = meantVerb(verbs, word);
    return "unknown verb " + word + " (" + (meant.empty() ? std::string() : "did you mean " + meant + "? ") +
           "q7host --help lists the verbs and options)";
}

// The message of a word that is no option of the verb it follows.
std::string unknownOption(const VerbUse& use, const std::string& word)
{
    const std::string name = word.substr(0, word.find('='));
    return use.verb->name + ": " + name + " is no option of " + use.verb->name + "; its options are " +
           optionsOf(*use.app) + ", and the global options --module, --config, --drive, --log and --parts (q7host " +
           use.verb->name + " --help)";
}

std::string fullHelp(const std::vector<HostVerb>& verbs)
{
    GlobalOptions unused;
    CLI::App app{"q7host: runs the operations of the import module ZefImport. Verbs run in the order given, "
                 "each followed by its own arguments; global options may stand anywhere.",
                 "q7host"};
    addGlobalOptions(app, unused);
    for (const HostVerb& verb : verbs)
        app.add_subcommand(verb.name, verb.description);
    app.add_flag("--version", "print the version of q7host and exit");
    app.footer(std::string("q7host VERB --help shows the options of a verb.\n") + kExitStatuses);
    return app.help();
}

// Applies the user settings file (--config, else Q7_USER_SETTINGS) and --drive; false with a
// message when one cannot be used.
bool setUpSettings(const GlobalOptions& options)
{
    if (!HostSettingsFile::use(options.settingsFile, options.settingsOrigin))
        return false;
    for (const std::string& drive : options.drives)
        if (!HostPaths::addDriveEntry(drive))
            return false;
    // With the drive table complete, the folders of the user's settings can be looked for.
    HostSettingsFile::warnMissingFolders(options.settingsFile, options.settingsOrigin);
    return true;
}

bool writeLog(const GlobalOptions& options)
{
    if (options.log.empty())
        return true;
    HostTargetFolder folder;
    if (!folder.make("", "log file", options.log))
        return false;
    std::string why;
    if (EHostLog::appendJsonLines(options.log, &why))
        return true;
    // Memory that ran out while the log was written is said in the final line.
    if (!HostContext::outOfMemory())
        fail("--log: the log file " + options.log + " could not be written: " + why);
    return false;
}

} // namespace

// The verbs of the uses from one on, for the final line ("" for none).
std::string verbsFrom(const std::vector<VerbUse>& uses, std::size_t first)
{
    std::string names;
    for (std::size_t j = first; j < uses.size(); ++j)
        names += (names.empty() ? "" : ", ") + uses[j].verb->name;
    return names;
}

// The line split into the global options and the uses of verbs.
struct Line {
    std::vector<std::string> globalWords;
    std::vector<VerbUse> uses;
    bool help = false;
    bool version = false;
};

// Splits the line. A word that is meant as an option but is none of the verb it follows, or
// stands before the first verb, is a usage error of its own (the parser of the verb would only
// miss a required option). Answers 0, or the exit status of a usage error.
int splitLine(int argc, char** argv, const std::vector<HostVerb>& verbs, Line& line)
{
    std::vector<VerbUse>& uses = line.uses;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (isGlobalOption(word) && (uses.empty() || !uses.back().valueFollows)) {
            line.globalWords.push_back(word);
            if (word.find('=') == std::string::npos && i + 1 < argc)
                line.globalWords.push_back(argv[++i]);
            continue;
        }
        if (uses.empty() && (word == "--help" || word == "-h")) {
            line.help = true;
            continue;
        }
        // --version may stand anywhere, as the global options may (never as an option's value).
        if (word == "--version" && (uses.empty() || !uses.back().valueFollows)) {
            line.version = true;
            continue;
        }
        const HostVerb* verb = (uses.empty() || !uses.back().valueFollows) ? findVerb(verbs, word) : nullptr;
        if (verb) {
            VerbUse use;
            use.verb = verb;
            use.app = verbParser(*verb);
            uses.push_back(std::move(use));
            continue;
        }
        if (uses.empty() && looksLikeOption(word))
            return usageError(optionBeforeTheVerb(verbs, word));
        if (uses.empty())
            return usageError(unknownVerb(verbs, word));
        VerbUse& use = uses.back();
        if (!use.valueFollows && looksLikeOption(word)) {
            const std::string name = word.substr(0, word.find('='));
            if (name != "--help" && name != "-h" && !use.app->get_option_no_throw(name))
                return usageError(unknownOption(use, word));
        }
        use.args.push_back(word);
        const CLI::Option* option = word.size() > 1 && word[0] == '-' && word.find('=') == std::string::npos
                                        ? use.app->get_option_no_throw(word)
                                        : nullptr;
        use.valueFollows = option && option->get_items_expected_max() > 0 && !option->get_positional();
    }
    return 0;
}

// Reads the global options. Answers 0, or the exit status of a usage error.
int parseGlobalOptions(const std::vector<std::string>& words, GlobalOptions& options)
{
    CLI::App globalParser{"q7host", "q7host"};
    addGlobalOptions(globalParser, options);
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        globalParser.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return usageError(std::string(e.what()) + " (q7host --help lists the options)");
    }
    // An empty path names no file (it does not stand for the default).
    for (const char* name : {"--module", "--config", "--log", "--parts"}) {
        const CLI::Option* option = globalParser.get_option(name);
        if (option->count() > 0 && option->as<std::string>().empty())
            return usageError(std::string(name) + " is an empty path: name a file");
    }
    return 0;
}

// Reads the whole line. Every use is checked before anything runs, so that a mistake late on the
// line does not leave the work of the verbs before it half done: here the words of each, later
// (with the drive table of the settings) what they ask for and the paths they name. Answers the
// exit status when the run ends here (a usage error, a help text, the version).
std::optional<int> readLine(int argc, char** argv, const std::vector<HostVerb>& verbs, Line& line,
                            GlobalOptions& options)
{
    if (const int status = splitLine(argc, argv, verbs, line))
        return status;
    if (const int status = parseGlobalOptions(line.globalWords, options))
        return status;
    if (line.help) {
        std::printf("%s", fullHelp(verbs).c_str());
        return 0;
    }
    if (line.version) {
        std::printf("q7host %s\n", Q7HOST_VERSION);
        return 0;
    }
    if (line.uses.empty())
        return usageError("name a verb to run (q7host --help lists them)");
    for (VerbUse& use : line.uses) {
        bool helpShown = false;
        if (const int status = parseUse(use, helpShown))
            return status;
        if (helpShown)
            return 0;
    }
    return std::nullopt;
}

const char* const kNothingRan = "; nothing ran";

// Whether memory ran short before the first verb: an allocation of q7host's (HostMemory), or one
// outside it that a read of a file met (ENOMEM, EResourceFailure).
bool memoryRanShort() { return HostContext::outOfMemory() || EResourceFailure::error() == ENOMEM; }

// The final line of a run that ends before the first verb: what refused it, or that memory ran out
// (outOfMemory: the caller knows it did).
int endBeforeTheVerbs(const std::string& refusal, bool outOfMemory = false)
{
    if (outOfMemory || memoryRanShort())
        return finalLine(1, "failed: q7host ran out of memory before a verb ran; nothing ran");
    return finalLine(1, refusal + kNothingRan);
}

// The settings, the parts database and what the host log keeps. Answers the exit status when the
// run ends here.
std::optional<int> setUpRun(const GlobalOptions& options)
{
    if (!setUpSettings(options))
        return endBeforeTheVerbs("failed: the settings cannot be used");
    HostParts::setFile(options.parts);
    if (!options.log.empty() && !HostPaths::checkTarget("", "log file", options.log))
        return finalLine(1, std::string("failed: the log file cannot be written") + kNothingRan);
    // Actions and commands go to the log file only: without one they are not kept (a large
    // import records tens of thousands of placement-tool calls).
    if (options.log.empty()) {
        EHostLog::setKept(EHostLogEntry::Kind::Action, false);
        EHostLog::setKept(EHostLogEntry::Kind::Command, false);
    }
    // q7host reads none of the stand-in's records of calls.
    Q7Records::setKept(false);
    return std::nullopt;
}

// The log of a run that ends before the verbs' files are known: written only where it takes
// nothing of the user's.
void writeLogBeforeTheVerbs(const HostFiles& files, const GlobalOptions& options)
{
    if (files.conflictOfLastWrite(options.log, "the log file").empty() &&
        (options.log.empty() || HostPaths::checkLog(options.log)))
        writeLog(options);
}

// Loads the module and creates its import interface. The module is loaded before the verbs are
// checked: a verb may ask it what it will write (the file a project import gives its project).
// Answers the interface, or nullptr after the final line, whose exit status is in status.
IV5ZefImport* loadModule(AfModuleLoader& loader, const HostFiles& files, const GlobalOptions& options, int& status)
{
    if (!loader.load(options.module)) {
        const std::string& why = loader.getError();
        if (loader.failedForMemory() || memoryRanShort()) {
            // No broken installation: the system had no memory to map the library into.
            fail("out of memory: the system gave q7host no memory to load the module (" + why + ")");
            status = endBeforeTheVerbs("failed: the module cannot be loaded", true);
            return nullptr;
        }
        fail(why.find(options.module) != std::string::npos ? why : "cannot load module " + options.module + ": " + why);
        writeLogBeforeTheVerbs(files, options);
        status = finalLine(1, std::string("failed: the module cannot be loaded") + kNothingRan);
        return nullptr;
    }
    IAfInterface* created = AfInterfaceManager::getInstance()->createInstance(L"ZefImport", L"q7host", __LINE__);
    IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(created);
    if (!import) {
        if (created)
            created->release();
        fail("module " + options.module + " registers no import interface ZefImport");
        loader.unload();
        writeLogBeforeTheVerbs(files, options);
        status = endBeforeTheVerbs("failed: the module cannot be used");
    }
    return import;
}

// What runs that ended left of a placing at the targets of the line is finished or taken back
// first (HostPlacement::finishOpenPlacing), before any check: every check sees the targets whole.
// A target whose placing stays open (its journal cannot be read or is refused, or its steps
// could not all be done) is not written: answers the final line then, else "".
std::string finishOpenPlacings(std::vector<VerbUse>& uses)
{
    std::string refusal;
    for (VerbUse& use : uses) {
        if (!use.verb->files)
            continue;
        bool helpShown = false;
        parseUse(use, helpShown);
        HostFiles own;
        use.verb->files(own);
        for (const std::string& file : own.writtenFiles()) {
            const std::string local = HostPaths::localPathOf(file);
            if (!local.empty() && !HostPlacement::finishOpenPlacing(local).mayWrite && refusal.empty())
                refusal = "failed: " + use.verb->name + " cannot write its target";
        }
    }
    return refusal;
}

// What every use asks for, checked before any runs. No verb may write over a file it reads, nor
// replace a folder that holds one, and the log may be none of the files of the line: compared by
// what the files are on the disk. Answers "" when the line can run, else the final line.
std::string checkUses(std::vector<VerbUse>& uses, HostFiles& files, const GlobalOptions& options)
{
    HostFiles::setEarlierUses(&files);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        VerbUse& use = uses[i];
        bool helpShown = false;
        parseUse(use, helpShown);
        if (use.verb->check && !use.verb->check()) {
            HostFiles::setEarlierUses(nullptr);
            return "failed: " + use.verb->name + " cannot run as given";
        }
        if (!use.verb->files)
            continue;
        HostFiles own;
        use.verb->files(own);
        own.setVerb(use.verb->name + " (verb " + std::to_string(i + 1) + " of the line)");
        const std::string problem = files.conflictWith(own);
        if (!problem.empty()) {
            HostFiles::setEarlierUses(nullptr);
            fail(use.verb->name + ": " + problem);
            return "failed: " + use.verb->name + " cannot run as given";
        }
        files.add(own);
    }
    HostFiles::setEarlierUses(nullptr);
    if (const std::string problem = files.conflictOfLastWrite(options.log, "the log file"); !problem.empty()) {
        fail("--log: " + problem);
        return "failed: the log file cannot be written";
    }
    if (!options.log.empty() && !HostPaths::checkLog(options.log))
        return "failed: the log file cannot be written";
    return std::string();
}

// Runs one use. It is parsed again right before it runs (a verb used twice keeps its options in
// one place), and checked again, too: an earlier verb may have made or changed what it names.
// Answers its exit status.
int runUse(VerbUse& use, HostContext& host)
{
    HostMessages::beginVerb();
    HostContext::clearFailure();
    bool helpShown = false;
    parseUse(use, helpShown);
    int status = 0;
    if (use.verb->check && !use.verb->check()) {
        status = 1;
    } else if (use.verb->run) {
        try {
            status = use.verb->run(host);
        } catch (const std::bad_alloc&) {
            // No allocation of q7host throws (HostMemory), but a library may throw it of its own;
            // what the verb held is given back as the exception leaves it, its staged files are
            // dropped.
            HostContext::noteOutOfMemory();
            status = 1;
        }
    }
    // A file the verb could not read or write for want of file handles, room or memory fails it as
    // its own failure, also where the verb only prints (a verb that puts a result in place refuses
    // it then and says so itself; a shortage after its result was in place leaves it whole).
    if (status != 1 && HostContext::placed().empty() && HostContext::shortOfResources(use.verb->name, ""))
        status = 1;
    if (HostContext::outOfMemory())
        status = 1;
    // A verb that printed its result fails, as every other, when an error was reported while it
    // ran.
    if (status == 0 && !EStopRequest::isRequested())
        status = HostContext::statusAfterRun();
    return status;
}

// What failed in a use, for the final line. Memory that ran out is said here in a line of its own:
// what the verb wrote (it had put its result in place when memory ran out), or that nothing was
// written and what it leaves as it was.
std::string failureOf(const VerbUse& use, int status)
{
    if (HostContext::outOfMemory()) {
        std::fflush(stdout);
        std::fputs("q7host: ", stderr);
        std::fputs(use.verb->name.c_str(), stderr);
        if (!HostContext::placed().empty()) {
            std::fputs(": out of memory after its result was put in place: ", stderr);
            std::fputs(HostContext::placed().c_str(), stderr);
            std::fputs("\n", stderr);
            return use.verb->name + " ran out of memory after its result was written";
        }
        std::fputs(": out of memory: the system gave q7host no more memory, so the work was "
                   "stopped and nothing was written",
                   stderr);
        // An existing target stays as it was: the verbs write only a complete result, and what
        // the module made for it is removed without touching the target.
        if (!HostContext::keptTarget().empty()) {
            std::fputs("; ", stderr);
            std::fputs(HostContext::keptTarget().c_str(), stderr);
        }
        std::fputs("\n", stderr);
        return use.verb->name + " ran out of memory";
    }
    if (status == 2 && !HostContext::failureOfOperation().empty())
        return use.verb->name + ": " + HostContext::failureOfOperation();
    return use.verb->name + " did not finish (the line before says why)";
}

// How the verbs of the line ran.
struct RunEnd {
    int status = 0;
    std::string outcome; // what failed, for the final line
    std::size_t ran = 0; // the uses that ran
};

// Runs the uses in order. The verbs after a failed or stopped one do not run: they may need what
// it did not make.
RunEnd runUses(std::vector<VerbUse>& uses, IV5ZefImport* import, const std::string& module)
{
    RunEnd end;
    EProgress progress(L"q7host");
    ProgressBar bar(progress);
    HostContext host(import, module, &progress);
    for (std::size_t i = 0; i < uses.size(); ++i) {
        // A verb does not begin after a stop request.
        if (EStopRequest::isRequested())
            break;
        end.ran = i + 1;
        HostRunEnd::beginVerb(uses[i].verb->name, verbsFrom(uses, i + 1));
        end.status = runUse(uses[i], host);
        if (end.status == 0 && !EStopRequest::isRequested())
            continue;
        if (!EStopRequest::isRequested() || HostContext::outOfMemory())
            end.outcome = failureOf(uses[i], end.status);
        break;
    }
    HostRunEnd::afterVerbs(end.status == 0 && !EStopRequest::isRequested()
                               ? "the verbs succeeded and their results are written: " + verbsFrom(uses, 0)
                               : std::string("the lines before say how each verb ended"));
    return end;
}

// The final line of a run in which memory ran out, and its exit status: in a verb (which said what
// it wrote), before the first verb, or after the verbs had done their work (while the module was
// given up, or the log written).
int memoryRanOut(const RunEnd& end, const std::vector<VerbUse>& uses, const GlobalOptions& options,
                 const std::string& notRun)
{
    const std::string noLog = options.log.empty() ? std::string() : "; no log was written";
    if (!end.outcome.empty())
        return finalLine(1,
                         "failed: " + end.outcome + (notRun.empty() ? std::string() : "; not run: " + notRun) + noLog);
    if (end.ran == 0)
        return finalLine(1, "failed: q7host ran out of memory before a verb ran; nothing ran");
    if (end.status != 0)
        return finalLine(1, "failed: " + uses[end.ran - 1].verb->name + " ran out of memory" +
                                (notRun.empty() ? std::string() : "; not run: " + notRun) + noLog);
    return finalLine(1, "failed: q7host ran out of memory after the verbs had run" + noLog +
                            "; the verbs succeeded and their results are written: " + verbsFrom(uses, 0));
}

// Gives up the module, writes the log and says in the final line how the run ended.
int endRun(RunEnd end, const std::vector<VerbUse>& uses, const GlobalOptions& options, IV5ZefImport* import,
           AfModuleLoader& loader)
{
    import->release();
    const std::string notRun = verbsFrom(uses, end.ran);
    if (!loader.unload() && end.status == 0) {
        end.status = fail("module " + options.module + " did not unload cleanly");
        end.outcome = "the module did not unload cleanly";
    }
    // A verb that had put its result in place when the request came (it waited for that) finished its work.
    if (EStopRequest::isRequested() && !HostContext::outOfMemory())
        return stopped(end.ran > 0 ? uses[end.ran - 1].verb->name : std::string(),
                       end.status == 0 || !HostContext::placed().empty(), notRun);
    // After memory ran out the log is not written: writing it needs memory too. A log that cannot
    // be written is no result of a verb: the verbs' work stands as it ended. It is lost all the
    // same, so a line whose verbs succeeded ends with exit status 1, and the final line says that
    // only the log is missing.
    std::string logLost;
    if (!HostContext::outOfMemory() && !writeLog(options) && !HostContext::outOfMemory())
        logLost = "the log file " + options.log + " could not be written (the line before says why)";
    if (HostContext::outOfMemory())
        return memoryRanOut(end, uses, options, notRun);
    if (end.status == 0 && logLost.empty())
        return finalLine(0, "succeeded: " + verbsFrom(uses, 0));
    if (end.status == 0)
        return finalLine(1, "failed: " + logLost +
                                "; the verbs succeeded and their results are written: " + verbsFrom(uses, 0));
    return finalLine(end.status, "failed: " + end.outcome + (notRun.empty() ? std::string() : "; not run: " + notRun) +
                                     (logLost.empty() ? std::string() : "; " + logLost + " either"));
}

// The whole run of the line.
int runLine(int argc, char** argv)
{
    useInstalledData();
    preferHugePagesForTheHeap(argv);
    HostMemory::install();
    // Results and messages reach a file or pipe in the order they were printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    catchStopSignals();
    letWritesPastTheFileSizeLimitFail();
    const std::vector<HostVerb> verbs = HostVerbTable::verbs();

    Line line;
    GlobalOptions options;
    if (const std::optional<int> status = readLine(argc, argv, verbs, line, options))
        return *status;
    options.settingsFile = HostSettingsFile::userFile(options.config, options.settingsOrigin);
    HostRunEnd::setLogAsked(!options.log.empty());
    if (const std::optional<int> status = setUpRun(options))
        return *status;
    // The files every verb of the line reads.
    HostFiles files;
    files.readsThroughout(options.settingsFile, "the settings file");
    files.readsSettingsFolders();

    HostMessages messages;
    AfModuleLoader loader;
    int status = 0;
    IV5ZefImport* import = loadModule(loader, files, options, status);
    if (!import)
        return status;
    std::string refusal = finishOpenPlacings(line.uses);
    if (refusal.empty())
        refusal = checkUses(line.uses, files, options);
    if (!refusal.empty()) {
        // A line that cannot run: the module is given up, and nothing ran.
        import->release();
        loader.unload();
        return endBeforeTheVerbs(refusal);
    }
    // No result is written over a file the work read, however the module found it.
    ESafeFile::setNotingReads(true);
    const RunEnd end = runUses(line.uses, import, options.module);
    return endRun(end, line.uses, options, import, loader);
}

int main(int argc, char** argv)
{
    try {
        return runLine(argc, argv);
    } catch (const std::ios_base::failure& e) {
        // A file that could not be read where no check foresaw it: what the verb at work staged
        // went with the unwinding.
        return finalLine(1, std::string("failed: a file could not be read: ") + e.code().message() + " (" + e.what() +
                                ")");
    } catch (const std::exception& e) {
        return finalLine(1, std::string("failed: an unforeseen failure stopped the run: ") + e.what());
    }
}
