#pragma once
// EModuleFlags: the module trace switch "ZefImport". Its on/off state decides whether the
// module's debug traces are written. One static instance (frame/ZefTrace.cpp).

#include <corekit/ETraceState.h>

class EModuleFlags : public ETraceState {
public:
    EModuleFlags() : ETraceState(L"ZefImport") {}
};
