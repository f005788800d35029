// The stand-in's cable services "IXCCableCreator" and "IEsCableServices": every call is
// recorded in the host log and answered as tests configure it; nothing in the project changes.
// A creator operation passes the fault point "IXCCableCreator::<operation>" first.

#include <services/EsCableServicesState.h>
#include <services/IEsCableServices.h>
#include <services/IXCCableCreator.h>
#include <services/XCCableCreatorState.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>

#include <map>
#include <utility>

namespace {

// Answers cable requests from values that tests set beforehand, and leaves a trace of what was
// asked. Both service classes and both groups of static setters work on the one CableState behind
// state(), so a value set through a setter is seen by service objects created before or after it.
// A creator call first goes through record() and then, if it has an answer to give, reads it from
// that state; the query for cable numbers writes its own log entry instead. The state lasts as
// long as the program, and clearing it takes the reset() of both state classes.
struct CableState {
    bool projectSupported = true;
    bool creationResult = true;
    std::map<DbObjectId, DMFunctionHandle> lookups;
    std::map<DbObjectId, std::pair<int, int>> numbers;
};

// The static is built on the first call, so the state is ready even if static initialisation in
// another file asks for it.
CableState& state()
{
    static CableState s_state;
    return s_state;
}

// Gives the object id without the database id, so objects with the same number in two databases
// look alike in the log.
EString idText(const DMHandleBase& handle) { return EString::number(static_cast<long long>(handle.getObjectId())); }
EString flagText(bool flag) { return flag ? L"1" : L"0"; }

void record(const wchar_t* operation, std::vector<std::pair<EString, EString>> params)
{
    // The fault point comes before the entry is built: a fault that throws here leaves no log
    // entry, and the calling operation returns no answer.
    Q7Faults::hit("IXCCableCreator::" + EString(operation).toUtf8());
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = EString(L"IXCCableCreator::") + operation;
    entry.params = std::move(params);
    EHostLog::append(entry);
}

// Joins the tags with semicolons in list order: templates with the tags A and B give "A;B", and an
// empty list gives an empty text.
EString templateTags(const std::vector<DMFunctionTemplate>& templates)
{
    EString text;
    for (const DMFunctionTemplate& t : templates) {
        if (!text.isEmpty())
            text += L";";
        text += t.getFctDefTag().getAsString();
    }
    return text;
}

} // namespace

class XCCableCreator : public IXCCableCreator {
public:
    bool isProjectSupported(const ProjectHandle& project) override
    {
        record(L"isProjectSupported", {{L"project", idText(project)}});
        return state().projectSupported;
    }
    void prepareProject(const ProjectHandle& project) override
    {
        record(L"prepareProject", {{L"project", idText(project)}});
    }
    void registerTemplates(const ProjectHandle& project, const std::vector<DMFunctionTemplate>& templates,
                           bool flag) override
    {
        record(L"registerTemplates",
               {{L"project", idText(project)}, {L"templates", templateTags(templates)}, {L"flag", flagText(flag)}});
    }
    // The result is what setCreationResult() last stored, true by default. The list for created
    // cables stays as the caller passed it, so a true result does not mean that the list holds
    // anything.
    bool createCables(const ProjectHandle& project, const std::vector<DMFunctionTemplate>& templates, bool flag1,
                      std::vector<DMFunctionHandle>& /*created*/, bool flag2) override
    {
        record(L"createCables", {{L"project", idText(project)},
                                 {L"templates", templateTags(templates)},
                                 {L"flag1", flagText(flag1)},
                                 {L"flag2", flagText(flag2)}});
        return state().creationResult;
    }
    DMFunctionHandle lookupCable(const DMFunctionHandle& function) override
    {
        record(L"lookupCable", {{L"function", idText(function)}});
        return XCCableCreatorState::lookup(function);
    }
    // Leaves the caller's list of completed cables untouched.
    void completeCables(const ProjectHandle& project, bool flag, std::list<DMFunctionHandle>& /*completed*/) override
    {
        record(L"completeCables", {{L"project", idText(project)}, {L"flag", flagText(flag)}});
    }
    void numberCables(const ProjectHandle& project, const EString& scheme, bool flag1, bool flag2, bool flag3,
                      bool flag4, bool flag5) override
    {
        // The five flags share one text, one digit each in parameter order: true, false, false,
        // true, true is logged as "10011".
        record(L"numberCables",
               {{L"project", idText(project)},
                {L"scheme", scheme},
                {L"flags", flagText(flag1) + flagText(flag2) + flagText(flag3) + flagText(flag4) + flagText(flag5)}});
    }
};

class EsCableServices : public IEsCableServices {
public:
    // Does not use record(), so this query passes no fault point.
    void getCableNumbers(const DMFunctionHandle& function, int& first, int& second) override
    {
        EHostLogEntry entry;
        entry.kind = EHostLogEntry::Kind::Action;
        entry.text = L"IEsCableServices::getCableNumbers";
        entry.params.emplace_back(L"function", idText(function));
        EHostLog::append(entry);
        EsCableServicesState::getCableNumbers(function, first, second);
    }
};

void XCCableCreatorState::setProjectSupported(bool supported) { state().projectSupported = supported; }
bool XCCableCreatorState::isProjectSupported() { return state().projectSupported; }
void XCCableCreatorState::setCreationResult(bool result) { state().creationResult = result; }
bool XCCableCreatorState::getCreationResult() { return state().creationResult; }

// The key is the object id together with its database, so equal numbers in two projects stay
// apart. A second call for the same function replaces the earlier answer.
void XCCableCreatorState::setLookup(const DMFunctionHandle& function, const DMFunctionHandle& answer)
{
    state().lookups[function.getDbObjectId()] = answer;
}

DMFunctionHandle XCCableCreatorState::lookup(const DMFunctionHandle& function)
{
    // A function without a stored answer is its own answer, so callers get their handle back until
    // a test sets something else.
    const auto it = state().lookups.find(function.getDbObjectId());
    return it == state().lookups.end() ? function : it->second;
}

// Restores the creator's defaults only. The cable numbers stay until EsCableServicesState::reset()
// is called.
void XCCableCreatorState::reset()
{
    CableState& s = state();
    s.projectSupported = true;
    s.creationResult = true;
    s.lookups.clear();
}

void EsCableServicesState::setCableNumbers(const DMFunctionHandle& function, int first, int second)
{
    state().numbers[function.getDbObjectId()] = std::make_pair(first, second);
}

void EsCableServicesState::getCableNumbers(const DMFunctionHandle& function, int& first, int& second)
{
    // Using find() keeps a query for an unknown function from adding an entry to the map; both
    // outputs are then 0.
    const auto it = state().numbers.find(function.getDbObjectId());
    first = it == state().numbers.end() ? 0 : it->second.first;
    second = it == state().numbers.end() ? 0 : it->second.second;
}

void EsCableServicesState::reset() { state().numbers.clear(); }

namespace {
AfInterfaceRegistrator s_cableCreator(L"IXCCableCreator", 20, &AfBaseClass<XCCableCreator>::createObject, L"Q7Platform",
                                      0L);
AfInterfaceRegistrator s_cableServices(L"IEsCableServices", 20, &AfBaseClass<EsCableServices>::createObject,
                                       L"Q7Platform", 0L);
} // namespace
