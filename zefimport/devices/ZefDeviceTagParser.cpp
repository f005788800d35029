#include "devices/ZefDeviceTagParser.h"

ZefDeviceTagParser::ZefDeviceTagParser() : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Device)) {}

ZefDeviceTagParser::ZefDeviceTagParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Device), nameFormat)
{}

ZefDeviceTagParser::ZefDeviceTagParser(const ZefDeviceTagParser& other) = default;
ZefDeviceTagParser& ZefDeviceTagParser::operator=(const ZefDeviceTagParser& other) = default;
ZefDeviceTagParser::~ZefDeviceTagParser() = default;

bool ZefDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                        EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

bool ZefDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, bool deviceFirst,
                                        EPropertyList& fullList, EString& fullTerminal, bool& onlyTerminal,
                                        EPropertyList& visibleList, EString& visibleTerminal, EString& visibleRest,
                                        bool* pFullRefused) const
{
    return parseTerminalTags(designation, deviceFirst, fullList, fullTerminal, onlyTerminal, visibleList,
                             visibleTerminal, visibleRest, pFullRefused);
}

void ZefDeviceTagParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}
