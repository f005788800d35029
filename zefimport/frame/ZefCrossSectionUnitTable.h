#pragma once
// The units a cross-section text of a cable or wire may name, in the order they are looked
// for ("mm²" before "mm", so that "1,5 mm²" is read as square millimetres), with the unit
// number the host keeps (property 20068 of a cable, 31059 of a connection definition point).

#include <corekit/EString.h>

#include <cstddef>

struct ZefCrossSectionUnitRow {
    const wchar_t* text;
    long unit;
};

extern const ZefCrossSectionUnitRow g_zefCrossSectionUnitTable[];
extern const std::size_t g_zefCrossSectionUnitTableSize;

// Splits a cross-section text into its value and unit number: the first unit text found (in the
// order of the table) gives the unit, and the value is the text before it ("1,5 mm²" gives
// "1,5 " and 1). A unit that leads the text ("AWG 14") is followed by its value, which is then
// the text after it without its leading blanks ("14", 3). Without a unit the value is the whole
// text and the unit 0; an empty text gives "" and 0.
void zefSplitCrossSection(EString& value, long& unit, const EString& text);
