/*
 * Maps the prefix characters of the project hierarchies to their ids and back, and splits a run of
 * prefixed values into the levels of one hierarchy. One table serves both directions, with 0 as
 * the answer when nothing matches. The levels come from the hierarchy formats the parser holds, so
 * a hierarchy without a format is refused. extractRealData needs no format: it only strips
 * surrounding blanks and a leading mark.
 */
#include <tagsyntax/EsBaseNameParser.h>

namespace {
struct PrefixRow {
    std::uint16_t elementId;
    wchar_t prefix;
};
const PrefixRow s_prefixes[] = {
    {10002, L'='}, {10004, L'+'}, {10005, L'#'}, {10006, L'&'}, {10007, L'!'},
};
} // namespace

EsBaseNameParser::EsBaseNameParser(std::uint32_t databaseId, std::uint16_t nameId)
    : m_databaseId(databaseId), m_nameId(nameId)
{}

EsBaseNameParser::~EsBaseNameParser() = default;

wchar_t EsBaseNameParser::getPrefix(std::uint16_t elementId)
{
    for (const PrefixRow& row : s_prefixes)
        if (row.elementId == elementId)
            return row.prefix;
    return 0;
}

std::uint16_t EsBaseNameParser::getHierarchyOfPrefix(wchar_t prefix)
{
    for (const PrefixRow& row : s_prefixes)
        if (row.prefix == prefix)
            return row.elementId;
    return 0;
}

EString EsBaseNameParser::getSeparator(std::uint16_t elementId) const
{
    return m_structureInfo.getProjectStructure().getSeparator(elementId);
}

void EsBaseNameParser::setSeparator(std::uint16_t elementId, const EString& separator)
{
    m_structureInfo.getLocalProjectStructure().setSeparator(elementId, separator);
}

EsBaseNameParser::IdList EsBaseNameParser::getHierarchyFormat(std::uint16_t elementId) const
{
    auto it = m_hierarchyFormats.find(elementId);
    return it == m_hierarchyFormats.end() ? IdList() : it->second;
}

bool EsBaseNameParser::parseHierarchy(std::uint16_t elementId, const EString& text, EPropertyList& result) const
{
    const wchar_t prefix = getPrefix(elementId);
    const IdList levels = getHierarchyFormat(elementId);
    if (prefix == 0 || levels.empty() || text.isEmpty() || text[0] != prefix)
        return false;
    EPropertyList parsed;
    std::size_t level = 0;
    std::size_t pos = 0;
    // Each pass takes the text between one prefix and the next. With two levels, "=A=B" puts A in
    // the first and B in the second; "=A=" and "==A" fail on an empty value, "=A=B=C" for want of
    // a third level.
    while (pos < text.size()) {
        std::size_t end = text.find(prefix, pos + 1);
        if (end == EString::npos)
            end = text.size();
        const EString value = text.substr(pos + 1, end - pos - 1);
        if (value.empty() || level >= levels.size())
            return false;
        parsed.setStringProperty(EPropDescr(levels[level++], 0), value);
        pos = end;
    }
    // Merged only after the whole text was read, so a failed parse leaves the caller's list
    // untouched.
    result += parsed;
    return true;
}

void EsBaseNameParser::extractRealData(const EString& text, EString& out)
{
    EString value = text;
    value.trim();
    // Drops one mark at most: " = A1 " becomes "A1", but "==A1" becomes "=A1".
    if (!value.empty() && (getHierarchyOfPrefix(value[0]) != 0 || value[0] == L'-'))
        value.erase(0, 1);
    value.trim();
    out = value;
}

void EsBaseNameParser::extractRealData(const EString& text, std::uint16_t /*elementId*/, EString& out,
                                       EString& /*rest*/)
{
    extractRealData(text, out);
}
