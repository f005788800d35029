// q7host verb read-frame-data: has the module read the old parameters of a project directory
// ("projekt.v5s", else the one of the station's settings directory) and prints the plot-frame
// record the import interface builds from them. When the record is incomplete (the operation
// answered false), the built-in row of its frame number stands in where there is one.

#include "HostContext.h"
#include "HostPaths.h"
#include "HostVerb.h"

#include <corekit/EString.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <string>

namespace {

std::string s_directory;

std::string number(double value) { return EString().set(value).toUtf8(); }

int readFrameData(HostContext& host)
{
    // Where the parameters are found (the directory, else the station's settings directory) is
    // the module's business; it names a file it misses itself.
    zefprojectsettingsdata request;
    request.directory = HostContext::modulePathOf(s_directory);
    const bool complete = host.import()->readProjectFrameData(request);
    const zefprojectframedata& f = request.frameData;
    std::printf("frameNumber: %d\n", f.frameNumber);
    std::printf("firstColumnWidth: %s\n", number(f.firstColumnWidth).c_str());
    std::printf("columnWidth: %s\n", number(f.columnWidth).c_str());
    std::printf("value1685: %d\n", f.value1685);
    std::printf("columnCount: %d\n", f.columnCount);
    std::printf("value1688: %d\n", f.rowCount); // the row count, printed under its parameter number as before
    std::printf("value1686: %d\n", f.value1686);
    std::printf("rowHeight: %s\n", number(f.rowHeight).c_str());
    std::printf("value1204: %d\n", f.value1204);
    std::printf("value1271: %d\n", f.value1271);
    std::printf("character: %s\n", EString(f.character).toUtf8().c_str());
    std::printf("value1229: %s\n", number(f.value1229).c_str());
    std::printf("fixedColumnCount: %s\n", f.fixedColumnCount ? "true" : "false");
    std::printf("scale: %s\n", number(request.scale).c_str());
    std::printf("frameValue: %d\n", request.frameValue);
    std::printf("complete: %s\n", complete ? "true" : "false");
    return host.answer(complete, "readProjectFrameData");
}

HostVerbRegistration s_verb({"read-frame-data",
                             "Prints the plot-frame record of an old project directory (from its projekt.v5s)",
                             [](CLI::App& verb) {
                                 s_directory.clear();
                                 verb.add_option("DIR", s_directory, "the old project directory")->required();
                             },
                             readFrameData,
                             [] {
                                 return HostPaths::checkSource("read-frame-data", "project directory", s_directory,
                                                               HostPaths::Kind::Folder, HostPaths::Missing::Refused);
                             }});

} // namespace
