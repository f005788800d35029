#pragma once
// What the stand-in's "IXCSProjectTransform" was asked to do.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <vector>

struct XCSProjectTransformCall {
    DbObjectId project;
    EString schemeName;
    bool withProgress = false;
    EString text;
};

class XCSProjectTransformState {
public:
    // Every conversion asked for, in order.
    static const std::vector<XCSProjectTransformCall>& calls();
    static void reset();
};
