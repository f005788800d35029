#pragma once
// ZefLocationBoxNameParser: the parser of the names of location boxes (object type 10082); it takes no
// project plant or location.

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefLocationBoxNameParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefLocationBoxNameParser();
    explicit ZefLocationBoxNameParser(const std::vector<std::uint16_t>& nameFormat);
    ZefLocationBoxNameParser(const ZefLocationBoxNameParser& other);
    ZefLocationBoxNameParser& operator=(const ZefLocationBoxNameParser& other);
    ~ZefLocationBoxNameParser() override;

    // Both tags of a designation: the full tag into the full list, the visible tag into the
    // visible list (without blanks) and the rest. False when either does not parse; a full
    // tag that the name format refuses leaves the full list as it was and sets
    // *pFullRefused, and the visible tag is read all the same.
    bool parseLocationBoxName(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                              EPropertyList& visibleList, EString& rest, bool* pFullRefused = nullptr) const;
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for location boxes.
extern ZefLocationBoxNameParser s_locationBoxNameParser;
