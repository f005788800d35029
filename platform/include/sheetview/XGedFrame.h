#pragma once
// The graphical editor's frame: the bounding box of an instance as the editor draws it.
#include <corekit/ERectangle.h>
#include <corekit/EString.h>
#include <drawmodel/DmgInstanceHandle.h>

class XGedFrame {
public:
    // The axis-aligned box of the instance's geometry (lines, rectangles, arcs, polylines;
    // texts and references: their location); an invalid rectangle when the instance has none.
    // The code and the context name are the editor's and are not used here.
    static ERectangle getBoundingBox(const DmgInstanceHandle& hInstance, int iCode, const EString& context);
};
