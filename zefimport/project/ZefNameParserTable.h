#pragma once
// The global name parsers of an import, one row each, with what each takes part in. Every place
// that goes over the parsers reads this table: the eight device-tag and name parsers are defined
// from it (operations/Module.cpp), the target-project creation sets each one's formats
// (configureParsers of ProjectImportCreate.cpp), the project header hands the old project's
// plant and location to those that take them (ZefProject.cpp), and every import operation puts
// each back as the library builds it before and after it runs (ZefProcessState). So no parser
// can miss one of them and carry one project's formats into the next import of the process.

#include "project/ZefStructureTables.h"

#include <corekit/EString.h>

#include <cstddef>

class EsObjectNameParser;

// The eight device-tag and name parsers in the order the library builds them, each as
// X(class, object, the name format of the new project it takes, whether it takes the plant and
// location levels, whether it takes the old project's plant and location). The fluid device tags
// take their levels by the fluid structure; distributors name no plant or location; location
// boxes name their own.
#define ZEF_DEVICE_NAME_PARSERS(X)                                                                                     \
    X(ZefDeviceTagParser, s_deviceTagParser, DeviceNameFormat, true, true)                                             \
    X(ZefDeviceTagParser, s_boxDeviceTagParser, BoxDeviceNameFormat, true, true)                                       \
    X(ZefFluidDeviceTagParser, s_fluidDeviceTagParser, FluidNameFormat, false, true)                                   \
    X(ZefDistributorDeviceTagParser, s_distributorDeviceTagParser, DistributorNameFormat, false, true)                 \
    X(ZefLocationBoxNameParser, s_locationBoxNameParser, LocationBoxNameFormat, true, false)                           \
    X(ZefCableNameParser, s_cableNameParser, CableNameFormat, true, true)                                              \
    X(ZefTerminalNameParser, s_terminalNameParser, TerminalNameFormat, true, true)                                     \
    X(ZefIPNameParser, s_ipNameParser, InterruptionPointNameFormat, true, true)

struct ZefNameParserRow {
    const wchar_t* name; // the object's name
    EsObjectNameParser* parser;
    // Builds the parser again as the library builds it while it loads.
    void (*rebuild)();
    // The name format of the new project that the parser takes.
    ZefStructureList nameFormat;
    // The parser takes the plant and location levels of the new project.
    bool plantAndLocationLevels;
    // Hands the old project's plant and location to the parser (the page-name parser empties
    // what it takes); null for a parser that takes none.
    void (*takeProjectPlantAndLocation)(EString& plant, EString& location);
};

// The page-name parser first, then the eight in the order above.
extern const ZefNameParserRow g_zefNameParserTable[];
extern const std::size_t g_zefNameParserTableSize;
