// q7host: the command-line host. It starts the host stand-in, loads the module library, lets
// the module register itself, creates the import interface "ZefImport" by name and runs the
// verbs given on the command line, in order, against it. Each verb lives in its own source
// file (Verb*.cpp) and registers itself in the verb table.
//
// The line is a list of verbs, each followed by its own arguments and options; a verb may be
// given more than once. The global options (--module, --config, --drive, --log, --parts) may stand
// anywhere on the line. Every verb's arguments are checked before the first verb runs.

#include "HostContext.h"
#include "HostFiles.h"
#include "HostMessages.h"
#include "HostParts.h"
#include "HostPaths.h"
#include "HostVerb.h"
#include "ProgressBar.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModuleLoader.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <corekit/EStopRequest.h>
#include <corekit/Q7Records.h>
#include <sysio/ELocalPath.h>
#include <sysio/ESafeFile.h>
#include <taskmeter/EProgress.h>
#include <v5import/IV5ZefImport.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

#ifndef Q7HOST_DEFAULT_MODULE
#define Q7HOST_DEFAULT_MODULE "libzefimport.so"
#endif

namespace {

const char* const kExitStatuses =
    "Exit status: 0 when every verb succeeded; 1 for a usage error or a path that cannot be read or written "
    "(found before the first verb runs, so nothing runs then), a target that is a file the line reads "
    "(nothing runs then either), a settings file or module that cannot be used, or a result that could not "
    "be written (or would replace a file without --overwrite); 2 when an operation answered false (the line "
    "that says so gives the result severity; an existing target is then left as it was, except by an "
    "import-project that reported only messages or warnings, see --overwrite and --replace); 130 (Ctrl-C) or 143 (SIGTERM) when the work was stopped: nothing half-written is left, and "
    "files it would have replaced are as they were. The verbs after a failed one do not run.";

struct GlobalOptions
{
    std::string module = Q7HOST_DEFAULT_MODULE;
    std::string config;
    std::vector<std::string> drives;
    std::string log;
    std::string parts;
};

void addGlobalOptions(CLI::App& app, GlobalOptions& options)
{
    app.add_option("--module", options.module, "module library to load")->capture_default_str();
    app.add_option("--config", options.config, "user settings file merged over the default settings");
    app.add_option("--drive", options.drives, "drive table entry X=DIR (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--log", options.log, "write the host log to FILE as JSON lines");
    app.add_option("--parts", options.parts,
                   "parts database FILE of the parts management (default: q7host/parts.json in the user's "
                   "settings folder)");
}

bool isGlobalOption(const std::string& word)
{
    const std::string name = word.substr(0, word.find('='));
    return name == "--module" || name == "--config" || name == "--drive" || name == "--log" || name == "--parts";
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

// Ctrl-C (SIGINT) or SIGTERM: the first asks the work to stop (the import stops after the
// record it reads, a file being written is dropped, nothing is put in place); a second one ends
// q7host at once, after removing the temporary files it was writing.
void onStopSignal(int signalNumber) {
    if (EStopRequest::isRequested()) {
        ESafeFile::removeTemporaries();
        ::signal(signalNumber, SIG_DFL);
        ::raise(signalNumber);
        return;
    }
    EStopRequest::request(signalNumber);
}

void catchStopSignals() {
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

// The exit status of a stopped run: 128 and the signal's number, as a shell gives it.
int stopped() {
    const int signalNumber = EStopRequest::signalNumber() > 0 ? EStopRequest::signalNumber() : SIGINT;
    std::fprintf(stderr, "q7host: stopped by %s; no further verb ran and no log was written\n",
                 signalNumber == SIGTERM  ? "SIGTERM"
                 : signalNumber == SIGINT ? "Ctrl-C (SIGINT)"
                                          : "a signal");
    return 128 + signalNumber;
}

int fail(const std::string& text)
{
    std::fprintf(stderr, "q7host: %s\n", text.c_str());
    return 1;
}

// One use of a verb on the line: the verb, the words that follow it up to the next verb, and
// the parser of its options.
struct VerbUse
{
    const HostVerb* verb = nullptr;
    std::vector<std::string> args;
    std::unique_ptr<CLI::App> app;
    bool valueFollows = false; // the last word was an option of the verb that takes a value
};

std::unique_ptr<CLI::App> verbParser(const HostVerb& verb)
{
    auto app = std::make_unique<CLI::App>(verb.description, "q7host " + verb.name);
    app->footer(kExitStatuses);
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
        return fail(use.verb->name + ": " + e.what() + " (q7host " + use.verb->name + " --help shows its options)");
    }
    return 0;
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
    app.footer(std::string("q7host VERB --help shows the options of a verb.\n") + kExitStatuses);
    return app.help();
}

// Applies --config and --drive; false with a message when one cannot be used.
bool setUpSettings(const GlobalOptions& options)
{
    if (!options.config.empty()) {
        if (!HostPaths::checkSource("", "settings file", options.config, HostPaths::Kind::File,
                                    HostPaths::Missing::Refused))
            return false;
        ESettings::setUserFile(options.config);
        bool ok = true;
        for (const std::string& problem : ESettings::getLoadErrors()) {
            fail("settings: " + problem);
            ok = false;
        }
        if (!ok)
            return false;
    }
    for (const std::string& drive : options.drives) {
        const size_t equals = drive.find('=');
        if (equals != 1 || drive.size() < 3 || !std::isalpha(static_cast<unsigned char>(drive[0]))) {
            fail("--drive wants X=DIR, got " + drive);
            return false;
        }
        ELocalPath::setDrive(static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(drive[0]))),
                             drive.substr(2));
    }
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
    if (EHostLog::writeJsonLines(options.log, &why))
        return true;
    fail("cannot write log file " + options.log + ": " + why);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    preferHugePagesForTheHeap(argv);
    catchStopSignals();
    const std::vector<HostVerb> verbs = HostVerbTable::verbs();

    // The line split into the global options and the uses of verbs.
    std::vector<std::string> globalWords;
    std::vector<VerbUse> uses;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (isGlobalOption(word) && (uses.empty() || !uses.back().valueFollows)) {
            globalWords.push_back(word);
            if (word.find('=') == std::string::npos && i + 1 < argc)
                globalWords.push_back(argv[++i]);
            continue;
        }
        if (uses.empty() && (word == "--help" || word == "-h")) {
            help = true;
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
        if (uses.empty())
            return fail("unknown verb " + word + " (q7host --help lists the verbs and options)");
        VerbUse& use = uses.back();
        use.args.push_back(word);
        const CLI::Option* option =
            word.size() > 1 && word[0] == '-' && word.find('=') == std::string::npos ? use.app->get_option_no_throw(word)
                                                                                     : nullptr;
        use.valueFollows = option && option->get_items_expected_max() > 0 && !option->get_positional();
    }

    GlobalOptions options;
    {
        CLI::App globalParser{"q7host", "q7host"};
        addGlobalOptions(globalParser, options);
        std::vector<std::string> reversed(globalWords.rbegin(), globalWords.rend());
        try {
            globalParser.parse(reversed);
        } catch (const CLI::ParseError& e) {
            return fail(std::string(e.what()) + " (q7host --help lists the options)");
        }
    }
    if (help) {
        std::printf("%s", fullHelp(verbs).c_str());
        return 0;
    }
    if (uses.empty())
        return fail("name a verb to run (q7host --help lists them)");
    // Every use is checked before anything runs, so that a mistake late on the line does not
    // leave the work of the verbs before it half done: first the words of each, then (with the
    // drive table of the settings) what they ask for and the paths they name.
    for (VerbUse& use : uses) {
        bool helpShown = false;
        if (const int status = parseUse(use, helpShown))
            return status;
        if (helpShown)
            return 0;
    }

    if (!setUpSettings(options))
        return 1;
    HostParts::setFile(options.parts);
    if (!options.log.empty() && !HostPaths::checkTarget("", "log file", options.log))
        return 1;
    // No verb may write over a file it reads, nor replace a folder that holds one, and the log
    // may be none of the files of the line: compared by what the files are on the disk.
    HostFiles files;
    for (VerbUse& use : uses) {
        bool helpShown = false;
        parseUse(use, helpShown);
        if (use.verb->check && !use.verb->check())
            return 1;
        if (!use.verb->files)
            continue;
        HostFiles own;
        use.verb->files(own);
        const std::string problem = own.conflict();
        if (!problem.empty())
            return fail(use.verb->name + ": " + problem);
        files.add(own);
    }
    if (const std::string problem = files.conflictOfLastWrite(options.log, "the log file"); !problem.empty())
        return fail("--log: " + problem);
    // Actions and commands go to the log file only: without one they are not kept (a large
    // import records tens of thousands of placement-tool calls).
    if (options.log.empty()) {
        EHostLog::setKept(EHostLogEntry::Kind::Action, false);
        EHostLog::setKept(EHostLogEntry::Kind::Command, false);
    }
    // q7host reads none of the stand-in's records of calls.
    Q7Records::setKept(false);

    HostMessages messages;

    AfModuleLoader loader;
    if (!loader.load(options.module)) {
        const std::string& why = loader.getError();
        fail(why.find(options.module) != std::string::npos ? why : "cannot load module " + options.module + ": " + why);
        writeLog(options);
        return 1;
    }

    IAfInterface* created = AfInterfaceManager::getInstance()->createInstance(L"ZefImport", L"q7host", __LINE__);
    IV5ZefImport* import = dynamic_cast<IV5ZefImport*>(created);
    if (!import) {
        if (created)
            created->release();
        fail("module " + options.module + " registers no import interface ZefImport");
        loader.unload();
        writeLog(options);
        return 1;
    }

    int status = 0;
    {
        EProgress progress(L"q7host");
        ProgressBar bar(progress);
        HostContext host(import, options.module, &progress);
        for (std::size_t i = 0; i < uses.size(); ++i) {
            VerbUse& use = uses[i];
            // Parsed again right before it runs: a verb used twice keeps its options in one place.
            // Checked again, too: an earlier verb may have made or changed what it names.
            bool helpShown = false;
            parseUse(use, helpShown);
            if (use.verb->check && !use.verb->check())
                status = 1;
            else if (use.verb->run)
                status = use.verb->run(host);
            if (status != 0 || EStopRequest::isRequested()) {
                // The verbs after a failed or stopped one do not run: they may need what it did not
                // make.
                std::string skipped;
                for (std::size_t j = i + 1; j < uses.size(); ++j)
                    skipped += (skipped.empty() ? "" : " ") + uses[j].verb->name;
                if (!skipped.empty())
                    fail("not run after " + use.verb->name +
                         (EStopRequest::isRequested() ? " was stopped: " : " failed: ") + skipped);
                break;
            }
        }
    }

    import->release();
    if (!loader.unload() && status == 0)
        status = fail("module " + options.module + " did not unload cleanly");
    if (EStopRequest::isRequested())
        return stopped();
    if (!writeLog(options) && status == 0)
        status = 1;
    return status;
}
