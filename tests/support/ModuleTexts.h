// The numbered texts of the module "ZefImport" as a message shows them.
#pragma once

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"

#include <corekit/EResources.h>
#include <corekit/EString.h>

#include <string>

// A numbered text of the module with its "%1!s!".."%3!s!" filled in.
inline std::wstring numbered(unsigned number, const EString& a1 = EString(), const EString& a2 = EString(),
                             const EString& a3 = EString())
{
    EString text = EString::loadResString(number, L"ZefImport");
    text.replaceSubstr(L"%1!s!", a1);
    text.replaceSubstr(L"%2!s!", a2);
    text.replaceSubstr(L"%3!s!", a3);
    return text;
}

// The module's texts in their shipped wording, loaded afresh, and the reader's channel open: for a
// test that reads what the module tells.
inline void useShippedWording()
{
    EResources::setDirectory(std::string());
    EResources::reset();
    ZefErrorManager::deinit();
    XZefMsgHandler::getInstance()->setSilent(false);
}
