/*
 * Holds one process-wide switch, on at the start.
 */
#include <corekit/Q7Records.h>

namespace {

bool& keptFlag()
{
    static bool s_kept = true;
    return s_kept;
}

} // namespace

void Q7Records::setKept(bool kept) { keptFlag() = kept; }

bool Q7Records::kept() { return keptFlag(); }
