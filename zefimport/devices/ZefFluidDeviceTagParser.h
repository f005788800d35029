#pragma once
// ZefFluidDeviceTagParser: the parser of the device tags of fluid symbols, fluid boxes and fluid device end
// terminals (object type 10083).

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefFluidDeviceTagParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefFluidDeviceTagParser();
    explicit ZefFluidDeviceTagParser(const std::vector<std::uint16_t>& nameFormat);
    ZefFluidDeviceTagParser(const ZefFluidDeviceTagParser& other);
    ZefFluidDeviceTagParser& operator=(const ZefFluidDeviceTagParser& other);
    ~ZefFluidDeviceTagParser() override;

    // Both tags of a designation: the full tag into the full list, the visible tag into the
    // visible list (without blanks) and the rest. False when either does not parse; a full
    // tag that the name format refuses leaves the full list as it was and sets
    // *pFullRefused, and the visible tag is read all the same.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList, EPropertyList& visibleList,
                        EString& rest, bool* pFullRefused = nullptr) const;
    // A terminal's tags "device:terminal": the device parts into the lists, the terminal
    // parts into the two texts; onlyTerminal when the visible tag names the terminal alone.
    // A refused device part of the full tag sets *pFullRefused, as above.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, bool deviceFirst, EPropertyList& fullList,
                        EString& fullTerminal, bool& onlyTerminal, EPropertyList& visibleList, EString& visibleTerminal,
                        EString& visibleRest, bool* pFullRefused = nullptr) const;
    // The project's plant and location, added to full tags that name none.
    void setProjectPlantAndLocation(const EString& plant, const EString& location);
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for fluid symbol instances, fluid boxes and fluid device end terminals.
extern ZefFluidDeviceTagParser s_fluidDeviceTagParser;
