#include "devices/ZefSpsInfoFormatManager.h"

ZefSpsInfoFormatManager* ZefSpsInfoFormatManager::sm_pInstance = nullptr;

ZefSpsInfoFormatManager* ZefSpsInfoFormatManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefSpsInfoFormatManager();
    return sm_pInstance;
}

void ZefSpsInfoFormatManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefSpsInfoFormatManager::ZefSpsInfoFormatManager() = default;

ZefSpsInfoFormatManager::~ZefSpsInfoFormatManager() = default;
