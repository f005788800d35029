/*
 * Gives the protected parsing routines of the base template a public face for one parser kind: the
 * constructor picks the format by kind, and the parse calls pass their arguments straight on.
 */
#include "devices/ZefDeviceTagParser.h"

ZefKindDeviceTagParser::ZefKindDeviceTagParser(ZefNameParserKind kind)
    : ZefBaseDeviceTagParser(zefNameParserFormat(kind))
{}

// The format of the kind is still passed along here; the caller's name format comes in addition to
// it.
ZefKindDeviceTagParser::ZefKindDeviceTagParser(ZefNameParserKind kind, const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(kind), nameFormat)
{}

ZefKindDeviceTagParser::ZefKindDeviceTagParser(const ZefKindDeviceTagParser& other) = default;
ZefKindDeviceTagParser& ZefKindDeviceTagParser::operator=(const ZefKindDeviceTagParser& other) = default;
ZefKindDeviceTagParser::~ZefKindDeviceTagParser() = default;

bool ZefKindDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                            EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

// The terminal texts and the rest are all EString, so swapping two of them in the call below would
// still compile and mix up the caller's results.
bool ZefKindDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, bool deviceFirst,
                                            EPropertyList& fullList, EString& fullTerminal, bool& onlyTerminal,
                                            EPropertyList& visibleList, EString& visibleTerminal, EString& visibleRest,
                                            bool* pFullRefused) const
{
    return parseTerminalTags(designation, deviceFirst, fullList, fullTerminal, onlyTerminal, visibleList,
                             visibleTerminal, visibleRest, pFullRefused);
}

void ZefKindDeviceTagParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}
