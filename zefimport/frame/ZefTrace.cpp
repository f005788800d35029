#include "frame/ZefTrace.h"

#include "frame/EModuleFlags.h"

namespace {

// The module trace switch: one static instance.
EModuleFlags s_moduleFlags;

} // namespace

bool zefIsTraceOn() { return s_moduleFlags.isOn(); }

void zefAssertTrace(const EString& condition, const EString& source, int line)
{
    EAssertAndTrace trace;
    trace.outputAssertMsgAct(EString(L"VEMASSERT (") + condition + L") failed", source, line);
}
