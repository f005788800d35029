#pragma once
// ZefNameChange: one name a page's finishing changed, reported as a project message: the
// function, the entry of the project's message list (ObjectNotConverted a new name, Note a new
// visible name) and the names before and after.

#include "frame/ZefMessageId.h"

#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>


struct ZefNameChange {
    FunctionBaseHandle m_hFunction;
    ZefProjectEntry m_message = ZefMessageId::ProjectList::ObjectNotConverted;
    EString m_sOldName;
    EString m_sNewName;
};
