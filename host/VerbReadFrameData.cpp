// q7host verb read-frame-data: reads the old parameters of a project directory ("projekt.v5s",
// else the one of the station's settings directory) and prints the plot-frame record the
// import interface builds from them.

#include "HostContext.h"
#include "HostVerb.h"

#include <confstore/ESettings.h>
#include <corekit/EString.h>
#include <sysio/EFileName.h>
#include <sysio/EPathMap.h>
#include <v5import/IV5ZefImport.h>
#include <v5import/V5ImportRecords.h>

#include <cstdio>
#include <string>

namespace {

std::string s_directory;

bool hasParameterFile(const EString& directory)
{
    return !directory.isEmpty() && EFileName(directory + L"\\projekt.v5s").existFile();
}

std::string number(double value) { return EString().set(value).toUtf8(); }

int readFrameData(HostContext& host)
{
    const EString directory = EString::fromUtf8(s_directory);
    const EString station =
        EPathMap::substitutePath(ESettings::getStringSetting(L"STATION.V5ZefImport.V5ZEF_SETTINGS_DIRECTORY", 0));
    if (!hasParameterFile(directory) && !hasParameterFile(station)) {
        std::fprintf(stderr,
                     "q7host: no projekt.v5s in %s%s%s\n", s_directory.c_str(),
                     station.isEmpty() ? "" : " nor in the station's settings directory ",
                     station.toUtf8().c_str());
        return 1;
    }

    zefprojectsettingsdata request;
    request.directory = directory;
    const bool complete = host.import()->readProjectFrameData(request);
    const zefprojectframedata& f = request.frameData;
    std::printf("frameNumber: %d\n", f.frameNumber);
    std::printf("firstColumnWidth: %s\n", number(f.firstColumnWidth).c_str());
    std::printf("columnWidth: %s\n", number(f.columnWidth).c_str());
    std::printf("value1685: %d\n", f.value1685);
    std::printf("columnCount: %d\n", f.columnCount);
    std::printf("value1688: %d\n", f.value1688);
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
    if (!complete)
        std::fprintf(stderr, "q7host: the frame description of %s is incomplete%s\n", s_directory.c_str(),
                     f.frameNumber > 0 ? "; the built-in row of its frame number stands in where there is one" : "");
    return host.answer(complete, "readProjectFrameData");
}

HostVerbRegistration s_verb({"read-frame-data",
                             "Prints the plot-frame record of an old project directory (from its projekt.v5s)",
                             [](CLI::App& verb) {
                                 verb.add_option("DIR", s_directory, "the old project directory")->required();
                             },
                             readFrameData});

} // namespace
