/*
 * Owns at most one project and passes the calls of the import on to it. A project is created
 * first, then filled and imported, and finishing it ends its life; without one, entries and
 * imports return false.
 */
#include "project/ZefProjectManager.h"

#include "frame/ZefTrace.h"
#include "project/ZefProject.h"

#include <sysio/EFileName.h>

// Defined here because the unique_ptr needs the complete ZefProject to delete it, and the header
// only declares that class.
ZefProjectManager::~ZefProjectManager() = default;

ZefProject* ZefProjectManager::createZefProject(const ProjectImport* importer, unsigned long databaseId,
                                                const ProjectHandle& project)
{
    // The project still held goes before the new one is made.
    m_pZefProject.reset();
    // The returned pointer does not own the project and dangles after finishProject or the next
    // creation.
    m_pZefProject = std::make_unique<ZefProject>(importer, databaseId, project);
    return m_pZefProject.get();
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
    // A project that was not imported is only traced; finishing goes on.
    if (!m_pZefProject->isImported())
        zefAssertTrace(L"m_pZefProject->isImported()", L"ZefProjectManager", 32);
    const bool result = m_pZefProject->finishProject(progress, share, title);
    m_pZefProject.reset();
    return result;
}

void ZefProjectManager::updateConnections(EProgress* progress, bool flag)
{
    if (m_pZefProject)
        m_pZefProject->updateConnections(progress, flag);
}
