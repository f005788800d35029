#pragma once

// Maps an old symbol file and symbol number to a host symbol library and symbol.
// Only the singleton's lifetime is here so far: the module's exit destroys it.
// The rest of the class comes with its subsystem.
class ZefSymbolMappingManager
{
public:
    // The one instance, created on first use.
    static ZefSymbolMappingManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    virtual ~ZefSymbolMappingManager();

    ZefSymbolMappingManager(const ZefSymbolMappingManager&) = delete;
    ZefSymbolMappingManager& operator=(const ZefSymbolMappingManager&) = delete;

protected:
    ZefSymbolMappingManager();

private:
    static ZefSymbolMappingManager* sm_pInstance;
};
