#pragma once
// ZefDeviceTagParser: the parser of the device tags of symbol instances, boxes, device end terminals, drawing
// strings and the project's main functions (object type 10075). It and ZefFluidDeviceTagParser are
// ZefKindDeviceTagParser, which does all the work; each only names its kind.

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefKindDeviceTagParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefKindDeviceTagParser(const ZefKindDeviceTagParser& other);
    ZefKindDeviceTagParser& operator=(const ZefKindDeviceTagParser& other);
    ~ZefKindDeviceTagParser() override;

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

protected:
    // The object type and name format of the kind; the second form sets a name format of the
    // caller's instead.
    explicit ZefKindDeviceTagParser(ZefNameParserKind kind);
    ZefKindDeviceTagParser(ZefNameParserKind kind, const std::vector<std::uint16_t>& nameFormat);
};

class ZefDeviceTagParser : public ZefKindDeviceTagParser {
public:
    ZefDeviceTagParser() : ZefKindDeviceTagParser(ZefNameParserKind::Device) {}
    explicit ZefDeviceTagParser(const std::vector<std::uint16_t>& nameFormat)
        : ZefKindDeviceTagParser(ZefNameParserKind::Device, nameFormat)
    {}
};

// The process-wide instances, built while the library loads; each project import sets the
// formats anew.
// Used for symbol instances, drawing strings and the project's main functions.
extern ZefDeviceTagParser s_deviceTagParser;
// Used for boxes and device end terminals.
extern ZefDeviceTagParser s_boxDeviceTagParser;
