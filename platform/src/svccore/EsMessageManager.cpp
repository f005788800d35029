/*
 * Keeps the registered messages of the process, one entry for each key, with the message object
 * and its definition side by side. registerMessage adds or replaces an entry. findDefinition
 * searches the list by key, and getText uses its result to load the text from the resources of the
 * module named there.
 */
#include <svccore/EsMessageManager.h>

#include <corekit/EString.h>

#include <algorithm>
#include <memory>
#include <utility>

EsMessage::EsMessage() = default;

EsMessage::~EsMessage() = default;

// The numbers are joined without padding: group 12 and number 7 give "12.7".
EString EsMessageTools::toMsgString(int group, int number) { return EString::formatted(L"%d.%d", group, number); }

EsMessageManager* EsMessageManager::getInstance()
{
    // A function-local static, so that modules can register while they are loaded.
    static EsMessageManager s_instance;
    return &s_instance;
}

bool EsMessageManager::registerMessage(const EString& key, EsMessage* message, const EString& module, int kind,
                                       unsigned textResource, int group, int number, int severity, int value1,
                                       int value2, int value3)
{
    // The message is the manager's from the call on, also when its entry cannot be made.
    std::unique_ptr<EsMessage> owned(message);
    Entry entry;
    entry.message = std::move(owned);
    entry.definition =
        EsMessageDefinition{key, module, kind, textResource, group, number, severity, value1, value2, value3};
    // The key alone decides. A known key keeps its place in the list, but its message and
    // definition are both replaced, so the last registration wins.
    auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.definition.key == key; });
    if (found != m_entries.end())
        *found = std::move(entry);
    else
        m_entries.push_back(std::move(entry));
    return true;
}

// Hands out copies in the order the keys were first registered; they stay usable after clear().
std::vector<EsMessageDefinition> EsMessageManager::getDefinitions() const
{
    std::vector<EsMessageDefinition> out;
    out.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        out.push_back(e.definition);
    return out;
}

// When the key is unknown, out keeps what the caller had in it, so the answer must be checked
// first.
bool EsMessageManager::findDefinition(const EString& key, EsMessageDefinition& out) const
{
    for (const Entry& e : m_entries) {
        if (e.definition.key == key) {
            out = e.definition;
            return true;
        }
    }
    return false;
}

// An unknown key gives an empty text, not an error.
EString EsMessageManager::getText(const EString& key) const
{
    EsMessageDefinition definition;
    if (!findDefinition(key, definition))
        return EString();
    return EString::loadResString(definition.textResource, definition.module);
}

// The manager lets go of its messages here too, not just of their definitions.
void EsMessageManager::clear() { m_entries.clear(); }
