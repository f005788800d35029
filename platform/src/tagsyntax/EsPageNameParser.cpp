/*
 * Reads page names with the structure stored for the database: the constructor loads separators,
 * name format and hierarchy levels, and the base parser calls the hook for the page part. When
 * nothing can be loaded, the constructor stops before setting any of them.
 */
#include <tagsyntax/EsPageNameParser.h>

EsPageNameParser::EsPageNameParser(std::uint32_t databaseId, std::uint16_t nameId)
    : EsObjectNameParser(databaseId, nameId)
{
    DMProjectStructure stored;
    if (!DMProjectStructure::loadForDatabase(databaseId, stored))
        return;
    m_structureInfo.getLocalProjectStructure() = stored;
    setNameFormat(stored.getStructureDescription(nameId));
    for (std::uint16_t hierarchy : {10002, 10004, 10005, 10006, 10007}) {
        const IdList levels = stored.getStructureDescription(hierarchy);
        if (!levels.empty())
            m_hierarchyFormats[hierarchy] = levels;
    }
}

EsPageNameParser::~EsPageNameParser() = default;

bool EsPageNameParser::parseComplexNamePart(const EString& part, EPropertyList& result, EString& /*rest*/) const
{
    EString page;
    extractRealData(part, page);
    // A blank part or a lone "-" is accepted but sets no page property, so a name of hierarchy
    // parts alone still parses.
    if (!page.empty())
        result.setStringProperty(EPropDescr(11012, 0), page);
    return true;
}

void setHierarchySeparators(EsBaseNameParser& parser, const DMProjectStructure& structure)
{
    for (const auto& separator : structure.getSeparators())
        parser.setSeparator(separator.first, separator.second);
}
