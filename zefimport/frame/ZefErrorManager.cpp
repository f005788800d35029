/*
 * Keeps the severity flags of the import in one shared object and turns numbered resource texts
 * into finished ones. The flags only add up: setSeverityFlag switches on at most one, and it stays
 * on until clear, so a caller that wants to judge a single operation clears first and asks
 * afterwards. Filling a text uses neither the flags nor the object.
 */
#include "frame/ZefErrorManager.h"

#include <corekit/EBaseException.h>
#include <msgchoice/EHandleMsg.h>


ZefErrorManager* ZefErrorManager::sm_pInstance = nullptr;

ZefErrorManager* ZefErrorManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefErrorManager();
    return sm_pInstance;
}

void ZefErrorManager::deinit()
{
    // The pointer must go back to null, or getInstance would hand out the deleted object; this way
    // a later call makes a new one with its flags false.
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

// Looks at all four flags, so after a warning alone both this and hasMessages are false.
bool ZefErrorManager::hasNoMessages() const { return !m_bMessages && !m_bWarnings && !m_bErrors && !m_bFatalErrors; }

bool ZefErrorManager::hasMessages() const { return m_bMessages; }
bool ZefErrorManager::hasWarnings() const { return m_bWarnings; }
bool ZefErrorManager::hasErrors() const { return m_bErrors; }
bool ZefErrorManager::hasFatalErrors() const { return m_bFatalErrors; }

// Only stored: setSeverityFlag sets its flags in silent mode too.
void ZefErrorManager::setSilent(bool silent) { m_bSilent = silent; }

void ZefErrorManager::setSeverityFlag(ZefSeverity severity)
{
    switch (severity) {
    case ZefSeverity::Message:
        m_bMessages = true;
        break;
    case ZefSeverity::Warning:
        m_bWarnings = true;
        break;
    case ZefSeverity::Error:
        m_bErrors = true;
        break;
    case ZefSeverity::FatalError:
        m_bFatalErrors = true;
        break;
    case ZefSeverity::None:
        break;
    }
}

EString ZefErrorManager::fill(unsigned number, const EString* values, int count)
{
    const EString text = EString::loadResString(number, L"ZefImport");
    if (count == 1 && text.find(L"%1!s!") == std::wstring::npos) {
        // The two texts of the printf form take their value at their "%s", the one of the short
        // form at its "%1".
        EString filled = text;
        if (filled.find(L"%s") != std::wstring::npos)
            filled.replaceFirst(L"%s", values[0]);
        else
            filled.replaceSubstr(L"%1", values[0], true, false);
        return filled;
    }
    // One scan of the text as loaded: a value is shown as written, also when it holds a
    // placeholder of its own ("%3!s!" in an old text).
    EString filled;
    const std::wstring& source = text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Index of the value: "%2!s!" gives 1. A character below '1' wraps to a huge number and,
        // like the 9 used at the end of the text, fails n < 9.
        const std::size_t n = i + 1 < source.size() ? static_cast<std::size_t>(source[i + 1] - L'1') : 9;
        if (source[i] == L'%' && n < 9 && static_cast<int>(n) < count && source.compare(i + 2, 3, L"!s!") == 0) {
            filled += values[n];
            // Together with the loop's own step this passes the five characters of "%1!s!".
            i += 4;
        } else {
            filled += source[i];
        }
    }
    return filled;
}
