#pragma once
// What the stand-in's "IXCCableCreator" answers. Every call is recorded in the host log (kind
// Action, text "IXCCableCreator::<operation>", its arguments as parameters); the creator makes,
// completes and numbers nothing itself. By default it supports every project, its creation
// answers true with no new cable, and its lookup answers the function it is given.

#include <projmodel/FunctionBaseHandle.h>

class XCCableCreatorState {
public:
    static void setProjectSupported(bool supported);
    static bool isProjectSupported();
    static void setCreationResult(bool result);
    static bool getCreationResult();
    // The lookup of a function answers another one (an invalid handle: none).
    static void setLookup(const DMFunctionHandle& function, const DMFunctionHandle& answer);
    static DMFunctionHandle lookup(const DMFunctionHandle& function);
    static void reset();
};
