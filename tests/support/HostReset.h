#pragma once
// The host as a test of the module starts from it, in one place.

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"

#include <appshell/AfInterfaceManager.h>
#include <corekit/EHostLog.h>
#include <services/HostServices.h>

// No message left of what ran before: an empty host log, and the module's error manager without
// messages and severity flags.
inline void forgetMessages()
{
    EHostLog::clear();
    ZefErrorManager::getInstance()->clear();
}

// A quiet host: no messages (forgetMessages), neither the error manager nor the message handler
// silent, every named interface available, and the language tool as the host made it.
inline void resetHost()
{
    forgetMessages();
    ZefErrorManager::getInstance()->setSilent(false);
    XZefMsgHandler::getInstance()->setSilent(false);
    AfInterfaceManager::getInstance()->makeAllAvailable();
    V5LanguageToolState::reset();
}
