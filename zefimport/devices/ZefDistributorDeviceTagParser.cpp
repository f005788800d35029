/*
 * Binds the base template to the format of the distributor kind and passes the parse calls on
 * unchanged, with results returned through the reference arguments.
 */
#include "devices/ZefDistributorDeviceTagParser.h"

ZefDistributorDeviceTagParser::ZefDistributorDeviceTagParser()
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Distributor))
{}

ZefDistributorDeviceTagParser::ZefDistributorDeviceTagParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Distributor), nameFormat)
{}

ZefDistributorDeviceTagParser::ZefDistributorDeviceTagParser(const ZefDistributorDeviceTagParser& other) = default;
ZefDistributorDeviceTagParser&
ZefDistributorDeviceTagParser::operator=(const ZefDistributorDeviceTagParser& other) = default;
ZefDistributorDeviceTagParser::~ZefDistributorDeviceTagParser() = default;

// Unlike the device parsers, this class offers no form for "device:terminal" tags. Both lists have
// the same type, so their order in the call below must match the base's, because the compiler
// would not notice a swap.
bool ZefDistributorDeviceTagParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                                   EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

void ZefDistributorDeviceTagParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}
