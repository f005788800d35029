#pragma once
// Where a box lies on its page. A box (a black box, a location box, a macro box: host functions
// all three) keeps its extent as two corners relative to its location; its area on the page is
// that extent moved to the location.

#include "frame/ZefOldUnit.h"

#include <corekit/ERectangle.h>

class DMFunctionHandle;

class ZefBoxArea {
public:
    // The box's extent moved to its location; an invalid rectangle (which holds no point) when
    // the function is not valid or has no extent.
    static ERectangle onPage(const DMFunctionHandle& hBox);

    // How far a box kept for possible resizing (ZefBaseDocument::addBoxForPossibleResizement)
    // reaches beyond its bottom and top edges, in old units and in millimetres (1 mm): a
    // component placed there still belongs to the box, and the box grows by as much to take it
    // in when its document is finished.
    static constexpr int s_iResizeMarginOldUnits = 40;
    static constexpr double s_dResizeMargin = ZefOldUnit::toMillimetres(s_iResizeMarginOldUnits);
    // The area grown by that margin at its bottom and top edges.
    static ERectangle grownForResizing(ERectangle area) { return area.growY(s_dResizeMargin, s_dResizeMargin); }
};

// Forty old units make exactly the one millimetre the area grows by.
static_assert(ZefBoxArea::s_dResizeMargin == 1.0);
