#include "symbols/ZefSymbolMappingManager.h"

ZefSymbolMappingManager* ZefSymbolMappingManager::sm_pInstance = nullptr;

ZefSymbolMappingManager* ZefSymbolMappingManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefSymbolMappingManager();
    return sm_pInstance;
}

void ZefSymbolMappingManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefSymbolMappingManager::ZefSymbolMappingManager() = default;

ZefSymbolMappingManager::~ZefSymbolMappingManager() = default;
