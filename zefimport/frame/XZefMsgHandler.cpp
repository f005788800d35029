/*
 * Keeps one silent flag in a shared instance; a value set there holds for every later query until
 * it is set again.
 */
#include "frame/XZefMsgHandler.h"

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
