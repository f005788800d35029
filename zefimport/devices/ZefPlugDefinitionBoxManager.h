#pragma once

#include "devices/ZefBoxEntry.h"


class SymbolReferenceHandle;

// Keeps the plug-definition boxes (old symbol number -14) of the page or macro being
// imported: a terminal or pin placed inside one gives the box a function definition derived
// from its own. The list is emptied by every new page and macro.
class ZefPlugDefinitionBoxManager : public ZefBoxList {
public:
    // The one instance, created on first use.
    static ZefPlugDefinitionBoxManager* getInstance();
    // Deletes the instance when there is one and clears the pointer; nothing otherwise.
    static void deinit();

    ZefPlugDefinitionBoxManager(const ZefPlugDefinitionBoxManager& other) = default;
    ZefPlugDefinitionBoxManager& operator=(const ZefPlugDefinitionBoxManager& other) = default;
    virtual ~ZefPlugDefinitionBoxManager();

    // Every box not yet handled that holds the reference's position takes the function
    // definition that the reference's own one gives, and the box text as property 20806.
    void changeBoxFctDef(const SymbolReferenceHandle& hReference);

private:
    ZefPlugDefinitionBoxManager();
    static ZefPlugDefinitionBoxManager* sm_pInstance;
};
