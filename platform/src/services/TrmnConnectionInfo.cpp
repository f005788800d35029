// The stand-in's "ITrmnConnectionInfo": answers the connection points of terminals as tests
// configure them and records what it was asked.

#include <services/TrmnConnectionInfoState.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/Q7Records.h>

#include <map>

namespace {

// Answers each query from one state shared by all service objects: the entry set for that function
// and point index comes first, then the one set for that index on every function, then a
// default-constructed Entry. TrmnConnectionInfoState fills both maps, reads the noted calls and
// clears everything at once.
struct TrmnState {
    std::map<std::pair<DbObjectId, int>, ITrmnConnectionInfo::Entry> entries;
    std::map<int, ITrmnConnectionInfo::Entry> everyFunction;
    std::vector<std::pair<DbObjectId, int>> calls;
};

TrmnState& state()
{
    static TrmnState s_state;
    return s_state;
}

} // namespace

class TrmnConnectionInfo : public ITrmnConnectionInfo {
public:
    void getConnectionInfo(const DMFunctionHandle& function, int pointIndex, std::list<Entry>& entries) override
    {
        const std::pair<DbObjectId, int> key(function.getDbObjectId(), pointIndex);
        // Recording depends on Q7Records::kept(), but the answer below does not, so a query is
        // served even when it leaves no trace in calls().
        if (Q7Records::kept())
            state().calls.push_back(key);
        auto it = state().entries.find(key);
        auto every = state().everyFunction.find(pointIndex);
        // Appends exactly one entry and leaves what the list already holds. With entries for (A,
        // 1) and for index 1 in general, A at 1 gets the first, B at 1 the second, and either at 2
        // a default Entry.
        entries.push_back(it != state().entries.end()            ? it->second
                          : every != state().everyFunction.end() ? every->second
                                                                 : Entry());
    }
};

void TrmnConnectionInfoState::setEntry(const DMFunctionHandle& function, int pointIndex,
                                       const ITrmnConnectionInfo::Entry& entry)
{
    state().entries[std::make_pair(function.getDbObjectId(), pointIndex)] = entry;
}

void TrmnConnectionInfoState::setEntryOfEveryFunction(int pointIndex, const ITrmnConnectionInfo::Entry& entry)
{
    state().everyFunction[pointIndex] = entry;
}

// Hands out the live vector, not a copy: later queries may extend it and reset() empties it, so
// copy it to compare across those.
const std::vector<std::pair<DbObjectId, int>>& TrmnConnectionInfoState::calls() { return state().calls; }

void TrmnConnectionInfoState::reset() { state() = TrmnState(); }

namespace {
AfInterfaceRegistrator s_trmnConnectionInfo(L"ITrmnConnectionInfo", 20, &AfBaseClass<TrmnConnectionInfo>::createObject,
                                            L"Q7Platform", 0L);
}
