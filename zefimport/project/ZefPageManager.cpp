/*
 * Owns at most one page and passes records, import and finishing on to it. createZefPage must come
 * first; finishPage ends the page's life, so pointers from createZefPage or getCurrentPage are
 * dead afterwards.
 */
#include "project/ZefPageManager.h"

#include "frame/ZefTrace.h"
#include "project/ZefPage.h"


ZefPageManager::~ZefPageManager() = default;

ZefPage* ZefPageManager::createZefPage(ZefProject* project)
{
    if (m_pZefPage) {
        zefAssertTrace(L"m_pZefPage==NULL", L"ZefPageManager", 34);
        m_pZefPage.reset(); // a page that was never finished is not kept alive
    }
    m_pZefPage = std::make_unique<ZefPage>(project);
    return m_pZefPage.get();
}

// With no page held the record is answered false, unlike importPage and finishPage, which then
// answer true.
bool ZefPageManager::addEntry(ZefEntry& entry) { return m_pZefPage && m_pZefPage->addEntry(entry); }

bool ZefPageManager::importPage(const ZefProject* project) { return !m_pZefPage || m_pZefPage->import(project); }

bool ZefPageManager::finishPage(EProgress* progress)
{
    if (!m_pZefPage)
        return true;
    if (!m_pZefPage->isImported())
        zefAssertTrace(L"m_pZefPage->isImported()", L"ZefPageManager", 58);
    const bool result = m_pZefPage->finish(progress);
    m_pZefPage.reset();
    return result;
}
