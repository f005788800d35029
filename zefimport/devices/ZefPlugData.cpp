/*
 * Adds a plug type to the strip data: takeField keeps it while records are read, and
 * storeImportedData later looks it up in the project to add pin templates.
 */
#include "devices/ZefPlugData.h"

#include "frame/ZefEntry.h"
#include "frame/ZefRecordsRead.h"
#include "project/ZefProject.h"

void ZefPlugData::takeField(ZefStripRecordRole role, const ZefEntry& entry)
{
    if (role == ZefStripRecordRole::PlugType)
        m_sPlugType = entry.getField(0);
}

void ZefPlugData::storeImportedData(DMFunctionHandle& hFunction, const ZefProject* pProject,
                                    ZefRecordsRead& recordsRead) const
{
    // Runs before the check because flags and text do not depend on a plug type.
    storeFlagsAndText(hFunction, recordsRead);
    if (m_sPlugType.isEmpty() || !pProject)
        return;
    if (const ZefPlugDefinition* pDefinition = pProject->findPlugDefinition(m_sPlugType)) {
        pDefinition->addTemplatesToFunction(hFunction);
        recordsRead.takeLast(108000);
    }
}
