/*
 * Words a failed check and hands it to the message tally; the trace switch is not asked here, so
 * these checks are passed on while it is off.
 */
#include "frame/ZefTrace.h"

#include "frame/EModuleFlags.h"
#include "frame/ZefMessageTally.h"

namespace {

// The module trace switch: one static instance.
EModuleFlags s_moduleFlags;

} // namespace

bool zefIsTraceOn() { return s_moduleFlags.isOn(); }

void zefAssertTrace(const EString& condition, const EString& source, int line)
{
    zefCheckTrace(EString(L"VEMASSERT (") + condition + L") failed", source, line);
}

void zefCheckTrace(const EString& text, const EString& source, int line)
{
    ZefMessageTally::tellCheck(text, source, line);
}
