#include "project/ZefProjectManager.h"

#include "project/ZefProject.h"

#include <corekit/EAssertAndTrace.h>
#include <sysio/EFileName.h>

ZefProjectManager::~ZefProjectManager() { delete m_pZefProject; }

ZefProject* ZefProjectManager::createZefProject(const ProjectImport* importer, unsigned long databaseId,
                                                const ProjectHandle& project)
{
    delete m_pZefProject;
    m_pZefProject = new ZefProject(importer, databaseId, project);
    return m_pZefProject;
}

bool ZefProjectManager::addEntry(ZefEntry& entry) { return m_pZefProject && m_pZefProject->addEntry(entry); }

bool ZefProjectManager::import(const EFileName& targetFile)
{
    return m_pZefProject && m_pZefProject->import(targetFile);
}

bool ZefProjectManager::finishProject(EProgress* progress, double share, const EString& title)
{
    if (!m_pZefProject)
        return true;
    if (!m_pZefProject->isImported())
        EAssertAndTrace().outputAssertMsgAct(L"VEMASSERT (m_pZefProject->isImported()) failed", L"ZefProjectManager",
                                             __LINE__);
    const bool result = m_pZefProject->finishProject(progress, share, title);
    delete m_pZefProject;
    m_pZefProject = nullptr;
    return result;
}

void ZefProjectManager::updateConnections(EProgress* progress, bool flag)
{
    if (m_pZefProject)
        m_pZefProject->updateConnections(progress, flag);
}
