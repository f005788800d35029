#pragma once

// Converts the placeholder variables of old macros.
// Only the singleton's lifetime is here so far: the module's exit destroys it.
// The rest of the class comes with its subsystem.
class ZefMacroPlaceholderManager
{
public:
    // The one instance, created on first use.
    static ZefMacroPlaceholderManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    virtual ~ZefMacroPlaceholderManager();

    ZefMacroPlaceholderManager(const ZefMacroPlaceholderManager&) = delete;
    ZefMacroPlaceholderManager& operator=(const ZefMacroPlaceholderManager&) = delete;

protected:
    ZefMacroPlaceholderManager();

private:
    static ZefMacroPlaceholderManager* sm_pInstance;
};
