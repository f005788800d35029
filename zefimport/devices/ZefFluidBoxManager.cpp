#include "devices/ZefFluidBoxManager.h"

ZefFluidBoxManager* ZefFluidBoxManager::sm_pInstance = nullptr;

ZefFluidBoxManager* ZefFluidBoxManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefFluidBoxManager();
    return sm_pInstance;
}

void ZefFluidBoxManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefFluidBoxManager::ZefFluidBoxManager() = default;

ZefFluidBoxManager::~ZefFluidBoxManager() = default;
