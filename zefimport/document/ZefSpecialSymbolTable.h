#pragma once

// Fixed tables of the placement of old special symbols: which symbol of the
// project's base symbol library (library 0) shows an old negative symbol number.

// One row of the special-symbol table. The offset is given in units of the
// raster scale (4.0 mm, or 5.0 mm on the larger rasters).
struct ZefSpecialSymbolRow {
    int iKey;      // old symbol number minus 1000 times the caller's variant
    int iSymbolId; // symbol id in library 0
    int iVariant;  // variant of that symbol
    int iReserved; // always 0
    double dDx;
    double dDy;
};

class ZefSpecialSymbolTable {
public:
    // Number of rows and the rows themselves, in table order.
    static int getRowCount();
    static const ZefSpecialSymbolRow& getRow(int i);

    // The last row whose key equals iKey (later rows win), or null.
    static const ZefSpecialSymbolRow* findLastRow(int iKey);

    // Symbol id in library 0 of an old symbol number from -255 to -1.
    static int getSymbolIdOfSmallNumber(int iSymbolNumber, bool bFluid);

    // For a fluid component, symbol ids 20 to 23 are replaced by 26 to 29.
    static int getFluidSymbolId(int iSymbolId);
};
