#pragma once
// Loading and unloading a module library (the host side of a module's entry and exit).
// load: dlopen the library (its static objects register the module object and its interfaces),
// then start the modules (init, initGui). unload: shut the modules down (exit), call the
// library's detach hook "zefimport_unload" when it has one, then dlclose (static objects are
// destroyed, registrations end).

#include <corekit/EString.h>

#include <string>

class AfModuleLoader {
public:
    AfModuleLoader() = default;
    ~AfModuleLoader(); // unloads a library still loaded
    AfModuleLoader(const AfModuleLoader&) = delete;
    AfModuleLoader& operator=(const AfModuleLoader&) = delete;

    // False with a message naming the file and the problem (missing file, not loadable).
    bool load(const std::string& path);
    bool unload();
    bool isLoaded() const { return m_handle != nullptr; }
    const std::string& getError() const { return m_error; }
    // Whether the last load failed for want of memory: the loader could not map the library (or
    // one it needs) into memory, and memory as large as the library cannot be had either.
    bool failedForMemory() const { return m_failedForMemory; }
    const std::string& getPath() const { return m_path; }
    // Whether the library had the detach hook when it was last unloaded.
    bool calledDetachHook() const { return m_calledHook; }

private:
    void* m_handle = nullptr;
    std::string m_path;
    std::string m_error;
    bool m_calledHook = false;
    bool m_failedForMemory = false;
};
