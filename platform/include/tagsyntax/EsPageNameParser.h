#pragma once
#include <tagsyntax/EsObjectNameParser.h>

// The host's page-name parser. Constructed for a project database it takes the page name
// format (10070) and the hierarchy levels stored with that database's project structure; for
// database id 0xFFFFFFFF it starts without formats. The part after the hierarchy parts is the
// page (11012).
class EsPageNameParser : public EsObjectNameParser {
public:
    EsPageNameParser(std::uint32_t databaseId, std::uint16_t nameId);
    ~EsPageNameParser() override;

    bool parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const override;
};

// Copies the separators of a project structure into a parser.
void setHierarchySeparators(EsBaseNameParser& parser, const DMProjectStructure& structure);
