// q7host: the command-line host. It starts the host stand-in, loads the module library, lets
// the module register itself, creates the import interface "ZefImport" by name and runs the
// verbs given on the command line, in order, against it. Each verb lives in its own source
// file (Verb*.cpp) and registers itself in the verb table.
//
// Exit status: 0 when every verb succeeded; 1 for a usage error, a settings file or a module
// that cannot be loaded; 2 when an operation answered false.

#include "HostContext.h"
#include "HostMessages.h"
#include "HostVerb.h"
#include "ProgressBar.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModuleLoader.h>
#include <confstore/ESettings.h>
#include <corekit/EHostLog.h>
#include <sysio/ELocalPath.h>
#include <taskmeter/EProgress.h>
#include <v5import/IV5ZefImport.h>

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#ifndef Q7HOST_DEFAULT_MODULE
#define Q7HOST_DEFAULT_MODULE "libzefimport.so"
#endif

namespace {

struct GlobalOptions
{
    std::string module = Q7HOST_DEFAULT_MODULE;
    std::string config;
    std::vector<std::string> drives;
    std::string log;
};

int fail(const std::string& text)
{
    std::fprintf(stderr, "q7host: %s\n", text.c_str());
    return 1;
}

// Applies --config and --drive; false with a message when one cannot be used.
bool setUpSettings(const GlobalOptions& options)
{
    if (!options.config.empty()) {
        if (!std::ifstream(options.config).good()) {
            fail("cannot read settings file " + options.config);
            return false;
        }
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
    if (EHostLog::writeJsonLines(options.log))
        return true;
    fail("cannot write log file " + options.log);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    GlobalOptions options;
    CLI::App app{"q7host: runs the operations of the import module ZefImport"};
    app.add_option("--module", options.module, "module library to load")->capture_default_str();
    app.add_option("--config", options.config, "user settings file merged over the default settings");
    app.add_option("--drive", options.drives, "drive table entry X=DIR (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--log", options.log, "write the host log to FILE as JSON lines");
    app.require_subcommand(1, 0);

    const std::vector<HostVerb> verbs = HostVerbTable::verbs();
    for (const HostVerb& verb : verbs) {
        CLI::App* sub = app.add_subcommand(verb.name, verb.description);
        if (verb.addOptions)
            verb.addOptions(*sub);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    if (!setUpSettings(options))
        return 1;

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
        for (CLI::App* sub : app.get_subcommands()) {
            for (const HostVerb& verb : verbs) {
                if (verb.name == sub->get_name() && verb.run) {
                    status = verb.run(host);
                    break;
                }
            }
            if (status != 0)
                break;
        }
    }

    import->release();
    if (!loader.unload() && status == 0)
        status = fail("module " + options.module + " did not unload cleanly");
    if (!writeLog(options) && status == 0)
        status = 1;
    return status;
}
