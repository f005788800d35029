#pragma once

// Keeps the plug-definition boxes of the page being imported.
// Only the singleton's lifetime is here so far: the module's exit destroys it.
// The rest of the class comes with its subsystem.
class ZefPlugDefinitionBoxManager
{
public:
    // The one instance, created on first use.
    static ZefPlugDefinitionBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    virtual ~ZefPlugDefinitionBoxManager();

    ZefPlugDefinitionBoxManager(const ZefPlugDefinitionBoxManager&) = delete;
    ZefPlugDefinitionBoxManager& operator=(const ZefPlugDefinitionBoxManager&) = delete;

protected:
    ZefPlugDefinitionBoxManager();

private:
    static ZefPlugDefinitionBoxManager* sm_pInstance;
};
