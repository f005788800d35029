/*
 * Parses the names of interruption points by handing both tags of a designation to the base class
 * parser, set up with the format of this kind of name.
 */
#include "devices/ZefIPNameParser.h"

ZefIPNameParser::ZefIPNameParser() : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::InterruptionPoint))
{}

// The format of the kind is still passed first; nameFormat goes along with it and does not replace
// it.
ZefIPNameParser::ZefIPNameParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::InterruptionPoint), nameFormat)
{}

ZefIPNameParser::ZefIPNameParser(const ZefIPNameParser& other) = default;
ZefIPNameParser& ZefIPNameParser::operator=(const ZefIPNameParser& other) = default;
ZefIPNameParser::~ZefIPNameParser() = default;

// The base's result is returned unchanged, and pFullRefused is passed on even when it is null, its
// default.
bool ZefIPNameParser::parseIPName(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                  EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

void ZefIPNameParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}
