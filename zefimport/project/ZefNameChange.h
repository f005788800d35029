#pragma once
// ZefNameChange: one name a page's finishing changed, reported as a project message: the
// function, the number of the message (1 a new name, 7 a new visible name) and the names
// before and after.

#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>

#include <cstdint>

struct ZefNameChange {
    FunctionBaseHandle m_hFunction;
    std::uint16_t m_usMessageNumber = 0;
    EString m_sOldName;
    EString m_sNewName;
};
