#pragma once
// The host's installation path.

#include <corekit/EString.h>

// "C:\Q7" (a drive path; it resolves through the station's drive table like any other).
// Without trailing backslash; the flag is accepted as the host's.
EString getVemPath(bool withDrive = true);
