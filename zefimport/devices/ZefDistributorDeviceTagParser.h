#pragma once
// ZefDistributorDeviceTagParser: the parser of the device tags of fluid distributors (object type 10084).

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefDistributorDeviceTagParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefDistributorDeviceTagParser();
    explicit ZefDistributorDeviceTagParser(const std::vector<std::uint16_t>& nameFormat);
    ZefDistributorDeviceTagParser(const ZefDistributorDeviceTagParser& other);
    ZefDistributorDeviceTagParser& operator=(const ZefDistributorDeviceTagParser& other);
    ~ZefDistributorDeviceTagParser() override;

    // Both tags of a designation: the full tag into the full list, the visible tag into the
    // visible list (without blanks) and the rest. False when either does not parse; a full
    // tag that the name format refuses leaves the full list as it was and sets
    // *pFullRefused, and the visible tag is read all the same.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList, EPropertyList& visibleList,
                        EString& rest, bool* pFullRefused = nullptr) const;
    // The project's plant and location, added to full tags that name none.
    void setProjectPlantAndLocation(const EString& plant, const EString& location);
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for fluid symbols of function-definition category 5900.
extern ZefDistributorDeviceTagParser s_distributorDeviceTagParser;
