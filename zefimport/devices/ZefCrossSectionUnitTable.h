#pragma once
// The units a cross-section text of a cable or wire may name, in the order they are looked
// for ("mm²" before "mm", so that "1,5 mm²" is read as square millimetres), with the unit
// number the host keeps (property 20068 of a cable, 31059 of a connection definition point).

#include <cstddef>

struct ZefCrossSectionUnitRow {
    const wchar_t* text;
    long unit;
};

extern const ZefCrossSectionUnitRow g_zefCrossSectionUnitTable[];
extern const std::size_t g_zefCrossSectionUnitTableSize;
