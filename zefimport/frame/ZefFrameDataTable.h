#pragma once

// The built-in plot-frame descriptions of the old frame numbers. A project whose
// parameter file lacks part of its frame description takes the whole row of its
// frame number from here.
struct ZefFrameDataRow {
    int iFrameNumber;         // parameter 1203
    double dFirstColumnWidth; // parameter 1683
    double dColumnWidth;      // parameter 1684
    int iValue1685;           // parameter 1685
    int iColumnCount;         // parameter 1687
    int iValue1688;           // parameter 1688
    int iValue1686;           // parameter 1686
    double dRowHeight;        // parameter 1595 (already scaled)
    int iValue1204;           // parameter 1204
    int iValue1271;           // parameter 1271
    wchar_t cCharacter;       // always '0'
    double dValue1229;        // parameter 1229 (already scaled)
    bool bColumnCountApplies; // the column count of the row applies
};

class ZefFrameDataTable {
public:
    static int getRowCount();
    static const ZefFrameDataRow& getRow(int i);
    // The row of a frame number, or null when the table has none.
    static const ZefFrameDataRow* findRow(int iFrameNumber);
};
