#pragma once

#include "document/ZefTextAttributes.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefRecordsRead.h"
#include "symbols/V5Artikel.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EObject.h>
#include <corekit/EPoint.h>

#include <map>

// One connection definition line that a cable component drew: where it runs, the texts and
// properties it carries and its articles. The document hands them to the connection
// definition points on the line when it is finished.
class ZefConnDefLineData : public EObject {
public:
    ZefConnDefLineData() = default;
    ZefConnDefLineData(const ZefConnDefLineData&) = default;
    ZefConnDefLineData& operator=(const ZefConnDefLineData&) = default;
    ~ZefConnDefLineData() override = default;

    EString getClassName() const override { return L"ZefConnDefLineData"; }

    // 31007 when the cross-section has a unit, else 31002.
    unsigned short getCrossSectionPropIdToDisplay() const
    {
        return m_iCrossSectionUnit != 0 ? 31007 : ZefPropertyId::WireCount;
    }

    EPoint m_start;
    EPoint m_end;
    // Position of the texts relative to the start (corrected to the matched point).
    EPoint m_textPosition;
    ZefTextAttributes m_textAttributes;
    // The properties are shown as one property block with this format.
    bool m_bBlock = false;
    EString m_sBlockFormat;
    // Written as a free text when no point lies on the line.
    EMultiLangString m_displayText{1};
    // A shielding line (old symbol number -82).
    bool m_bShieldingLine = false;
    EString m_sConnectionText;         // 31011
    EString m_sCrossSectionValue;      // 31002
    int m_iCrossSectionUnit = 0;       // 31059: 1 "mm²", 2 "qmm", 3 "AWG", 4 "mm", 5 "KCM"
    EString m_sSecondValue;            // 31003
    EMultiLangString m_description{1}; // 20045
    EString m_sColourText;             // 31004
    EMultiLangString m_colour{1};      // 20901 index 1, when the colour is not in the table
    bool m_bColourUnlisted = false;
    EMultiLangString m_engravingText{1}; // 20025, the engraving text of record 14
    // For shielding lines: the line carries a shielding name (31046).
    bool m_bConnectionTextPresent = false;
    std::map<int, V5Artikel> m_articles;
    // The article records of the line as read, handed on with the articles: the first point on
    // the line takes those it writes; the document names the rest (those of a line without a
    // point) with the line's place.
    ZefRecordsRead m_articlesRead;
    ZefValueOwner m_owner;
};
