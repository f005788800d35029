// q7host verb import-form-with-frame: reads one old form or plot-frame file with the frame data
// of an old project (or none) into a database file (created when it does not exist yet,
// otherwise opened and extended) and writes the database back.

#include "HostContext.h"
#include "HostTargetDatabase.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <string>

namespace {

struct Options {
    std::string file;
    std::string target;
    double scale = 0.0;
    int frameValue = 0;
    std::string frameDataFrom;
    int type = 0;
    std::string displayName;
    std::string language;
    int shareDivisor = 1;
} s_options;

int run(HostContext& host)
{
    zefimportframedata request;
    if (!s_options.frameDataFrom.empty()) {
        // The frame data an old project's parameters give (its scale and frame value are the
        // options').
        zefprojectsettingsdata settings;
        settings.directory = HostContext::modulePathOf(s_options.frameDataFrom);
        if (!host.import()->readProjectFrameData(settings))
            std::fprintf(stderr, "q7host: the frame description of %s is incomplete\n",
                         s_options.frameDataFrom.c_str());
        request.frameData = settings.frameData;
    }
    HostTargetDatabase target(s_options.target);
    if (!target.isOpen())
        return 1;
    request.formFile = HostContext::modulePathOf(s_options.file);
    request.displayName =
        s_options.displayName.empty() ? request.formFile.getFileName(true) : EString::fromUtf8(s_options.displayName);
    request.language = EString::fromUtf8(s_options.language);
    request.databaseId = target.getId();
    request.documentType = static_cast<uint8_t>(s_options.type);
    request.progress = host.progress();
    request.shareDivisor = s_options.shareDivisor;
    request.scale = s_options.scale;
    request.frameValue = s_options.frameValue;
    const bool ok = host.import()->importFormWithFrame(request);
    if (!target.write())
        return 1;
    return host.answer(ok, "importFormWithFrame");
}

HostVerbRegistration s_verb({"import-form-with-frame",
                             "Imports an old form or plot-frame file (exp) with frame data into a database file",
                             [](CLI::App& verb) {
                                 verb.add_option("FILE", s_options.file, "the old form or plot-frame file")->required();
                                 verb.add_option("--target", s_options.target,
                                                 "database file that receives it (created when missing)")
                                     ->required();
                                 verb.add_option("--scale", s_options.scale, "scale of the frame")->required();
                                 verb.add_option("--frame-value", s_options.frameValue,
                                                 "frame value (0, 1 or 2: where the frame's scale marks go)")
                                     ->required();
                                 verb.add_option("--frame-data-from", s_options.frameDataFrom,
                                                 "old project directory whose projekt.v5s gives the frame data "
                                                 "(default: none)");
                                 verb.add_option("--type", s_options.type,
                                                 "host document type (default: by the extension; 255 plot frame)")
                                     ->check(CLI::Range(0, 255));
                                 verb.add_option("--display-name", s_options.displayName,
                                                 "name shown in the progress text (default: the file name)");
                                 verb.add_option("--language", s_options.language, "language of the import (e.g. de_DE)");
                                 verb.add_option("--share-divisor", s_options.shareDivisor,
                                                 "the import takes 100 / N of the progress")
                                     ->check(CLI::PositiveNumber);
                             },
                             run});

} // namespace
