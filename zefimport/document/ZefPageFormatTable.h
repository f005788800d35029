#pragma once

// Page sizes of the old page formats, by format character.
struct ZefPageFormatRow {
    wchar_t cFormat;
    double dWidth;  // millimetres
    double dHeight; // millimetres
};

class ZefPageFormatTable {
public:
    static int getRowCount();
    static const ZefPageFormatRow& getRow(int i);
    // Width and height of a format; any character not in the table gives the
    // default size 399.25 x 271.5 mm.
    static double getWidth(wchar_t cFormat);
    static double getHeight(wchar_t cFormat);
    // Whether the character names a format: one of the table, or '0', the default format.
    static bool knows(wchar_t cFormat);
};
