#include "frame/XZefMsgHandler.h"

#include "frame/ZefMessageId.h"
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

void XZefMsgHandler::outputMessage(const ZefMessageTally::Kind& kind, const EString& text,
                                   const ZefMessageTally::Where& where)
{
    if (m_bSilent)
        return;
    ZefMessageTally::tell(kind, text, where, ZefMessageTally::Sender{L"", L"XZefMsgHandler", 54});
}

void XZefMsgHandler::outputAtLine(const ZefMessageTally::Kind& kind, const EString& text,
                                  const ZefMessageTally::Where& where)
{
    const bool bPositioned = !where.sFile.isEmpty() && where.iLine > 0;
    outputMessage(kind,
                  bPositioned ? ZefErrorManager::text(ZefMessageId::AtLine, where.sFile,
                                                      EString::number(static_cast<long long>(where.iLine)), text)
                              : text,
                  where);
}
