#pragma once
// Makes an interface factory known under a name while the object lives (a static object of
// the library that offers the interface). The number and the last argument are the host's and
// are kept as given.

#include <appshell/AfInterfaceManager.h>
#include <corekit/EString.h>

class AfInterfaceRegistrator {
public:
    AfInterfaceRegistrator(const EString& name, int number, AfInterfaceFactory factory, const EString& module,
                           long flags = 0L);
    ~AfInterfaceRegistrator();
    AfInterfaceRegistrator(const AfInterfaceRegistrator&) = delete;
    AfInterfaceRegistrator& operator=(const AfInterfaceRegistrator&) = delete;

    const EString& getName() const { return m_name; }
    int getNumber() const { return m_number; }
    long getFlags() const { return m_flags; }

private:
    EString m_name;
    int m_number;
    AfInterfaceFactory m_factory;
    long m_flags;
};
