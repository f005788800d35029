/*
 * Owns at most one form at a time and leads it through creation, entries, import and finishing.
 * Entries and the import go to the form created last, and finishForm ends its life, after which
 * the manager can take the next one.
 */
#include "forms/ZefFormManager.h"

#include "forms/ZefFormular.h"
#include "frame/ZefTrace.h"


// Does not call finishForm, so a form still held is not finished from here.
ZefFormManager::~ZefFormManager() = default;

bool ZefFormManager::addEntry(ZefEntry& entry) { return m_pZefFormular ? m_pZefFormular->addEntry(entry) : false; }

ZefFormular* ZefFormManager::createZefFormular(const EString& name, const EFileName& file, unsigned char documentType,
                                               unsigned terminalDiagramProperty13029, int terminalDiagramProperty13027,
                                               double scale, int frameValue, bool specialTerminalDiagram,
                                               bool skipDefaultMap, const zefprojectframedata& frameData)
{
    if (m_pZefFormular) {
        zefAssertTrace(L"m_pZefFormular==NULL", L"ZefFormManager", 59);
        // The form held so far is completed, not dropped.
        finishForm();
    }
    m_pZefFormular = std::make_unique<ZefFormular>(name, file, documentType, terminalDiagramProperty13029,
                                                   terminalDiagramProperty13027, scale, frameValue,
                                                   specialTerminalDiagram, skipDefaultMap, frameData);
    // The manager keeps ownership; the pointer is valid until finishForm runs or another form is
    // created.
    return m_pZefFormular.get();
}

bool ZefFormManager::importForm(unsigned long databaseId)
{
    // Having no form counts as success here, whereas addEntry answers false.
    return m_pZefFormular ? m_pZefFormular->import(databaseId) : true;
}

bool ZefFormManager::finishForm()
{
    if (!m_pZefFormular)
        return true;
    if (!m_pZefFormular->isImported())
        zefAssertTrace(L"m_pZefFormular->isImported()", L"ZefFormManager", 89);
    // The result is saved first because reset destroys the form. A form not yet imported is
    // reported but still finished.
    const bool result = m_pZefFormular->finish();
    m_pZefFormular.reset();
    return result;
}
