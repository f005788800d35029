#pragma once

// The built-in plot-frame descriptions of the old frame numbers. A project whose
// parameter file lacks part of its frame description takes the whole row of its
// frame number from here.
struct ZefFrameDataRow {
    int iFrameNumber;         // parameter 1203
    double dFirstColumnWidth; // parameter 1683
    double dColumnWidth;      // parameter 1684
    int iDivisionValue;       // parameter 1685: the value the form import gives the frame's divisions
    int iColumnCount;         // parameter 1687
    int iRowCount;            // parameter 1688
    int iFramePropertyValue;  // parameter 1686: a value the form import gives the frame when not 0
    double dRowHeight;        // parameter 1595 (already scaled)
    int iOrientationValue;    // parameter 1204
    int iCountValue;          // parameter 1271
    wchar_t cCharacter;       // always '0'
    double dLengthValue;      // parameter 1229 (already scaled)
    bool bColumnCountApplies; // the column count of the row applies
};

class ZefFrameDataTable {
public:
    static int getRowCount();
    static const ZefFrameDataRow& getRow(int i);
    // The row of a frame number, or null when the table has none.
    static const ZefFrameDataRow* findRow(int iFrameNumber);
};
