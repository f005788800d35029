/*
 * Sends assertions and debug texts to the host log, each as an entry of its own kind, and keeps
 * one map of trace switches by name for the whole process. A switch that was never set reads as
 * off.
 */
#include <corekit/EAssertAndTrace.h>

#include <corekit/EHostLog.h>
#include <corekit/ETraceState.h>

#include <map>

void EAssertAndTrace::outputAssertMsgAct(const EString& text, const EString& source, int line)
{
    EHostLog::addTrace(EHostLogEntry::Kind::Assert, text, m_module, source, line);
}

void EAssertAndTrace::outputDbgFormString(const EString& text)
{
    EHostLog::addTrace(EHostLogEntry::Kind::Debug, text, m_module, m_source, m_line);
}

namespace {
std::map<EString, bool>& switches()
{
    static std::map<EString, bool> s;
    return s;
}
} // namespace

bool ETraceState::isOn(const EString& name)
{
    // A look-up with find and not with [], so that asking for a name does not enter it in the map.
    auto it = switches().find(name);
    return it != switches().end() && it->second;
}

void ETraceState::setOn(const EString& name, bool on) { switches()[name] = on; }

void ETraceState::resetAll() { switches().clear(); }
