/*
 * Keeps a process-wide list of modules and starts and stops them together. A module joins the list
 * in its constructor and leaves it in its destructor; both passes follow the list's order. The
 * started mark makes repeated passes harmless: a later start reaches just the modules added since
 * or shut down in between.
 */
#include <appshell/AfModule.h>

#include <algorithm>

namespace {
std::vector<AfModule*>& moduleList()
{
    static std::vector<AfModule*> modules;
    return modules;
}
} // namespace

AfModule::AfModule(const EString& name, bool flag, double number) : EModule(name), m_flag(flag), m_number(number)
{
    registerModul();
}

AfModule::~AfModule() { unregisterModul(); }

bool AfModule::init() { return true; }
bool AfModule::initGui() { return true; }
bool AfModule::exit() { return true; }

EString AfModule::getErrorString() const { return EString(); }

bool AfModule::registerModul()
{
    auto& list = moduleList();
    if (std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    return true;
}

bool AfModule::unregisterModul()
{
    auto& list = moduleList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    return true;
}

bool AfModule::baseInit() { return init(); }
bool AfModule::baseExit() { return exit(); }
bool AfModule::baseInitGui() { return initGui(); }

bool AfModule::startModules()
{
    bool ok = true;
    // A copy: a module's init may construct further modules.
    const std::vector<AfModule*> modules = moduleList();
    for (AfModule* m : modules) {
        if (m->m_started)
            continue;
        // Marked before its init runs, so a nested start from there does not start it twice. A
        // module whose init fails stays marked and still gets its exit call at shutdown.
        m->m_started = true;
        // The call stands left of the && so that it runs even after an earlier failure; the other
        // way round, one failing module would keep the rest from starting.
        ok = m->baseInit() && ok;
        ok = m->baseInitGui() && ok;
    }
    return ok;
}

bool AfModule::shutdownModules()
{
    bool ok = true;
    // A copy, so modules may leave the list during an exit call without upsetting the loop.
    const std::vector<AfModule*> modules = moduleList();
    for (AfModule* m : modules) {
        if (!m->m_started)
            continue;
        m->m_started = false;
        ok = m->baseExit() && ok;
    }
    return ok;
}

std::vector<AfModule*> AfModule::getModules() { return moduleList(); }

AfModule* AfModule::findModule(const EString& name)
{
    for (AfModule* m : moduleList())
        if (m->getName() == name)
            return m;
    return nullptr;
}
