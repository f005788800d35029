// q7host verb import-form: reads one old form file into a database file (created when it does
// not exist yet, otherwise opened and extended) and writes the database back.

#include "HostContext.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string file;
    std::string target;
    int type = 0;
    std::vector<unsigned> settings;
    std::string displayName;
    std::string language;
    int shareDivisor = 1;
} s_options;

int run(HostContext& host)
{
    HostTargetDatabase target(s_options.target);
    if (!target.isOpen())
        return 1;
    zefimportformdata request;
    request.formFile = HostContext::modulePathOf(s_options.file);
    request.displayName =
        s_options.displayName.empty() ? request.formFile.getFileName(true) : EString::fromUtf8(s_options.displayName);
    request.language = EString::fromUtf8(s_options.language);
    request.databaseId = target.getId();
    request.documentType = static_cast<uint8_t>(s_options.type);
    request.progress = host.progress();
    request.shareDivisor = s_options.shareDivisor;
    if (!s_options.settings.empty()) {
        request.settingsFromRequest = true;
        request.formSetting1 = s_options.settings[0];
        request.formSetting2 = static_cast<int32_t>(s_options.settings[1]);
    }
    const bool ok = host.import()->importForm(request);
    if (!target.write())
        return 1;
    return host.answer(ok, "importForm");
}

HostVerbRegistration s_verb({"import-form", "Imports an old form file (extension nt? or sk?) into a database file",
                             [](CLI::App& verb) {
                                 verb.add_option("FILE", s_options.file, "the old form file")->required();
                                 verb.add_option("--target", s_options.target,
                                                 "database file that receives the form (created when missing)")
                                     ->required();
                                 verb.add_option("--type", s_options.type,
                                                 "host document type of the form (default: by the extension)")
                                     ->check(CLI::Range(0, 255));
                                 verb.add_option("--settings", s_options.settings,
                                                 "the two form settings of terminal and plug diagrams, S1,S2 "
                                                 "(default: old parameters 1318 and 1319)")
                                     ->delimiter(',')
                                     ->expected(2);
                                 verb.add_option("--display-name", s_options.displayName,
                                                 "name shown in the progress text (default: the file name)");
                                 verb.add_option("--language", s_options.language, "language of the import (e.g. de_DE)");
                                 verb.add_option("--share-divisor", s_options.shareDivisor,
                                                 "the import takes 100 / N of the progress")
                                     ->check(CLI::PositiveNumber);
                             },
                             run});

} // namespace
