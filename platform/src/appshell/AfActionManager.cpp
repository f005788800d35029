/*
 * Keeps the host's actions under their names and logs what is executed. Executing an action counts
 * it, writes a log entry with its calling context and then reports success unless a fault point
 * makes it fail; a command line is likewise logged and answered with true. Actions are owned by
 * the manager, while names switched off sit in a separate list, so switching one off and on again
 * keeps its registration and count.
 */
#include <appshell/AfActionManager.h>
#include <appshell/AfCommandLineInterpreter.h>

#include <corekit/EHostLog.h>
#include <objhandles/Q7Faults.h>

#include <algorithm>

namespace {
EHostLogEntry recordOf(EHostLogEntry::Kind kind, const EString& text, const AfActionCallingContext* context)
{
    // A null context gives an entry without parameters. Otherwise the recorded parameters come
    // first, then the flags, and the description last if it has text.
    EHostLogEntry e;
    e.kind = kind;
    e.text = text;
    if (context) {
        e.params = context->getRecordedParameters();
        for (const auto& [name, value] : context->getFlags())
            e.params.emplace_back(name, EString().set(value));
        EString d = context->describe();
        if (!d.empty())
            e.params.emplace_back(L"context", d);
    }
    return e;
}
} // namespace

bool AfAction::execute(const AfActionCallingContext& context)
{
    ++m_count;
    // Logged before the fault point is asked, so an action that fails or throws there still leaves
    // its entry and its count.
    EHostLog::append(recordOf(EHostLogEntry::Kind::Action, m_name, &context));
    // Fault point "AfAction::execute:<name>": the action fails (or throws) on demand.
    return Q7Faults::hit("AfAction::execute:" + m_name.toUtf8()) != Q7FaultAction::Invalid;
}

AfActionManager::AfActionManager()
{
    registerAction(EString(L"XPrjActionProjectUpdate"));
    registerAction(EString(L"XEGActionUpdatePathNumbering"));
}

AfActionManager* AfActionManager::getInstance()
{
    static AfActionManager manager;
    return &manager;
}

AfAction* AfActionManager::findAction(const EString& name, bool)
{
    if (std::find(m_off.begin(), m_off.end(), name) != m_off.end())
        return nullptr;
    for (auto& a : m_actions)
        if (a->getName() == name)
            return a.get();
    return nullptr;
}

AfAction* AfActionManager::registerAction(const EString& name)
{
    for (auto& a : m_actions)
        if (a->getName() == name)
            return a.get();
    return registerAction(std::make_unique<AfAction>(name));
}

// Unlike the overload by name, which keeps an action already there, this one destroys the old
// action of that name, so pointers to it from earlier lookups become invalid. Null registers
// nothing.
AfAction* AfActionManager::registerAction(std::unique_ptr<AfAction> action)
{
    if (!action)
        return nullptr;
    unregisterAction(action->getName());
    m_actions.push_back(std::move(action));
    return m_actions.back().get();
}

bool AfActionManager::unregisterAction(const EString& name)
{
    auto it = std::remove_if(m_actions.begin(), m_actions.end(), [&](const auto& a) { return a->getName() == name; });
    bool removed = it != m_actions.end();
    m_actions.erase(it, m_actions.end());
    return removed;
}

void AfActionManager::setAvailable(const EString& name, bool available)
{
    // Erasing first keeps a name in the list at most once. The name need not be registered yet.
    m_off.erase(std::remove(m_off.begin(), m_off.end(), name), m_off.end());
    if (!available)
        m_off.push_back(name);
}

bool AfCommandLineInterpreter::execute(const EString& command, AfActionCallingContext* context)
{
    EHostLog::append(recordOf(EHostLogEntry::Kind::Command, command, context));
    return true;
}
