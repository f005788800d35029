/*
 * Counts how often named points are passed and makes armed ones fail. arm() adds rules, and hit()
 * counts the pass, picks the first rule that is ready and either returns its action or throws.
 * Rules and counters are shared by the whole process until reset().
 */
#include <objhandles/Q7Faults.h>

#include <corekit/EBaseException.h>

#include <unordered_map>
#include <vector>

namespace {

struct Rule {
    std::string point;
    Q7FaultAction action;
    // Matching passes still to let through before the rule acts.
    int skip;
    // Actions left: 0 is spent, a negative number never runs out.
    int times;
};

struct State {
    std::vector<Rule> rules;
    std::unordered_map<std::string, int> passes;
    // The counters of the last points passed: the store passes the same few points
    // ("write", "write:<Class>", …) again and again, and a comparison is cheaper than a hash.
    // The map's elements do not move, so the pointers stay good until reset().
    struct Recent {
        const std::string* point = nullptr;
        int* count = nullptr;
    };
    Recent recent[4];
    unsigned next = 0;

    int& counter(const std::string& point)
    {
        for (const Recent& r : recent)
            if (r.point && *r.point == point)
                return *r.count;
        auto it = passes.try_emplace(point, 0).first;
        recent[next] = Recent{&it->first, &it->second};
        // The four slots are refilled in turn, so a fifth point takes the place of the oldest
        // entry.
        next = (next + 1) % 4;
        return it->second;
    }
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void Q7Faults::arm(const std::string& point, Q7FaultAction action, int skip, int times)
{
    state().rules.push_back(Rule{point, action, skip < 0 ? 0 : skip, times});
}

void Q7Faults::reset()
{
    state().rules.clear();
    state().passes.clear();
    // These point into the map just cleared and would dangle.
    for (State::Recent& r : state().recent)
        r = State::Recent{};
}

int Q7Faults::passes(const std::string& point)
{
    auto it = state().passes.find(point);
    return it == state().passes.end() ? 0 : it->second;
}

Q7FaultAction Q7Faults::hit(const std::string& point)
{
    State& s = state();
    ++s.counter(point);
    Q7FaultAction acting = Q7FaultAction::None;
    for (auto& r : s.rules) {
        if (r.point != point || r.times == 0)
            continue;
        // Skip 2 and times 1 let two passes through, act on the third and are spent by the fourth.
        // The countdown also runs on passes where an earlier rule acts.
        if (r.skip > 0) {
            --r.skip;
            continue;
        }
        if (acting == Q7FaultAction::None) {
            acting = r.action;
            if (r.times > 0)
                --r.times;
        }
    }
    if (acting == Q7FaultAction::Throw || acting == Q7FaultAction::ThrowNoConversion) {
        const EString text = EString::fromUtf8("Injected fault at " + point);
        if (acting == Q7FaultAction::Throw)
            throw EBaseException(L"Q7", L"", text, 3, L"Q7Faults", 0);
        throw EExceptionNoConversion(L"Q7", L"", text, 3, L"Q7Faults", 0);
    }
    return acting;
}
