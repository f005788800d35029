#pragma once
// ZefPageManager: holds the page being read; it creates, imports and finishes one page at a
// time.

#include "frame/ZefBaseManager.h"

#include <memory>

class EProgress;
class ZefPage;
class ZefProject;

class ZefPageManager : public ZefBaseManager {
public:
    ZefPageManager() = default;
    ~ZefPageManager() override;
    ZefPageManager(const ZefPageManager&) = delete;
    ZefPageManager& operator=(const ZefPageManager&) = delete;

    ZefPage* createZefPage(ZefProject* project);
    bool addEntry(ZefEntry& entry) override;
    // True without a page; otherwise the page's import.
    bool importPage(const ZefProject* project);
    // True without a page; otherwise finishes and deletes the page.
    bool finishPage(EProgress* progress);
    ZefPage* getCurrentPage() const { return m_pZefPage.get(); }

private:
    std::unique_ptr<ZefPage> m_pZefPage;
};
