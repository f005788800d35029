#pragma once
// The kinds of boxes by old symbol number: which host object a box becomes, the layer of its
// frame and what else the import does with it.

#include <cstddef>

enum class ZefBoxObject {
    None,        // nothing is made
    GroupSymbol, // an entry in the document's group-symbol data only
    LocationBox, // a host location box
    BoxFunction, // a host function with a logical area and a frame
    MacroBox,    // a host macro box inserted into the page
};

// What a box does beyond its host object.
enum ZefBoxHandling : unsigned {
    eBoxArticlesToPage = 1, // the articles go to the page's list of box articles
    eBoxPanelCaption = 2,   // panel-layout caption settings of the project
    eBoxPlugDefinition = 4, // an entry in the plug-definition box list
    eBoxPlc = 8,            // PLC box properties; the project keeps the box by name
};

struct ZefBoxKindRow {
    int iSymbolNumber;
    ZefBoxObject eObject;
    short sLayer;             // layer of the frame; 0 leaves it as it is
    unsigned uHandling;       // ZefBoxHandling bits
    int iManualPlacementType; // given to the box function after its properties; 0 none
};

extern const ZefBoxKindRow g_zefBoxKindTable[];
extern const std::size_t g_zefBoxKindTableSize;

// The row of an old symbol number; null for a number that is no box.
const ZefBoxKindRow* zefBoxKindOf(int iSymbolNumber);
