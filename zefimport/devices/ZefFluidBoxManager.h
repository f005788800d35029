#pragma once

// Keeps the fluid boxes of the page being imported.
// Only the singleton's lifetime is here so far: the module's exit destroys it.
// The rest of the class comes with its subsystem.
class ZefFluidBoxManager
{
public:
    // The one instance, created on first use.
    static ZefFluidBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    virtual ~ZefFluidBoxManager();

    ZefFluidBoxManager(const ZefFluidBoxManager&) = delete;
    ZefFluidBoxManager& operator=(const ZefFluidBoxManager&) = delete;

protected:
    ZefFluidBoxManager();

private:
    static ZefFluidBoxManager* sm_pInstance;
};
