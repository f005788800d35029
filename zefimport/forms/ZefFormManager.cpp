#include "forms/ZefFormManager.h"

#include "forms/ZefFormular.h"

#include <corekit/EAssertAndTrace.h>

ZefFormManager::~ZefFormManager() = default;

bool ZefFormManager::addEntry(ZefEntry& entry) { return m_pZefFormular ? m_pZefFormular->addEntry(entry) : false; }

ZefFormular* ZefFormManager::createZefFormular(const EString& name, const EFileName& file, unsigned char documentType,
                                               unsigned formSettingA, int formSettingB, double scale, int frameValue,
                                               bool specialTerminalDiagram, bool skipDefaultMap,
                                               const zefprojectframedata& frameData)
{
    if (m_pZefFormular) {
        EAssertAndTrace().outputAssertMsgAct(L"VEMASSERT (m_pZefFormular==NULL) failed", L"ZefFormManager", 59);
        // The form held so far is completed, not dropped.
        finishForm();
    }
    m_pZefFormular = std::make_unique<ZefFormular>(name, file, documentType, formSettingA, formSettingB, scale,
                                                   frameValue, specialTerminalDiagram, skipDefaultMap, frameData);
    return m_pZefFormular.get();
}

bool ZefFormManager::importForm(unsigned long databaseId)
{
    return m_pZefFormular ? m_pZefFormular->import(databaseId) : true;
}

bool ZefFormManager::finishForm()
{
    if (!m_pZefFormular)
        return true;
    if (!m_pZefFormular->isImported())
        EAssertAndTrace().outputAssertMsgAct(L"VEMASSERT (m_pZefFormular->isImported()) failed", L"ZefFormManager", 89);
    const bool result = m_pZefFormular->finish();
    m_pZefFormular.reset();
    return result;
}
