#pragma once
// ZefFluidDeviceTagParser: the parser of the device tags of fluid symbols, fluid boxes and fluid device end
// terminals (object type 10083); ZefKindDeviceTagParser of the fluid kind.

#include "devices/ZefDeviceTagParser.h"

class ZefFluidDeviceTagParser : public ZefKindDeviceTagParser {
public:
    ZefFluidDeviceTagParser() : ZefKindDeviceTagParser(ZefNameParserKind::FluidDevice) {}
    explicit ZefFluidDeviceTagParser(const std::vector<std::uint16_t>& nameFormat)
        : ZefKindDeviceTagParser(ZefNameParserKind::FluidDevice, nameFormat)
    {}
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for fluid symbol instances, fluid boxes and fluid device end terminals.
extern ZefFluidDeviceTagParser s_fluidDeviceTagParser;
