#include <corekit/EBaseException.h>

#include <corekit/EHostLog.h>

EBaseException::EBaseException(const EString& module, const EString& module2, const EString& message, int severity,
                               const EString& source, int line, int errCode)
    : m_module(module), m_module2(module2), m_message(message), m_severity(severity), m_source(source), m_line(line),
      m_errCode(errCode), m_what(message.toUtf8()), m_state(std::make_shared<State>())
{}

EBaseException::~EBaseException() = default;

void EBaseException::fixMessage()
{
    if (m_state->fixed)
        return;
    EHostLogEntry e;
    e.kind = EHostLogEntry::Kind::Message;
    e.text = m_message;
    e.severity = m_severity;
    e.module = m_module;
    e.module2 = m_module2;
    e.source = m_source;
    e.line = m_line;
    // The index is -1 when the log drops messages; the exception still counts as fixed then, and a
    // later call does not try again.
    m_state->logIndex = EHostLog::append(std::move(e));
    m_state->fixed = true;
}

bool EBaseException::isFixed() const { return m_state->fixed; }

long EBaseException::getLogIndex() const { return m_state->logIndex; }
