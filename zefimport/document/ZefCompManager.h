#pragma once

#include "document/ZefBaseComponent.h"
#include "frame/ZefBaseManager.h"

#include <functional>
#include <memory>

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

    // A component record 850 of a form or macro file, whose document is the current one (null
    // before the file's first document and after one ended). With a document: the document is
    // written to the host first (writeDocument), then the pending component is imported into it
    // and the record's component created; false when one of the three fails. Without one, a
    // component has nowhere to be placed: it is skipped with the records that follow it, and the
    // skip is reported once per file with the numbered text (a file that holds no document does
    // not report every one of its components); true then. The records that follow go to the
    // receiver set here: this manager, or none.
    bool startComponentOnDocument(ZefBaseDocument* pDocument, unsigned long ulDatabaseId, ZefEntry& entry,
                                  const std::function<bool()>& writeDocument, ZefNoteText<0> skipText,
                                  ZefBaseManager*& pReceiver);

    ZefBaseComponent* getCurrentComponent() const { return m_pComponent.get(); }

private:
    // Imports the current component in its own transaction, or, for a part of a multi-part
    // device, the device its first part meets; then names what of the component's records is
    // not converted.
    bool importPlacedComponent(ZefBaseDocument* pDocument, unsigned long ulDatabaseId);

    // The manager owns the current component until import hands a deferred one to its document.
    std::unique_ptr<ZefBaseComponent> m_pComponent;
    // A component without a document was reported for this file.
    bool m_bSkipReported = false;
};
