/*
 * Passes the page to the base class; initPlacements is a separate call.
 */
#include "project/ZefBmkSet.h"

ZefBmkSet::ZefBmkSet(const PageHandle& page) : EsFunctionPlacementTools(page) {}

ZefBmkSet::~ZefBmkSet() = default;
