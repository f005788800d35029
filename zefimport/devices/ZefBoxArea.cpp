/*
 * Turns a box's relative extent into page coordinates: corners (0, 0) and (40, 20) at location
 * (100, 50) give (100, 50) to (140, 70).
 */
#include "devices/ZefBoxArea.h"

#include <projmodel/FunctionBaseHandle.h>

ERectangle ZefBoxArea::onPage(const DMFunctionHandle& hBox)
{
    EPoint lowerLeft, upperRight;
    if (!hBox.isValid() || !hBox.getExtent(lowerLeft, upperRight))
        return ERectangle();
    ERectangle area(lowerLeft, upperRight);
    area.move(hBox.getLocation());
    return area;
}
