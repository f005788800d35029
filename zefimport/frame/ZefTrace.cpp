#include "frame/ZefTrace.h"

#include "frame/EModuleFlags.h"
#include "frame/Module.h"

bool zefIsTraceOn() { return Module::traceSwitch().isOn(); }

void zefAssertTrace(const EString& condition, const EString& source, int line)
{
    EAssertAndTrace trace;
    trace.outputAssertMsgAct(EString(L"VEMASSERT (") + condition + L") failed", source, line);
}
