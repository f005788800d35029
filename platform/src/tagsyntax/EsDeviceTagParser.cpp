#include <tagsyntax/EsDeviceTagParser.h>

#include <projmodel/DMProjectStructure.h>

EsDeviceTagParser::EsDeviceTagParser(std::uint32_t databaseId, std::uint16_t objectType)
    : EsObjectNameParser(databaseId, objectType)
{
    // A parser made for a project takes the project's formats: the name format of its object
    // type (object type 10074, functions of any kind, reads like normal devices, 10075) and the
    // levels of the project hierarchies.
    DMProjectStructure structure;
    if (!DMProjectStructure::loadForDatabase(databaseId, structure))
        return;
    const std::uint16_t formatId = objectType == 10074 ? 10075 : objectType;
    setNameFormat(structure.getStructureDescription(formatId));
    for (std::uint16_t hierarchy : {10002, 10004, 10005, 10006, 10007}) {
        const IdList levels = structure.getStructureDescription(hierarchy);
        if (!levels.empty())
            setHierarchyFormat(hierarchy, levels);
    }
}

EsDeviceTagParser::~EsDeviceTagParser() = default;

bool EsDeviceTagParser::splitBmkFromTerminal(const EString& name, EString& device, EString& terminal,
                                             bool /*splitFlag*/) const
{
    const std::size_t colon = name.find(L':');
    if (colon == EString::npos)
        return false;
    device = name.substr(0, colon);
    terminal = name.substr(colon + 1);
    return true;
}

bool EsDeviceTagParser::parseFullnameAndAdditionalNamePart(const EString& text, EPropertyList& result) const
{
    EString rest;
    EPropertyList parsed;
    if (!parseName(text, parsed, rest))
        return false;
    result = parsed;
    return true;
}

void EsDeviceTagParser::enableSpecialCableMode(const EString& cableCode) const
{
    m_bSpecialCableMode = true;
    m_specialCableCode = cableCode;
}

void EsDeviceTagParser::disableSpecialCableMode() const
{
    m_bSpecialCableMode = false;
    m_specialCableCode.clear();
}
