// q7host verb import-form: reads one old form file into a database file (created when it does
// not exist yet, otherwise opened and extended) and writes the database back when the form was
// imported whole.

#include "HostFiles.h"
#include "HostFormRequest.h"
#include "HostPaths.h"
#include "HostReport.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <string>
#include <vector>

namespace {

struct Options {
    HostFormOptions form;
    std::vector<unsigned> settings;
} s_options;

int run(HostContext& host)
{
    HostTargetFolder folder;
    if (!folder.make("import-form", "target", s_options.form.target))
        return 1;
    HostTargetDatabase target("import-form", s_options.form.target);
    if (!target.isOpen())
        return 1;
    zefimportformdata request;
    s_options.form.fill(request, host, target.getId());
    if (!s_options.settings.empty()) {
        request.settingsFromRequest = true;
        request.formSetting1 = s_options.settings[0];
        request.formSetting2 = static_cast<int32_t>(s_options.settings[1]);
    }
    const std::set<std::uint32_t> before = HostReport::objectIds(target.getId());
    const bool answered = host.import()->importForm(request);
    // Only a form that was imported whole, without an error, reaches the file, and only what
    // reached it is shown.
    const bool ok = host.succeeded(answered);
    if (!ok)
        target.keepFile();
    else if (!target.write(host.progress()))
        return 1;
    if (ok) {
        HostReport::printAddedObjects(target.getId(), before);
        HostReport::printMessageCounts();
    }
    return host.answer(answered, "importForm");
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
