#pragma once
// A named module of the host; its name is the module text of the module's exceptions.

#include <corekit/EString.h>

class EModule {
public:
    explicit EModule(const EString& name) : m_name(name) {}
    virtual ~EModule() = default;
    const EString& getName() const { return m_name; }
    // Makes the module's trace switch known (off until someone turns it on).
    void initTrace();
    bool isTraceInitialised() const { return m_traceInitialised; }

private:
    EString m_name;
    bool m_traceInitialised = false;
};
