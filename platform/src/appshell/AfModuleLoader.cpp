#include <appshell/AfModuleLoader.h>

#include <appshell/AfModule.h>

#include <dlfcn.h>
#include <sys/stat.h>

AfModuleLoader::~AfModuleLoader() { unload(); }

bool AfModuleLoader::load(const std::string& path)
{
    m_error.clear();
    if (m_handle) {
        m_error = "A module library is already loaded: " + m_path;
        return false;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        m_error = "Module library not found: " + path;
        return false;
    }
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        m_error = "Module library " + path + " could not be loaded: " + (why ? why : "unknown reason");
        return false;
    }
    m_handle = handle;
    m_path = path;
    if (!AfModule::startModules()) {
        m_error = "A module of " + path + " did not start";
        return false;
    }
    return true;
}

bool AfModuleLoader::unload()
{
    if (!m_handle)
        return false;
    AfModule::shutdownModules();
    typedef void (*DetachHook)();
    void* sym = ::dlsym(m_handle, "zefimport_unload");
    m_calledHook = sym != nullptr;
    if (sym)
        reinterpret_cast<DetachHook>(sym)();
    ::dlclose(m_handle);
    m_handle = nullptr;
    return true;
}
