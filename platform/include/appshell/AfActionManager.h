#pragma once
// Named host actions. findAction answers the action of a name, or null when there is none
// (or tests switched it off). Executing an action records it in the host log (kind Action,
// the name as text, the context's parameters as params) and answers true.
// "XPrjActionProjectUpdate" and "XEGActionUpdatePathNumbering" are there from the start.

#include <appshell/AfActionCallingContext.h>
#include <corekit/EString.h>

#include <memory>
#include <vector>

class AfAction {
public:
    explicit AfAction(const EString& name) : m_name(name) {}
    virtual ~AfAction() = default;
    const EString& getName() const { return m_name; }
    // Records the execution; subclasses may do more.
    virtual bool execute(const AfActionCallingContext& context);
    int getExecutionCount() const { return m_count; }

private:
    EString m_name;
    int m_count = 0;
};

class AfActionManager {
public:
    static AfActionManager* getInstance();

    // The flag is the host's (search everywhere) and is ignored.
    AfAction* findAction(const EString& name, bool flag = true);

    // Registers a recording action of that name (kept when there is one already).
    AfAction* registerAction(const EString& name);
    // Registers (or replaces) an action object.
    AfAction* registerAction(std::unique_ptr<AfAction> action);
    bool unregisterAction(const EString& name);
    // Tests: a switched-off action is not found.
    void setAvailable(const EString& name, bool available);
    void makeAllAvailable() { m_off.clear(); }

private:
    AfActionManager();
    std::vector<std::unique_ptr<AfAction>> m_actions;
    std::vector<EString> m_off;
};
