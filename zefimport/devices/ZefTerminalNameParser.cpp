/*
 * Splits a terminal's designation into property lists for the full and visible tag, and the
 * terminal part of the full tag into two pieces at the last slash. The full and visible tags are
 * parsed independently, so a failure of one does not stop the other, and optional pointers tell
 * the caller which one failed.
 */
#include "devices/ZefTerminalNameParser.h"

#include "devices/ZefDeviceDesignation.h"

ZefTerminalNameParser::ZefTerminalNameParser()
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Terminal))
{}

ZefTerminalNameParser::ZefTerminalNameParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Terminal), nameFormat)
{}

ZefTerminalNameParser::ZefTerminalNameParser(const ZefTerminalNameParser& other) = default;
ZefTerminalNameParser& ZefTerminalNameParser::operator=(const ZefTerminalNameParser& other) = default;
ZefTerminalNameParser::~ZefTerminalNameParser() = default;

// Used where the tag names just the strip: no terminal part is separated, so splitSortId plays no
// role.
bool ZefTerminalNameParser::parseStripDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                                EPropertyList& visibleList, EString& visibleRest,
                                                bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, visibleRest, pFullRefused);
}

bool ZefTerminalNameParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                           EString& firstFullTerminal, EString& secondFullTerminal, bool& onlyTerminal,
                                           EPropertyList& visibleList, EString& visibleRest, bool* pFullRefused,
                                           bool* pVisibleFits) const
{
    EString fullTerminal;
    const bool fullParsed = parseFullTerminalNameLikeVEMORA5(designation.getRealBmk(), false, fullList, fullTerminal);
    // When the full tag is refused, both terminal outputs keep what the caller passed in, so they
    // should start out empty.
    if (fullParsed)
        splitSortId(fullTerminal, firstFullTerminal, secondFullTerminal);
    if (pFullRefused)
        *pFullRefused = !fullParsed;
    EString visibleTerminal;
    const bool parsed = parseVisibleTerminalNameLikeVEMORA5(designation.getVisibleBmk(), false, onlyTerminal,
                                                            visibleList, visibleTerminal, visibleRest);
    removeSpacesFromProps(visibleList);
    // The terminal part of the visible tag is not written: the terminal of the full tag stands for it.
    if (pVisibleFits)
        *pVisibleFits = parsed && (visibleTerminal.isEmpty() || visibleTerminal == fullTerminal);
    return fullParsed && parsed;
}

void ZefTerminalNameParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}

const EString& ZefTerminalNameParser::getSortIdSeparator()
{
    // Built on the first call, so it is ready even for a parser used during static initialization.
    static const EString separator(L"/");
    return separator;
}

// Searches from the end: 1/2/3 gives 1/2 and 3. Without a slash the whole text becomes the second
// part and first is left untouched.
void ZefTerminalNameParser::splitSortId(const EString& terminal, EString& first, EString& second)
{
    const std::size_t at = terminal.rfind(getSortIdSeparator());
    if (at == EString::npos) {
        second = terminal;
        return;
    }
    first = terminal.substr(0, at);
    second = terminal.substr(at + getSortIdSeparator().size());
}
