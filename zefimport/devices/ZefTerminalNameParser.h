#pragma once
// ZefTerminalNameParser: the parser of terminal names and of the designations of terminal
// and plug strips (object type 10079). A terminal name of the old generation is
// "device:terminal"; its terminal part may carry a sort id after its last "/" ("12/3/4":
// terminal 12/3, sort id 4).

#include "devices/ZefBaseDeviceTagParser.h"

#include <tagsyntax/EsDeviceTagParser.h>

class ZefTerminalNameParser : public ZefBaseDeviceTagParser<EsDeviceTagParser> {
public:
    ZefTerminalNameParser();
    explicit ZefTerminalNameParser(const std::vector<std::uint16_t>& nameFormat);
    ZefTerminalNameParser(const ZefTerminalNameParser& other);
    ZefTerminalNameParser& operator=(const ZefTerminalNameParser& other);
    ~ZefTerminalNameParser() override;

    // Both tags of a strip's designation (see ZefDeviceTagParser::parseDeviceTag).
    bool parseStripDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                             EPropertyList& visibleList, EString& visibleRest, bool* pFullRefused = nullptr) const;
    // A terminal's tags: the device part of the full tag into the full list, its terminal
    // part split at the last "/" into the first text (before it; unchanged without a "/") and
    // the second text (after it, or the whole terminal part); the device part of the visible
    // tag into the visible list (without blanks) and the rest. False when either does not
    // parse; a device part of the full tag that the name format refuses leaves the full
    // outputs as they were and sets *pFullRefused, and the visible tag is read all the same.
    // *pVisibleFits tells whether the names hold the whole visible tag: it parses, and its
    // terminal part (which is not written: the terminal part of the full tag stands for it) is
    // none or that of the full tag.
    bool parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList, EString& firstFullTerminal,
                        EString& secondFullTerminal, bool& onlyTerminal, EPropertyList& visibleList,
                        EString& visibleRest, bool* pFullRefused = nullptr, bool* pVisibleFits = nullptr) const;
    void setProjectPlantAndLocation(const EString& plant, const EString& location);

private:
    static const EString& getSortIdSeparator();
    static void splitSortId(const EString& terminal, EString& first, EString& second);
};

// The process-wide instance, built while the library loads; each project import sets the
// formats anew.
// Used for terminals, strip designations and report pages.
extern ZefTerminalNameParser s_terminalNameParser;
