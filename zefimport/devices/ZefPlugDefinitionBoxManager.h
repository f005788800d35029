#pragma once

#include "devices/ZefBoxEntry.h"

#include <list>

class SymbolReferenceHandle;

// Keeps the plug-definition boxes (old symbol number -14) of the page or macro being
// imported: a terminal or pin placed inside one gives the box a function definition derived
// from its own. The list is emptied by every new page and macro.
class ZefPlugDefinitionBoxManager {
public:
    // The one instance, created on first use.
    static ZefPlugDefinitionBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefPlugDefinitionBoxManager(const ZefPlugDefinitionBoxManager& other) = default;
    ZefPlugDefinitionBoxManager& operator=(const ZefPlugDefinitionBoxManager& other) = default;
    virtual ~ZefPlugDefinitionBoxManager();

    void addEntry(const _zefboxentry& entry) { m_entries.push_back(entry); }
    void clearEntries() { m_entries.clear(); }

    // True when the placement position of the reference (taken as a function) lies in a box.
    bool isMember(const SymbolReferenceHandle& hReference) const;
    // Every box not yet handled that holds the reference's position takes the function
    // definition that the reference's own one gives, and the box text as property 20806.
    void changeBoxFctDef(const SymbolReferenceHandle& hReference);

private:
    ZefPlugDefinitionBoxManager();

    std::list<_zefboxentry> m_entries;
    static ZefPlugDefinitionBoxManager* sm_pInstance;
};
