#pragma once

// Places the PLC property texts of the functions collected during an import.
// Only the singleton's lifetime is here so far: the module's exit destroys it.
// The rest of the class comes with its subsystem.
class ZefSpsInfoFormatManager
{
public:
    // The one instance, created on first use.
    static ZefSpsInfoFormatManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    virtual ~ZefSpsInfoFormatManager();

    ZefSpsInfoFormatManager(const ZefSpsInfoFormatManager&) = delete;
    ZefSpsInfoFormatManager& operator=(const ZefSpsInfoFormatManager&) = delete;

protected:
    ZefSpsInfoFormatManager();

private:
    static ZefSpsInfoFormatManager* sm_pInstance;
};
