#pragma once
// The host's trace class: assertion traces (always written) and debug traces, both recorded
// in the host log. Neither stops the work.

#include <corekit/EString.h>

class EAssertAndTrace {
public:
    EAssertAndTrace() = default;
    EAssertAndTrace(const EString& module, const EString& source, int line)
        : m_module(module), m_source(source), m_line(line)
    {}

    // Records a failed internal check with its source name and line.
    void outputAssertMsgAct(const EString& text, const EString& source, int line);
    // Records a debug trace under the module, source and line this object was made with.
    void outputDbgFormString(const EString& text);
    template <class... Args> void outputDbgFormString(const wchar_t* format, const Args&... args)
    {
        outputDbgFormString(EString::formatted(format, args...));
    }

private:
    EString m_module;
    EString m_source;
    int m_line = 0;
};
