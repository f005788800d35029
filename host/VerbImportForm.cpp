// q7host verb import-form: reads one old form file into a database file (created when it does
// not exist yet, otherwise opened and extended) and writes the database back when the form was
// imported whole.

#include "HostFiles.h"
#include "HostFormRequest.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <string>
#include <vector>

namespace {

// Parsed options are kept in the file-wide s_options, which the registration's callbacks and run
// share. Set-up resets it and binds the command-line options to it, the check callback looks at
// the form part, and run passes importInto a callback that turns the options into a request for
// the database id it receives.
struct Options {
    HostFormOptions form;
    std::vector<unsigned> settings;
} s_options;

int run(HostContext& host)
{
    return s_options.form.importInto(host, "import-form", "importForm", [&](DbDatabaseId database) {
        zefimportformdata request;
        s_options.form.fill(request, host, database);
        // Without --settings the request keeps its own defaults and the flag is not set here. When
        // the option is given, expected(2) has made sure of two values, so indexes 0 and 1 exist.
        if (!s_options.settings.empty()) {
            request.settingsFromRequest = true;
            request.formSetting1 = s_options.settings[0];
            // The value is parsed as unsigned, so one above 2147483647 becomes negative here:
            // 4294967295 turns into -1.
            request.formSetting2 = static_cast<int32_t>(s_options.settings[1]);
        }
        return host.import()->importForm(request);
    });
}

HostVerbRegistration s_verb({"import-form", "Imports an old form file (extension nt? or sk?) into a database file",
                             [](CLI::App& verb) {
                                 s_options = Options{};
                                 s_options.form.addTo(verb, "the old form file",
                                                      "host document type of the form (default: by the extension)");
                                 verb.add_option("--settings", s_options.settings,
                                                 "the two form settings of terminal and plug diagrams, S1,S2 "
                                                 "(default: old parameters 1318 and 1319)")
                                     ->delimiter(',')
                                     ->expected(2)
                                     ->check(wholeNumber(0, UINT_MAX,
                                                         "a form setting is a whole number from 0 to "
                                                         "4294967295"));
                             },
                             run, [] { return s_options.form.check("import-form"); },
                             [](HostFiles& files) { s_options.form.addFiles(files); }});

} // namespace
