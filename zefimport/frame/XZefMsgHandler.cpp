#include "frame/XZefMsgHandler.h"

#include "frame/ZefSeverity.h"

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
    EBaseException message(L"ZefImport", L"", text, hostSeverity(ZefSeverity::Message), L"XZefMsgHandler", 54);
    message.fixMessage();
}

void XZefMsgHandler::outputMessageOfKind(const EString& text, const EString& kind, const EString& owner,
                                         const EString& page)
{
    if (m_bSilent)
        return;
    // "of kind" TAB kind TAB owner TAB page: the fields hold no TAB of their own.
    const auto field = [](EString value) {
        value.replaceSubstr(L"\t", L" ", true, false);
        return value;
    };
    const EString summary = L"of kind\t" + field(kind) + L"\t" + field(owner) + L"\t" + field(page);
    EBaseException message(L"ZefImport", summary, text, hostSeverity(ZefSeverity::Message), L"XZefMsgHandler", 61);
    message.fixMessage();
}
