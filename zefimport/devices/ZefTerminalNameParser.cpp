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

bool ZefTerminalNameParser::parseStripDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                                EPropertyList& visibleList, EString& visibleRest,
                                                bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, visibleRest, pFullRefused);
}

bool ZefTerminalNameParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                           EString& firstFullTerminal, EString& secondFullTerminal, bool& onlyTerminal,
                                           EPropertyList& visibleList, EString& visibleRest, bool* pFullRefused) const
{
    const bool fullParsed =
        parseFullTerminalNameWithSortId(designation.getRealBmk(), fullList, firstFullTerminal, secondFullTerminal);
    if (pFullRefused)
        *pFullRefused = !fullParsed;
    EString first, second;
    const bool parsed = parseVisibleTerminalNameWithSortId(designation.getVisibleBmk(), onlyTerminal, visibleList,
                                                           first, second, visibleRest);
    removeSpacesFromProps(visibleList);
    return fullParsed && parsed;
}

void ZefTerminalNameParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}

const EString& ZefTerminalNameParser::getSortIdSeparator()
{
    static const EString separator(L"/");
    return separator;
}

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

bool ZefTerminalNameParser::parseFullTerminalNameWithSortId(const EString& name, EPropertyList& list, EString& first,
                                                            EString& second) const
{
    EString terminal;
    if (!parseFullTerminalNameLikeVEMORA5(name, false, list, terminal))
        return false;
    splitSortId(terminal, first, second);
    return true;
}

bool ZefTerminalNameParser::parseVisibleTerminalNameWithSortId(const EString& name, bool& onlyTerminal,
                                                               EPropertyList& list, EString& first, EString& second,
                                                               EString& rest) const
{
    EString terminal;
    const bool parsed = parseVisibleTerminalNameLikeVEMORA5(name, false, onlyTerminal, list, terminal, rest);
    splitSortId(terminal, first, second);
    return parsed;
}
