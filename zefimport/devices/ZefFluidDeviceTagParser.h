#pragma once
// ZefFluidDeviceTagParser: the parser of the device tags of fluid symbols, fluid boxes and fluid device end
// terminals (object type 10083).

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefFluidDeviceTagParser : public ZefBaseDeviceTagParser<EsDeviceTagParser>
{
public:
    ZefFluidDeviceTagParser();
    explicit ZefFluidDeviceTagParser(const std::vector<std::uint16_t>& nameFormat);
    ZefFluidDeviceTagParser(const ZefFluidDeviceTagParser& other);
    ZefFluidDeviceTagParser& operator=(const ZefFluidDeviceTagParser& other);
    ~ZefFluidDeviceTagParser() override;

    // Both tags of a designation: the full tag into the full list, the visible tag into the
    // visible list (without blanks) and the rest. False when the full tag does not parse.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                        EPropertyList& visibleList, EString& rest) const;
    // A terminal's tags "device:terminal": the device parts into the lists, the terminal
    // parts into the two texts; onlyTerminal when the visible tag names the terminal alone.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, bool deviceFirst, EPropertyList& fullList,
                        EString& fullTerminal, bool& onlyTerminal, EPropertyList& visibleList,
                        EString& visibleTerminal, EString& visibleRest) const;
    // The project's plant and location, added to full tags that name none.
    void setProjectPlantAndLocation(const EString& plant, const EString& location);
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for fluid symbol instances, fluid boxes and fluid device end terminals.
extern ZefFluidDeviceTagParser s_fluidDeviceTagParser;
