#include <objhandles/Q7Faults.h>

#include <corekit/EBaseException.h>

#include <map>
#include <vector>

namespace {

struct Rule {
    std::string point;
    Q7FaultAction action;
    int skip;
    int times;
};

struct State {
    std::vector<Rule> rules;
    std::map<std::string, int> passes;
};

State& state() {
    static State s;
    return s;
}

} // namespace

void Q7Faults::arm(const std::string& point, Q7FaultAction action, int skip, int times) {
    state().rules.push_back(Rule{point, action, skip < 0 ? 0 : skip, times});
}

void Q7Faults::reset() {
    state().rules.clear();
    state().passes.clear();
}

int Q7Faults::passes(const std::string& point) {
    auto it = state().passes.find(point);
    return it == state().passes.end() ? 0 : it->second;
}

Q7FaultAction Q7Faults::hit(const std::string& point) {
    State& s = state();
    ++s.passes[point];
    Q7FaultAction acting = Q7FaultAction::None;
    for (auto& r : s.rules) {
        if (r.point != point || r.times == 0) continue;
        if (r.skip > 0) {
            --r.skip;
            continue;
        }
        if (acting == Q7FaultAction::None) {
            acting = r.action;
            if (r.times > 0) --r.times;
        }
    }
    const EString text = EString::fromUtf8("Injected fault at " + point);
    if (acting == Q7FaultAction::Throw)
        throw EBaseException(L"Q7", L"", text, 3, L"Q7Faults", 0);
    if (acting == Q7FaultAction::ThrowNoConversion)
        throw EExceptionNoConversion(L"Q7", L"", text, 3, L"Q7Faults", 0);
    return acting;
}
