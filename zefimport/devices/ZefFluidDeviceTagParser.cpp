/*
 * Parses fluid device tags with the base template's routines, using the format of the fluid kind.
 * The call without deviceFirst reads plain device tags, the one with it splits "device:terminal"
 * tags.
 */
#include "devices/ZefFluidDeviceTagParser.h"

ZefFluidDeviceTagParser::ZefFluidDeviceTagParser()
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::FluidDevice))
{}

// The caller's name format is handed over next to the format of the kind, not in place of it.
ZefFluidDeviceTagParser::ZefFluidDeviceTagParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::FluidDevice), nameFormat)
{}

ZefFluidDeviceTagParser::ZefFluidDeviceTagParser(const ZefFluidDeviceTagParser& other) = default;
ZefFluidDeviceTagParser& ZefFluidDeviceTagParser::operator=(const ZefFluidDeviceTagParser& other) = default;
ZefFluidDeviceTagParser::~ZefFluidDeviceTagParser() = default;

bool ZefFluidDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                             EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

// deviceFirst is passed through untouched, so the caller has to decide it from the page and the
// tag. fullTerminal belongs to the full tag, visibleTerminal and visibleRest to the visible one;
// all three share a type, so keep their order.
bool ZefFluidDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, bool deviceFirst,
                                             EPropertyList& fullList, EString& fullTerminal, bool& onlyTerminal,
                                             EPropertyList& visibleList, EString& visibleTerminal, EString& visibleRest,
                                             bool* pFullRefused) const
{
    return parseTerminalTags(designation, deviceFirst, fullList, fullTerminal, onlyTerminal, visibleList,
                             visibleTerminal, visibleRest, pFullRefused);
}

void ZefFluidDeviceTagParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}
