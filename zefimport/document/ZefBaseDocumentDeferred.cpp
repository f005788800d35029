// The steps of ZefBaseDocument::finish() that work off what components left for the end
// of the document: deferred components (dimensions), connection definition points without
// a line, and the lines that cable components draw between connection definition points.

#include "document/ZefBaseComponent.h"
#include "document/ZefBaseDocument.h"
#include "document/ZefConnectionDesignation.h"
#include "document/ZefDimensionChains.h"

#include <objhandles/DMTransactionHelper.h>

void ZefBaseDocument::processDeferredImportedObject() {
    // Deferred components were handed over with their imported flag set; the
    // dimension chains they form are drawn by the dimension processing. What is
    // left is deleted here, once.
    ZefDimensionChains::process(*this, m_deferredComponents);
    deleteDeferredComponents();
}

void ZefBaseDocument::adjustConnectionDefinitionsWithoutLine() {
    DMTransactionHelper transaction(false);
    // The function-definition tag of each point is adjusted by the connection
    // designations; the list itself stays until the document is destroyed.
    for (ConnectionDefinitionPointHandle& hPoint : m_connectionDefinitionsWithoutLine)
        ZefConnectionDesignation::adjustFunctionDefinitionTag(hPoint, this, nullptr);
    transaction.commit();
}

void ZefBaseDocument::processConnDefLineData() {
    // The points collected for connection-definition lines are worked off once.
    m_cdpsForConnDefLines.clear();
}
