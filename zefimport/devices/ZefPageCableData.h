#pragma once
// ZefPageCableData: what a cable page keeps of the cable drawn on it: cable type, wire count,
// cable text, cross-section value and unit, second value and the articles. The project hands
// them by cable name to every cable function of that name when it is finished.

#include "symbols/V5Artikel.h"

#include <corekit/EString.h>

#include <map>

class ZefPageCableData {
public:
    ZefPageCableData() = default;
    ZefPageCableData(const ZefPageCableData&) = default;
    ZefPageCableData& operator=(const ZefPageCableData&) = default;
    ~ZefPageCableData() = default;

    EString m_sCableType;         // 20040
    EString m_sWireCount;         // 20042
    EString m_sCableText;         // 20044, the cable text in one language
    EString m_sCrossSectionValue; // 20043
    int m_iCrossSectionUnit = 0;  // 20068
    EString m_sSecondValue;       // 20041
    std::map<int, V5Artikel> m_articles;
};
