#include "devices/ZefPlugData.h"

#include "frame/ZefEntry.h"
#include "project/ZefProject.h"

void ZefPlugData::takeField(ZefStripRecordRole role, const ZefEntry& entry)
{
    if (role == ZefStripRecordRole::PlugType)
        m_sPlugType = entry.getField(0);
}

void ZefPlugData::storeImportedData(DMFunctionHandle& hFunction, const ZefProject* pProject) const
{
    storeFlagsAndText(hFunction);
    if (m_sPlugType.isEmpty() || !pProject)
        return;
    if (const ZefPlugDefinition* pDefinition = pProject->findPlugDefinition(m_sPlugType))
        pDefinition->addTemplatesToFunction(hFunction);
}
