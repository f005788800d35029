#pragma once
// What the stand-in's "ITrmnConnectionInfo" answers and was asked. Each call appends one entry
// for the asked point: the entry configured for that function and point, else the one
// configured for that point of every function, else (false, false, "").

#include <services/ITrmnConnectionInfo.h>

#include <utility>
#include <vector>

class TrmnConnectionInfoState {
public:
    static void setEntry(const DMFunctionHandle& function, int pointIndex, const ITrmnConnectionInfo::Entry& entry);
    static void setEntryOfEveryFunction(int pointIndex, const ITrmnConnectionInfo::Entry& entry);
    // Every (function, point) asked, in order.
    static const std::vector<std::pair<DbObjectId, int>>& calls();
    static void reset();
};
