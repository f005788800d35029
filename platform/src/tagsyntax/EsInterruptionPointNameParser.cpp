/*
 * Hands its database and object type unchanged to the object name parser it extends.
 */
#include <tagsyntax/EsInterruptionPointNameParser.h>

EsInterruptionPointNameParser::EsInterruptionPointNameParser(std::uint32_t databaseId, std::uint16_t objectType)
    : EsObjectNameParser(databaseId, objectType)
{}

EsInterruptionPointNameParser::~EsInterruptionPointNameParser() = default;
