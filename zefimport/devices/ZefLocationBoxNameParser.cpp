/*
 * Parses the names of location boxes by passing both tags of a designation to the base class
 * parser, which the constructors set up with the location box format.
 */
#include "devices/ZefLocationBoxNameParser.h"

ZefLocationBoxNameParser::ZefLocationBoxNameParser()
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::LocationBox))
{}

// nameFormat is an addition to the format of the kind, which the base receives in both
// constructors.
ZefLocationBoxNameParser::ZefLocationBoxNameParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::LocationBox), nameFormat)
{}

ZefLocationBoxNameParser::ZefLocationBoxNameParser(const ZefLocationBoxNameParser& other) = default;
ZefLocationBoxNameParser& ZefLocationBoxNameParser::operator=(const ZefLocationBoxNameParser& other) = default;
ZefLocationBoxNameParser::~ZefLocationBoxNameParser() = default;

bool ZefLocationBoxNameParser::parseLocationBoxName(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                                    EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    // The lists, the rest and the return value come straight from the base; nothing is checked or
    // changed here.
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}
