#pragma once
// ZefSilentMessages: while it lives, both message channels of the module (the error manager's
// numbered messages and the reader's channel) are silent; it gives each back the silence it had,
// also when an exception leaves the scope. A reader that opens its file for the process pass
// speaks for as long as the file is open (BaseParser::openFile), and what is told through a
// host exception object is told anyway.

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"

class ZefSilentMessages {
public:
    ZefSilentMessages()
        : m_bErrorsWereSilent(ZefErrorManager::getInstance()->isSilent()),
          m_bReaderWasSilent(XZefMsgHandler::getInstance()->isSilent())
    {
        ZefErrorManager::getInstance()->setSilent(true);
        XZefMsgHandler::getInstance()->setSilent(true);
    }
    ~ZefSilentMessages()
    {
        ZefErrorManager::getInstance()->setSilent(m_bErrorsWereSilent);
        XZefMsgHandler::getInstance()->setSilent(m_bReaderWasSilent);
    }
    ZefSilentMessages(const ZefSilentMessages&) = delete;
    ZefSilentMessages& operator=(const ZefSilentMessages&) = delete;

private:
    bool m_bErrorsWereSilent;
    bool m_bReaderWasSilent;
};
