#pragma once
// How the property texts of a box are laid out by its property-instance code (record 101):
// codes that select one of the host's predefined property-instance sets, and for every other
// code the layout of the box's own texts: the reference point and, by the quarter turns of the
// code (column k), location, attachment and docking of the first text. The seven texts a box
// lays out itself form a chain below that first one.

#include <cstddef>

// Codes from iFrom to iTo select the predefined set iSet.
struct ZefBoxPropertySetRow {
    int iFrom;
    int iTo;
    int iSet;
};

extern const ZefBoxPropertySetRow g_zefBoxPropertySetTable[];
extern const std::size_t g_zefBoxPropertySetTableSize;

// The predefined set of a code; 0 when the code makes local texts.
int zefBoxPropertySetOf(int iCode);

// One cell of the layout table. A cell that is not set keeps the default layout apart from
// the reference point.
struct ZefBoxTextLayoutCell {
    bool bSet;
    double dX;
    double dY;
    int iAttachment;
    int iDocking;
    bool bReverse; // the texts are taken last to first
    bool bCentred; // the first text docks centred on its block
};

// A remaining code (0 to 3, 16 to 19), its reference point and its cells by column 0 to 7.
struct ZefBoxTextLayoutRow {
    int iCode;
    int iReferencePoint;
    ZefBoxTextLayoutCell aCells[8];
};

extern const ZefBoxTextLayoutRow g_zefBoxTextLayoutTable[];
extern const std::size_t g_zefBoxTextLayoutTableSize;

// The row of a remaining code; null for a code without a row.
const ZefBoxTextLayoutRow* zefBoxTextLayoutOf(int iCode);

// The texts a box lays out itself, in chain order: property, index, layer.
struct ZefBoxTextRow {
    unsigned short uPropertyId;
    short sIndex;
    short sLayer;
};

extern const ZefBoxTextRow g_zefBoxTextTable[];
extern const std::size_t g_zefBoxTextTableSize;
