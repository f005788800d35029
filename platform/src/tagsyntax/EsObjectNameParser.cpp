/*
 * Reads a full object name in three stretches: hierarchy parts with their prefixes, the name part
 * after them, and whatever follows the first colon. Both parseName forms run through
 * parseNameImpl, which fills hierarchy levels itself and leaves the name part to the virtual
 * parseComplexNamePart. The name format decides which hierarchies and name parts are accepted, and
 * the hierarchy formats decide how many levels each has, so both must be set before parsing.
 */
#include <tagsyntax/EsObjectNameParser.h>

#include <algorithm>

EsObjectNameParser::EsObjectNameParser(std::uint32_t databaseId, std::uint16_t nameId)
    : EsBaseNameParser(databaseId, nameId)
{}

EsObjectNameParser::~EsObjectNameParser() = default;

bool EsObjectNameParser::isNamePart(std::uint16_t elementId) { return elementId >= 20012 && elementId <= 20019; }

// A hierarchy counts only when the name format lists it and levels are set for it; a parser that
// ignores hierarchies accepts none.
bool EsObjectNameParser::isValidProjectHierarchy(std::uint16_t elementId) const
{
    if (ignoreProjectHierarchies() || !DMProjectStructureInfo::isProjectHierarchy(elementId))
        return false;
    return std::find(m_nameFormat.begin(), m_nameFormat.end(), elementId) != m_nameFormat.end() &&
           !getHierarchyFormat(elementId).empty();
}

bool EsObjectNameParser::parseName(const EString& text, EPropertyList& result) const
{
    EString rest;
    return parseNameImpl(text, result, rest, false);
}

bool EsObjectNameParser::parseName(const EString& text, EPropertyList& result, EString& rest) const
{
    return parseNameImpl(text, result, rest, true);
}

// With rest allowed, "=A+B-K1:2" gives A and B to their hierarchies, "-K1" to the hook and ":2" to
// rest. Without it, a colon makes the name fail. Result and rest are changed only on success.
bool EsObjectNameParser::parseNameImpl(const EString& text, EPropertyList& result, EString& rest, bool allowRest) const
{
    EString main = text;
    EString colonRest;
    const std::size_t colon = text.find(L':');
    if (colon != EString::npos) {
        main = text.substr(0, colon);
        colonRest = text.substr(colon);
        if (!allowRest)
            return false;
    }
    EPropertyList parsed;
    // Counted per hierarchy for the whole name, so in "=A+B=C" the C goes to the second level of
    // "=", not the first.
    std::map<std::uint16_t, std::size_t> levelsUsed;
    std::size_t pos = 0;
    while (pos < main.size() && !ignoreProjectHierarchies()) {
        const std::uint16_t hierarchy = getHierarchyOfPrefix(main[pos]);
        if (hierarchy == 0)
            break;
        if (std::find(m_nameFormat.begin(), m_nameFormat.end(), hierarchy) == m_nameFormat.end())
            return false;
        const IdList levels = getHierarchyFormat(hierarchy);
        std::size_t& used = levelsUsed[hierarchy];
        // Also catches a hierarchy without any levels, where the size is 0.
        if (used >= levels.size())
            return false;
        std::size_t end = pos + 1;
        while (end < main.size() && getHierarchyOfPrefix(main[end]) == 0 && main[end] != L'-' && main[end] != L'/')
            ++end;
        const EString value = main.substr(pos + 1, end - pos - 1);
        if (value.empty())
            return false;
        parsed.setStringProperty(EPropDescr(levels[used++], 0), value);
        pos = end;
        // A slash ends the hierarchy parts and is dropped: "=A/5" leaves "5" for the hook, and a
        // prefix after the slash is no longer read as a hierarchy.
        if (pos < main.size() && main[pos] == L'/') {
            ++pos;
            break;
        }
    }
    EString hookRest;
    const EString complex = main.substr(pos);
    // The hook sees the part after the hierarchy parts also when it is empty, so that a parser
    // that decides something per name part decides it for every name.
    if (!parseComplexNamePart(complex, parsed, hookRest))
        return false;
    result += parsed;
    if (allowRest)
        rest = hookRest + colonRest;
    return true;
}

void EsObjectNameParser::setHierarchyFormat(std::uint16_t elementId, const IdList& levels)
{
    m_hierarchyFormats[elementId] = levels;
}

bool EsObjectNameParser::doSpecialSeparatorTest(const EString& /*text*/) const { return false; }

std::uint16_t EsObjectNameParser::getComplexNamePartIdToPreferForPartsWithoutSeparators() const { return 0; }

bool EsObjectNameParser::areAbsoluteProjectStructuresAllowed() const { return true; }

bool EsObjectNameParser::parseComplexNamePart(const EString& part, EPropertyList& result, EString& /*rest*/) const
{
    // Values are given out by position, so the order of the name parts in the name format decides
    // which id each one gets.
    IdList ids;
    for (std::uint16_t id : m_nameFormat)
        if (isNamePart(id))
            ids.push_back(id);
    EPropertyList parsed;
    std::size_t next = 0;
    std::size_t pos = 0;
    for (int token = 0;; ++token) {
        std::size_t end = part.find(L'-', pos);
        if (end == EString::npos)
            end = part.size();
        const EString value = part.substr(pos, end - pos);
        // Only the first token may be empty, which allows a leading "-" and an empty part. "-K1-2"
        // fills two ids; "K1-" and "K1--2" fail, as does a value with no id left.
        if (!(token == 0 && value.empty())) {
            if (value.empty() || next >= ids.size())
                return false;
            parsed.setStringProperty(EPropDescr(ids[next++], 0), value);
        }
        if (end >= part.size())
            break;
        pos = end + 1;
    }
    result += parsed;
    return true;
}

bool EsObjectNameParser::ignoreProjectHierarchies() const { return false; }
