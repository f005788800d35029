#include "devices/ZefPlugDefinitionBoxManager.h"

ZefPlugDefinitionBoxManager* ZefPlugDefinitionBoxManager::sm_pInstance = nullptr;

ZefPlugDefinitionBoxManager* ZefPlugDefinitionBoxManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefPlugDefinitionBoxManager();
    return sm_pInstance;
}

void ZefPlugDefinitionBoxManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefPlugDefinitionBoxManager::ZefPlugDefinitionBoxManager() = default;

ZefPlugDefinitionBoxManager::~ZefPlugDefinitionBoxManager() = default;
