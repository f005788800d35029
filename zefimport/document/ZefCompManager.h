#pragma once

#include "frame/ZefBaseManager.h"

class ZefBaseComponent;
class ZefBaseDocument;
class ZefEntry;

// Holds the one component being read. On a component record 850 it creates the
// component class that fits the old symbol number and component-type flag, hands
// it the records that follow, and imports it when it is complete (at once, in
// its own transaction, or later through the document for deferred components).
class ZefCompManager : public ZefBaseManager {
public:
    ZefCompManager() = default;
    // A copy holds no component: a component belongs to one manager.
    ZefCompManager(const ZefCompManager&) : ZefBaseManager() {}
    ZefCompManager& operator=(const ZefCompManager&) { return *this; }
    ~ZefCompManager() override;

    // Ends the current component and creates the one of the record.
    ZefBaseComponent* createZefComp(ZefBaseDocument* pDocument, ZefEntry& entry);
    // Forwards a record to the current component; a record it does not take is reported.
    bool addEntry(ZefEntry& entry) override;
    // Imports (or hands to the document) the current component and ends it.
    bool import(ZefBaseDocument* pDocument, unsigned long ulDatabaseId);
    // Ends the current component without importing it.
    void clearUp();

    ZefBaseComponent* getCurrentComponent() const { return m_pComponent; }

private:
    // Deletes the current component unless the document owns it already.
    void releaseComponent();

    ZefBaseComponent* m_pComponent = nullptr;
};
