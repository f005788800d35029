#include <tagsyntax/EsDeviceTagParser.h>

EsDeviceTagParser::EsDeviceTagParser(std::uint32_t databaseId, std::uint16_t objectType)
    : EsObjectNameParser(databaseId, objectType)
{}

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
