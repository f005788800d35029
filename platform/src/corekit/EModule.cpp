/*
 * Registers the trace switch of a module, answers a fixed path and sorts texts in place.
 */
#include <corekit/DbDTString.h>
#include <corekit/EModule.h>
#include <corekit/ETraceState.h>
#include <corekit/EVemPath.h>

#include <algorithm>

void EModule::initTrace()
{
    // Setting the switch to its own value changes no answer of isOn; it enters the name in the
    // map, as off if it was unknown.
    if (!m_traceInitialised)
        ETraceState::setOn(m_name, ETraceState::isOn(m_name));
    m_traceInitialised = true;
}

EString getVemPath(bool) { return L"C:\\Q7"; }

void DbDTString::sortEStrings(std::vector<EString>& texts)
{
    std::sort(texts.begin(), texts.end(),
              [](const EString& a, const EString& b) { return static_cast<const std::wstring&>(a) < b; });
}
