#pragma once
// ZefIPNameParser: the parser of the names of interruption points (potential arrows) and of
// macro placeholders (object type 10071).

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsInterruptionPointNameParser.h>

class ZefIPNameParser : public ZefBaseDeviceTagParser<EsInterruptionPointNameParser> {
public:
    ZefIPNameParser();
    explicit ZefIPNameParser(const std::vector<std::uint16_t>& nameFormat);
    ZefIPNameParser(const ZefIPNameParser& other);
    ZefIPNameParser& operator=(const ZefIPNameParser& other);
    ~ZefIPNameParser() override;

    // Both names of a designation (see ZefDeviceTagParser::parseDeviceTag).
    bool parseIPName(const ZefDeviceDesignation& designation, EPropertyList& fullList, EPropertyList& visibleList,
                     EString& rest, bool* pFullRefused = nullptr) const;
    void setProjectPlantAndLocation(const EString& plant, const EString& location);
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for potential arrows and macro placeholders.
extern ZefIPNameParser s_ipNameParser;
