#pragma once
#include <tagsyntax/EsObjectNameParser.h>

// The host's name parser of interruption points (object type 10071). It parses with the
// grammar of EsBaseNameParser; its hooks are those of EsObjectNameParser.
class EsInterruptionPointNameParser : public EsObjectNameParser {
public:
    explicit EsInterruptionPointNameParser(std::uint32_t databaseId, std::uint16_t objectType = 10071);
    EsInterruptionPointNameParser(const EsInterruptionPointNameParser&) = default;
    EsInterruptionPointNameParser& operator=(const EsInterruptionPointNameParser&) = default;
    ~EsInterruptionPointNameParser() override;
};
