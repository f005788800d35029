// q7host verb import-form-with-frame: reads one old form or plot-frame file with the frame data
// of an old project (or none) into a database file (created when it does not exist yet,
// otherwise opened and extended) and writes the database back when the form was imported whole.

#include "HostFiles.h"
#include "HostFormRequest.h"
#include "HostPaths.h"
#include "HostVerb.h"

#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The options gathered in s_options become one request in two stages. First run takes the frame
// data from the old project's parameters, if a directory was named; then the callback given to
// importInto adds the form options, the scale and the frame value and calls the import. The
// validators limit scale and frame value while the command line is parsed, and the check callback
// tests the paths.
struct Options {
    HostFormOptions form;
    double scale = 0.0;
    int frameValue = 0;
    std::string frameDataFrom;
} s_options;

int run(HostContext& host)
{
    // Declared outside the callback, which captures it by reference, so the frame data stored
    // before importInto is still there when the callback completes the request.
    zefimportframedata request;
    if (!s_options.frameDataFrom.empty()) {
        // The frame data an old project's parameters give (its scale and frame value are the
        // options').
        zefprojectsettingsdata settings;
        settings.directory = HostContext::modulePathOf(s_options.frameDataFrom);
        // A false answer only warns: the import goes on with whatever frame data the settings
        // hold.
        if (!host.import()->readProjectFrameData(settings))
            std::fprintf(stderr, "q7host: import-form-with-frame: the frame description of %s is incomplete\n",
                         s_options.frameDataFrom.c_str());
        request.frameData = settings.frameData;
    }
    return s_options.form.importInto(host, "import-form-with-frame", "importFormWithFrame", [&](DbDatabaseId database) {
        s_options.form.fill(request, host, database);
        request.scale = s_options.scale;
        request.frameValue = s_options.frameValue;
        return host.import()->importFormWithFrame(request);
    });
}

HostVerbRegistration s_verb(
    {"import-form-with-frame", "Imports an old form or plot-frame file (exp) with frame data into a database file",
     [](CLI::App& verb) {
         // The options are bound to this static object by reference, so the reset comes before the
         // binding; it clears values left by an earlier set-up.
         s_options = Options{};
         s_options.form.addTo(verb, "the old form or plot-frame file",
                              "host document type (default: by the extension; 255 plot frame)");
         verb.add_option("--scale", s_options.scale, "scale of the frame")
             ->required()
             ->check(CLI::Validator(
                 [](std::string& value) {
                     double scale = 0.0;
                     // An empty string accepts the value; other text is the error shown. The
                     // finite test is needed because inf passes the comparison with 0, while nan
                     // already fails it.
                     return CLI::detail::lexical_cast(value, scale) && scale > 0.0 && std::isfinite(scale)
                                ? std::string()
                                : "the scale of a frame is a number greater than 0, not " + value;
                 },
                 ""));
         verb.add_option("--frame-value", s_options.frameValue,
                         "frame value (0, 1 or 2: where the frame's scale marks go)")
             ->required()
             ->check(CLI::Validator(
                 [](std::string& value) {
                     int frameValue = -1;
                     return CLI::detail::lexical_cast(value, frameValue) && frameValue >= 0 && frameValue <= 2
                                ? std::string()
                                : "the frame value is 0, 1 or 2, not " + value;
                 },
                 ""));
         verb.add_option("--frame-data-from", s_options.frameDataFrom,
                         "old project directory whose projekt.v5s gives the frame data "
                         "(default: none)");
     },
     run,
     [] {
         return s_options.form.check("import-form-with-frame") &&
                (s_options.frameDataFrom.empty() ||
                 HostPaths::checkSource("import-form-with-frame", "project directory", s_options.frameDataFrom,
                                        HostPaths::Kind::Folder, HostPaths::Missing::Refused));
     },
     [](HostFiles& files) {
         s_options.form.addFiles(files);
         // Joining an empty directory would give projekt.v5s in the working directory, a file run
         // does not read without the option, hence the test.
         if (!s_options.frameDataFrom.empty())
             files.reads((std::filesystem::path(s_options.frameDataFrom) / "projekt.v5s").string(),
                         "the old project parameters");
     }});

} // namespace
