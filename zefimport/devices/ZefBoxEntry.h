#pragma once

#include <corekit/ERectangle.h>
#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>

// One box that later components of the same page look at: its function, its area in page
// coordinates, its text (plug-definition boxes) and whether its function definition was set.
struct _zefboxentry {
    DMFunctionHandle m_hBoxFunction;
    ERectangle m_area;
    EString m_sText;
    int m_iHandled = 0;
};
