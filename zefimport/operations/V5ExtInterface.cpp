// The import interface object: construction with its language tool, and the two severity
// operations. The import and query operations live in V5ExtInterface*.cpp beside this file.

#include "operations/V5ExtInterface.h"

#include "frame/ZefErrorManager.h"

V5ExtInterface::V5ExtInterface() : m_pLanguageTool(L"V5LanguageTool", L"V5ExtInterface", 43) {}

V5ExtInterface::~V5ExtInterface() = default;

void V5ExtInterface::setRequestLanguage(const EString& language)
{
    if (m_pLanguageTool.isValid())
        m_pLanguageTool->setLanguage(language);
}

int V5ExtInterface::getResultSeverity()
{
    // The most severe flag that is set decides, so that a fatal import is never answered as
    // a plain message.
    const ZefErrorManager* pErrors = ZefErrorManager::getInstance();
    if (pErrors->hasFatalErrors())
        return hostSeverity(ZefSeverity::FatalError);
    if (pErrors->hasErrors())
        return hostSeverity(ZefSeverity::Error);
    if (pErrors->hasWarnings())
        return hostSeverity(ZefSeverity::Warning);
    if (pErrors->hasMessages())
        return hostSeverity(ZefSeverity::Message);
    return hostSeverity(ZefSeverity::None);
}

void V5ExtInterface::setResultSeverity(int severity)
{
    ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(severity));
}
