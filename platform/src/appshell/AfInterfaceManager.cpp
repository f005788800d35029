/*
 * Creates interface objects by name through registered factories. A registrator enters its factory
 * on construction and withdraws it on destruction, so its lifetime bounds the registration.
 * Creation passes through the switched-off names first, then the entries, and notes the request
 * whether or not an object came out. The count of living objects is kept apart from the manager,
 * driven by the calls to created and destroyed.
 */
#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceManager.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/Q7Records.h>

#include <algorithm>

namespace {
// A local static is set up on first use, so the count also works when objects are created during
// static initialisation.
long& aliveCounter()
{
    static long alive = 0;
    return alive;
}
} // namespace

void AfInterfaceCounter::created() { ++aliveCounter(); }
void AfInterfaceCounter::destroyed() { --aliveCounter(); }
long AfInterfaceCounter::alive() { return aliveCounter(); }

AfInterfaceManager* AfInterfaceManager::getInstance()
{
    static AfInterfaceManager manager;
    return &manager;
}

IAfInterface* AfInterfaceManager::createInstance(const EString& name, const EString& sourceFile, int line)
{
    AfInterfaceRequest request{name, sourceFile, line, false};
    IAfInterface* object = nullptr;
    if (isAvailable(name)) {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
        if (it != m_entries.end() && it->factory)
            object = it->factory();
    }
    // A name that is switched off or unknown, a null factory and a factory that returns null all
    // end here as a request with created false and a null result.
    request.created = object != nullptr;
    if (Q7Records::kept())
        m_requests.push_back(request);
    return object;
}

void AfInterfaceManager::registerInterface(const EString& name, AfInterfaceFactory factory, const EString& module)
{
    // A second registration under a name takes over the existing entry, so lookups never have to
    // choose between two factories.
    for (auto& e : m_entries)
        if (e.name == name) {
            e.factory = factory;
            e.module = module;
            return;
        }
    m_entries.push_back(Entry{name, factory, module});
}

void AfInterfaceManager::unregisterInterface(const EString& name, AfInterfaceFactory factory)
{
    // Name and factory must both match. If one registrator enters f1 and a second then enters f2
    // under the same name, destroying the first finds f2 and removes nothing, so the newer
    // registration survives.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry& e) { return e.name == name && e.factory == factory; }),
                    m_entries.end());
}

bool AfInterfaceManager::isRegistered(const EString& name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.name == name; });
}

std::vector<EString> AfInterfaceManager::getRegisteredNames() const
{
    std::vector<EString> names;
    for (const auto& e : m_entries)
        names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

void AfInterfaceManager::setAvailable(const EString& name, bool available)
{
    m_off.erase(std::remove(m_off.begin(), m_off.end(), name), m_off.end());
    if (!available)
        m_off.push_back(name);
}

bool AfInterfaceManager::isAvailable(const EString& name) const
{
    return std::find(m_off.begin(), m_off.end(), name) == m_off.end();
}

void AfInterfaceManager::makeAllAvailable() { m_off.clear(); }

long AfInterfaceManager::getAliveCount() { return AfInterfaceCounter::alive(); }

AfInterfaceRegistrator::AfInterfaceRegistrator(const EString& name, int number, AfInterfaceFactory factory,
                                               const EString& module, long flags)
    : m_name(name), m_number(number), m_factory(factory), m_flags(flags)
{
    // This call also constructs the manager if needed. For a static registrator the manager is
    // therefore complete first and destroyed later, so the destructor below can still reach it.
    AfInterfaceManager::getInstance()->registerInterface(name, factory, module);
}

AfInterfaceRegistrator::~AfInterfaceRegistrator()
{
    AfInterfaceManager::getInstance()->unregisterInterface(m_name, m_factory);
}
