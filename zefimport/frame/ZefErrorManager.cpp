#include "frame/ZefErrorManager.h"

#include <corekit/EBaseException.h>
#include <msgchoice/EHandleMsg.h>

#include <algorithm>

ZefErrorManager* ZefErrorManager::sm_pInstance = nullptr;

ZefErrorManager* ZefErrorManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefErrorManager();
    return sm_pInstance;
}

void ZefErrorManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void ZefErrorManager::reportHostException(EBaseException& exception)
{
    exception.fixMessage();
    EHandleMsg::displayException(exception, EString(), EString(), EString());
}

ZefErrorManager::ZefErrorManager() = default;

ZefErrorManager::ZefErrorManager(const ZefErrorManager& other) = default;

ZefErrorManager& ZefErrorManager::operator=(const ZefErrorManager& other) = default;

ZefErrorManager::~ZefErrorManager() = default;

void ZefErrorManager::clear()
{
    m_bMessages = false;
    m_bWarnings = false;
    m_bErrors = false;
    m_bFatalErrors = false;
}

bool ZefErrorManager::hasNoMessages() const { return !m_bMessages && !m_bWarnings && !m_bErrors && !m_bFatalErrors; }

bool ZefErrorManager::hasMessages() const { return m_bMessages; }
bool ZefErrorManager::hasWarnings() const { return m_bWarnings; }
bool ZefErrorManager::hasErrors() const { return m_bErrors; }
bool ZefErrorManager::hasFatalErrors() const { return m_bFatalErrors; }

void ZefErrorManager::setSilent(bool silent) { m_bSilent = silent; }

void ZefErrorManager::setSeverityFlag(int severity)
{
    switch (severity) {
    case SeverityMessage:
        m_bMessages = true;
        break;
    case SeverityWarning:
        m_bWarnings = true;
        break;
    case SeverityError:
        m_bErrors = true;
        break;
    case SeverityFatalError:
        m_bFatalErrors = true;
        break;
    default:
        break; // 3 and every other value are no severity
    }
}

void ZefErrorManager::outputMessage(unsigned number, int severity, const EString& arg1)
{
    const EString args[] = {arg1};
    report(number, severity, args, 1, 75);
}

void ZefErrorManager::outputMessage(unsigned number, int severity, const EString& arg1, const EString& arg2)
{
    const EString args[] = {arg1, arg2};
    report(number, severity, args, 2, 93);
}

void ZefErrorManager::outputMessage(unsigned number, int severity, const EString& arg1, const EString& arg2,
                                    const EString& arg3)
{
    const EString args[] = {arg1, arg2, arg3};
    report(number, severity, args, 3, 113);
}

void ZefErrorManager::outputMessage(unsigned number, int severity, const std::vector<EString>& args)
{
    report(number, severity, args.data(), static_cast<int>(std::min<std::size_t>(args.size(), 9)), 97);
}

void ZefErrorManager::outputFileProblem(unsigned number, int severity, const EString& arg1, const EString& arg2)
{
    const EString args[] = {arg1, arg2};
    deliver(number, severity, args, 2, 103);
}

void ZefErrorManager::report(unsigned number, int severity, const EString* args, int argCount, int line)
{
    if (!m_bSilent)
        deliver(number, severity, args, argCount, line);
}

EString ZefErrorManager::text(unsigned number, const std::vector<EString>& args)
{
    EString text = EString::loadResString(number, L"ZefImport");
    static const wchar_t* const patterns[] = {L"%1!s!", L"%2!s!", L"%3!s!", L"%4!s!", L"%5!s!",
                                              L"%6!s!", L"%7!s!", L"%8!s!", L"%9!s!"};
    for (std::size_t i = 0; i < args.size() && i < 9; ++i)
        text.replaceSubstr(patterns[i], args[i], true, false);
    return text;
}

void ZefErrorManager::deliver(unsigned number, int severity, const EString* args, int argCount, int line)
{
    setSeverityFlag(severity);

    const EString text = ZefErrorManager::text(number, std::vector<EString>(args, args + argCount));

    // The exception object only carries the message to the host's output; it is not thrown.
    EBaseException message(L"ZefImport", L"ZefImport", text, severity, L"ZefErrorManager", line);
    message.fixMessage();
}
