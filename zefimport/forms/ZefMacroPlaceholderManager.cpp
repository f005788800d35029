#include "forms/ZefMacroPlaceholderManager.h"

ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::sm_pInstance = nullptr;

ZefMacroPlaceholderManager* ZefMacroPlaceholderManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefMacroPlaceholderManager();
    return sm_pInstance;
}

void ZefMacroPlaceholderManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefMacroPlaceholderManager::ZefMacroPlaceholderManager() = default;

ZefMacroPlaceholderManager::~ZefMacroPlaceholderManager() = default;
