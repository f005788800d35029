#include "devices/ZefPlugData.h"

#include "project/ZefProject.h"

void ZefPlugData::takeField(ZefStripRecordRole role, const EString& field)
{
    if (role == ZefStripRecordRole::PlugType)
        m_sPlugType = field;
}

void ZefPlugData::storeImportedData(DMFunctionHandle& hFunction, const ZefProject* pProject) const
{
    storeFlagsAndText(hFunction);
    if (m_sPlugType.isEmpty() || !pProject)
        return;
    if (const ZefPlugDefinition* pDefinition = pProject->findPlugDefinition(m_sPlugType))
        pDefinition->addTemplatesToFunction(hFunction);
}
