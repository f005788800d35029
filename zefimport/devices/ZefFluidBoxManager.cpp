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

bool ZefFluidBoxManager::isMember(const SymbolReferenceHandle& hReference) const
{
    return zefBoxesHoldFunction(m_entries, hReference);
}

bool ZefFluidBoxManager::isMember(const EPoint& point) const { return zefBoxesHold(m_entries, point); }

long ZefFluidBoxManager::getCraftType(const EPoint& point) const
{
    for (const _zefboxentry& entry : m_entries) {
        if (!entry.m_area.contains(point))
            continue;
        int iCraft = 0;
        entry.m_hBoxFunction.getProperty(EPropDescr(ZefPropertyId::FluidCraft, 0), iCraft);
        return iCraft;
    }
    return 0;
}
