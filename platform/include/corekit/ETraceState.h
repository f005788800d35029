#pragma once
// A named trace switch. The state lives in one process-wide table keyed by name, so every
// switch of one name reads the same state and tests can turn a switch on by its name.

#include <corekit/EString.h>

class ETraceState {
public:
    explicit ETraceState(const EString& name) : m_name(name) {}
    virtual ~ETraceState() = default;

    const EString& getName() const { return m_name; }
    bool isOn() const { return isOn(m_name); }
    void setOn(bool on) { setOn(m_name, on); }

    static bool isOn(const EString& name);
    static void setOn(const EString& name, bool on);
    // Every switch off.
    static void resetAll();

private:
    EString m_name;
};
