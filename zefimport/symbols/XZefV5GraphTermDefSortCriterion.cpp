/*
 * Orders two terminal definitions by their coordinates alone.
 */
#include "symbols/XZefV5GraphTermDefSortCriterion.h"

#include <projmodel/DMGraphTermDef.h>

bool XZefV5GraphTermDefSortCriterion::operator()(const DMGraphTermDef& a, const DMGraphTermDef& b) const
{
    if (a.getX() != b.getX())
        return a.getX() < b.getX();
    // Two definitions at the same point answer false both ways, as sorting requires.
    return a.getY() > b.getY();
}
