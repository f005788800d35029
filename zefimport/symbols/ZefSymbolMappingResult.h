#pragma once

#include <projmodel/DMSymbolData.h>

// What the symbol mapping answers for one placed old symbol: the host symbol data and an
// offset that the caller adds to the placement position (always 0.0 here), and whether the
// caller asked to skip the exchange of symbols.
class ZefSymbolMappingResult {
public:
    ZefSymbolMappingResult() = default;

    DMSymbolData m_symbolData;
    double m_dOffsetX = 0.0;
    double m_dOffsetY = 0.0;
    bool m_bSkipStandardMapping = false;
};
