/*
 * Turns the old designations into property lists by way of the host parser T, which is given its
 * hierarchy levels and name format at construction. A caller first sets the project's plant and
 * location, because a full tag parsed earlier gets neither. Full and visible tags then run through
 * separate parses: the full one is completed from the project's structures, while the visible one
 * only loses its blanks, so it keeps showing what the old drawing showed. Terminal names are first
 * cut into a device part, which is parsed, and a terminal part, which is handed back as text.
 */
#include "devices/ZefBaseDeviceTagParser.h"

#include "devices/ZefDeviceDesignation.h"
#include "frame/ZefPropertyId.h"

#include <tagsyntax/EsDeviceTagParser.h>
#include <tagsyntax/EsInterruptionPointNameParser.h>

#include <algorithm>

namespace {

// The database id that means none: the parsers are built while the library loads.
const std::uint32_t NO_DATABASE = 0xFFFFFFFFu;
const std::uint16_t PLANT = ZefPropertyId::PlantHierarchy;
const std::uint16_t LOCATION = ZefPropertyId::LocationHierarchy;

// Compares the keys alone, so a level counts as held whatever its value is. An empty list on
// either side gives false.
bool holdsLevelOf(const EPropertyList& list, const EPropertyList& levels)
{
    for (const auto& entry : list)
        for (const auto& level : levels)
            if (entry.first == level.first)
                return true;
    return false;
}

} // namespace

template <class T>
ZefBaseDeviceTagParser<T>::ZefBaseDeviceTagParser(const ZefNameParserFormatRow& format)
    : T(NO_DATABASE, format.objectType)
{
    for (std::size_t i = 0; i < g_zefParserHierarchyTableSize; ++i) {
        const ZefParserHierarchyRow& row = g_zefParserHierarchyTable[i];
        this->setHierarchyFormat(row.elementId, std::vector<std::uint16_t>(row.levels, row.levels + row.count));
    }
    // A row with a count of 0 must not reach setNameFormat, or the host's default format would be
    // replaced.
    if (format.count > 0)
        this->setNameFormat(zefNameFormatOf(format));
}

template <class T>
ZefBaseDeviceTagParser<T>::ZefBaseDeviceTagParser(const ZefNameParserFormatRow& format,
                                                  const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(format)
{
    // The delegated constructor has already set the hierarchy levels and perhaps the row's format;
    // the caller's format replaces that one because it is set last.
    this->setNameFormat(nameFormat);
}

template <class T> ZefBaseDeviceTagParser<T>::~ZefBaseDeviceTagParser() {}

template <class T>
void ZefBaseDeviceTagParser<T>::setProjectsPlantAndLocation(const EString& plant, const EString& location)
{
    // Cleared first, so that a second call for a project without a plant or location does not keep
    // the values of the project before.
    m_projectPlant.clear();
    m_projectLocation.clear();
    // The project holds the bare name, while the parser is given the prefixed form: plant "A1" is
    // parsed as "=A1", and a location below gets "+" in the same way.
    if (!plant.isEmpty() && this->isValidProjectHierarchy(PLANT))
        this->parseHierarchy(PLANT, EString(L"=") + plant, m_projectPlant);
    if (!location.isEmpty() && this->isValidProjectHierarchy(LOCATION))
        this->parseHierarchy(LOCATION, EString(L"+") + location, m_projectLocation);
}

template <class T> bool ZefBaseDeviceTagParser<T>::removeSpaces(EString& text)
{
    const std::size_t before = text.size();
    // Only the blank character goes; tabs and line feeds stay. "-X 1" becomes "-X1" and the size
    // comparison gives true.
    text.erase(std::remove(text.begin(), text.end(), L' '), text.end());
    return text.size() != before;
}

template <class T> bool ZefBaseDeviceTagParser<T>::removeSpacesFromProps(EPropertyList& list)
{
    bool changed = false;
    for (auto& entry : list) {
        EString value = entry.second.getAsString();
        if (removeSpaces(value))
            changed = true;
        // Written back even when nothing was dropped, so after the call every value in the list is
        // a text.
        entry.second = EPropertyValue(value);
    }
    return changed;
}

template <class T> void ZefBaseDeviceTagParser<T>::addProjectStructures(EPropertyList& fullList) const
{
    // A tag that yielded no elements stays empty; otherwise the project's structures alone would
    // look like a name.
    if (fullList.isEmpty())
        return;
    // All or nothing: one plant level in the tag keeps out the whole project plant, so levels of
    // two plants are not mixed. Location is decided separately, so a tag with its own plant can
    // still receive the project's location.
    if (!m_projectPlant.isEmpty() && !holdsLevelOf(fullList, m_projectPlant))
        fullList += m_projectPlant;
    if (!m_projectLocation.isEmpty() && !holdsLevelOf(fullList, m_projectLocation))
        fullList += m_projectLocation;
}

template <class T>
bool ZefBaseDeviceTagParser<T>::parseBothTags(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                              EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    // Parsed into a list of its own, so a refused tag leaves nothing in the caller's list, and the
    // level check in addProjectStructures sees this tag's elements and not those the caller
    // already had.
    EPropertyList full;
    const bool fullParsed = this->parseName(designation.getRealBmk(), full);
    if (fullParsed) {
        addProjectStructures(full);
        fullList += full;
    }
    if (pFullRefused)
        *pFullRefused = !fullParsed;
    const bool visibleParsed = this->parseName(designation.getVisibleBmk(), visibleList, rest);
    // Runs also after a failed parse, so whatever elements were found are free of blanks. The full
    // list keeps its blanks.
    removeSpacesFromProps(visibleList);
    return fullParsed && visibleParsed;
}

template <class T>
void ZefBaseDeviceTagParser<T>::splitTerminalName(const EString& name, bool deviceFirst, EString& device,
                                                  EString& terminal, bool split, bool* pSplit) const
{
    const bool wasSplit = this->splitBmkFromTerminal(name, device, terminal, split);
    // Both outputs are overwritten when there was no split. "X1" gives device "X1" and an empty
    // terminal with deviceFirst, and the reverse without it.
    if (!wasSplit) {
        device = deviceFirst ? name : EString();
        terminal = deviceFirst ? EString() : name;
    }
    if (pSplit)
        *pSplit = wasSplit;
}

template <class T>
bool ZefBaseDeviceTagParser<T>::parseFullTerminalNameLikeVEMORA5(const EString& name, bool deviceFirst,
                                                                 EPropertyList& list, EString& terminal,
                                                                 bool split) const
{
    EString device;
    splitTerminalName(name, deviceFirst, device, terminal, split, nullptr);
    EPropertyList parsed;
    // On a refusal the list is untouched, but the terminal part has already been handed back and
    // stays usable.
    if (!this->parseName(device, parsed))
        return false;
    addProjectStructures(parsed);
    list += parsed;
    return true;
}

template <class T>
bool ZefBaseDeviceTagParser<T>::parseVisibleTerminalNameLikeVEMORA5(const EString& name, bool deviceFirst,
                                                                    bool& onlyTerminal, EPropertyList& list,
                                                                    EString& terminal, EString& rest, bool split) const
{
    onlyTerminal = false;
    EString device;
    bool wasSplit = false;
    splitTerminalName(name, deviceFirst, device, terminal, split, &wasSplit);
    // An empty device alone is not enough: "3" without deviceFirst also leaves the device empty,
    // though it was not split. Only a name such as ":3" sets the flag.
    if (wasSplit && device.isEmpty())
        onlyTerminal = true;
    return this->parseName(device, list, rest);
}

template <class T>
bool ZefBaseDeviceTagParser<T>::parseTerminalTags(const ZefDeviceDesignation& designation, bool deviceFirst,
                                                  EPropertyList& fullList, EString& fullTerminal, bool& onlyTerminal,
                                                  EPropertyList& visibleList, EString& visibleTerminal,
                                                  EString& visibleRest, bool* pFullRefused) const
{
    const bool fullParsed =
        parseFullTerminalNameLikeVEMORA5(designation.getRealBmk(), deviceFirst, fullList, fullTerminal);
    if (pFullRefused)
        *pFullRefused = !fullParsed;
    // A visible tag that repeats the terminal part of the full tag ("2:3" of "-X1:2:3") is
    // the terminal alone.
    const EString& full = designation.getRealBmk();
    const EString& visible = designation.getVisibleBmk();
    if (visible.find(L':') != EString::npos) {
        // For "-X1:2:3" and "2:3" the match is at index 4 with ":" at index 3, so the text is the
        // terminal. For "-X1:3" and "X1:3" the character before the match is "-", so the visible
        // tag is split and parsed as usual.
        const std::size_t at = full.rfind(visible);
        if (at != EString::npos && at > 0 && full[at - 1] == L':') {
            onlyTerminal = false;
            visibleList.clear();
            visibleRest.clear();
            visibleTerminal = visible;
            // No visible name is parsed on this path, so the result rests on the full tag alone.
            return fullParsed;
        }
    }
    const bool parsed = parseVisibleTerminalNameLikeVEMORA5(visible, deviceFirst, onlyTerminal, visibleList,
                                                            visibleTerminal, visibleRest);
    removeSpacesFromProps(visibleList);
    return fullParsed && parsed;
}

// The device-tag parsers use every operation; the interruption-point parser has no terminal
// names.
template class ZefBaseDeviceTagParser<EsDeviceTagParser>;

// Instantiated member by member, because instantiating the whole class would also compile the
// terminal methods. The template bodies are visible only here, so another member used with this
// host class needs its own line, or linking fails.
template ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::ZefBaseDeviceTagParser(const ZefNameParserFormatRow&);
template ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::ZefBaseDeviceTagParser(
    const ZefNameParserFormatRow&, const std::vector<std::uint16_t>&);
template ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::~ZefBaseDeviceTagParser();
template void ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::setProjectsPlantAndLocation(const EString&,
                                                                                                 const EString&);
template bool ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::removeSpaces(EString&);
template bool ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::removeSpacesFromProps(EPropertyList&);
template bool ZefBaseDeviceTagParser<EsInterruptionPointNameParser>::parseBothTags(const ZefDeviceDesignation&,
                                                                                   EPropertyList&, EPropertyList&,
                                                                                   EString&, bool*) const;
