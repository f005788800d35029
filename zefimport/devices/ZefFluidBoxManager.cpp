/*
 * Creates the single box list on demand and finds the craft of the box around a point. After
 * deinit the next getInstance builds a new object, so a pointer obtained earlier must not be used
 * any longer.
 */
#include "devices/ZefFluidBoxManager.h"

#include "frame/ZefPropertyId.h"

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

long ZefFluidBoxManager::getCraftType(const EPoint& point) const
{
    const ZefBoxEntry* pEntry = findEntry(point);
    int iCraft = 0;
    if (pEntry)
        pEntry->m_hBoxFunction.getProperty(EPropDescr(ZefPropertyId::FluidCraft, 0), iCraft);
    return iCraft;
}
