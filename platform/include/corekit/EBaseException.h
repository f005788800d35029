#pragma once
// The host's exception. fixMessage() hands the message to the host's message output (the
// host log) once: copies of one exception share that state, so an exception fixed, copied
// and fixed again is reported once.

#include <corekit/EString.h>

#include <exception>
#include <memory>
#include <string>

class EBaseException : public std::exception {
public:
    EBaseException(const EString& module, const EString& module2, const EString& message, int severity,
                   const EString& source, int line, int errCode = -1);
    ~EBaseException() override;

    // Records the message in the host log unless this exception (or a copy) already did.
    void fixMessage();
    bool isFixed() const;
    // Index of the host-log entry made by fixMessage, -1 before.
    long getLogIndex() const;

    const EString& getModule() const { return m_module; }
    const EString& getModule2() const { return m_module2; }
    const EString& getMessage() const { return m_message; }
    int getSeverity() const { return m_severity; }
    const EString& getSourceName() const { return m_source; }
    int getLine() const { return m_line; }
    // The error code handed over when the exception was made (-1 when none was given).
    int getErrCode() const { return m_errCode; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    struct State {
        bool fixed = false;
        long logIndex = -1;
    };
    EString m_module;
    EString m_module2;
    EString m_message;
    int m_severity;
    EString m_source;
    int m_line;
    int m_errCode;
    std::string m_what;
    std::shared_ptr<State> m_state;
};

// Thrown when a value cannot be converted to the type a property holds.
class EExceptionNoConversion : public EBaseException {
public:
    using EBaseException::EBaseException;
};
