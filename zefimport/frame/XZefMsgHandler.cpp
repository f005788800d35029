#include "frame/XZefMsgHandler.h"

#include <corekit/EBaseException.h>

XZefMsgHandler* XZefMsgHandler::getInstance()
{
    static XZefMsgHandler s_instance;
    return &s_instance;
}

XZefMsgHandler::XZefMsgHandler() = default;

XZefMsgHandler::XZefMsgHandler(const XZefMsgHandler& other) = default;

XZefMsgHandler& XZefMsgHandler::operator=(const XZefMsgHandler& other) = default;

XZefMsgHandler::~XZefMsgHandler() = default;

void XZefMsgHandler::setSilent(bool silent) { m_bSilent = silent; }

void XZefMsgHandler::outputMessage(const EString& text)
{
    if (m_bSilent)
        return;
    EBaseException message(L"ZefImport", L"", text, 1, L"XZefMsgHandler", 54);
    message.fixMessage();
}
