#pragma once
// The orientations of PLC card connection points: the project parameter that holds the format
// of their texts, where the first text sits (in half text heights h and millimetres), the
// direction the texts run in, and whether the texts run backwards (inserted at the front and
// right-justified).

#include <cstddef>

struct ZefSpsOrientationRow {
    int iSymbolNumber;
    int iFormatParameter;
    double dOriginX; // dOriginX + dOriginXInH * h
    double dOriginXInH;
    double dOriginY; // dOriginY + dOriginYInH * h
    double dOriginYInH;
    double dDirectionX;
    double dDirectionY;
    bool bReversed;
};

extern const ZefSpsOrientationRow g_zefSpsOrientationTable[];
extern const std::size_t g_zefSpsOrientationTableSize;

// The row of an old symbol number; null for a number that is no PLC card point.
const ZefSpsOrientationRow* zefSpsOrientationOf(int iSymbolNumber);
