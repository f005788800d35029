/*
 * Answers the bounding box of an instance, or an invalidated box when the instance gives none.
 */
#include <sheetview/XGedFrame.h>

ERectangle XGedFrame::getBoundingBox(const DmgInstanceHandle& hInstance, int, const EString&)
{
    ERectangle box;
    if (!hInstance.getBoundingBox(box))
        box.invalidate();
    return box;
}
