#include <appshell/AfModuleLoader.h>

#include <appshell/AfModule.h>

#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace {

// Whether a failure of the dynamic loader is one of mapping a library into memory (its texts for a
// failed mmap), and whether memory of the given size cannot be had either: then the address space
// or the memory of the machine ran short (a library on a file system that forbids running it,
// which fails with the same text, still finds the memory).
bool isShortOfMemory(const char* why, std::size_t size)
{
    if (!why || (!std::strstr(why, "failed to map segment") && !std::strstr(why, "cannot map zero-fill pages") &&
                 !std::strstr(why, "annot allocate memory") && !std::strstr(why, "out of memory")))
        return false;
    // Twice the library's size: its segments take more room than its file.
    void* room = ::mmap(nullptr, size * 2, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room != MAP_FAILED) {
        ::munmap(room, size * 2);
        return false;
    }
    return errno == ENOMEM;
}

} // namespace

AfModuleLoader::~AfModuleLoader() { unload(); }

bool AfModuleLoader::load(const std::string& path)
{
    m_error.clear();
    m_failedForMemory = false;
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
        m_failedForMemory = isShortOfMemory(why, static_cast<std::size_t>(st.st_size));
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
