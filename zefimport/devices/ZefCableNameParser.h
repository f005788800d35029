#pragma once
// ZefCableNameParser: the parser of cable names (object type 10081). It parses like the other
// device-tag parsers and decides, for every cable name part it meets, whether the host's
// special cable mode is on: by the cable name format of the project, a name that names
// destinations of the cable ("W12=A1") switches it on.

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefCableNameParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefCableNameParser();
    explicit ZefCableNameParser(const std::vector<std::uint16_t>& nameFormat);
    ZefCableNameParser(const ZefCableNameParser& other);
    ZefCableNameParser& operator=(const ZefCableNameParser& other);
    ~ZefCableNameParser() override;

    // Both tags of a cable's designation (see ZefDeviceTagParser). After it the special cable
    // mode tells whether the last name part parsed names destinations.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList, EPropertyList& visibleList,
                        EString& rest, bool* pFullRefused = nullptr) const;
    void setProjectPlantAndLocation(const EString& plant, const EString& location);

    bool parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const override;

protected:
    // Whether a cable name names destinations; kind 1 or 2 by the cable name format.
    bool hasDestinations(const EString& name, int kind) const;
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for cables.
extern ZefCableNameParser s_cableNameParser;
