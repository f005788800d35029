/*
 * Creates a connection definition point for a cross-section point, places it and gives it the
 * function definition 4.1.1, then registers it with the document.
 */
#include "devices/ZefQuerschnittPunkt.h"

#include "document/ZefBaseDocument.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"

#include <projmodel/DMConnectionDefinitionPoint.h>

bool ZefQuerschnittPunkt::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    ConnectionDefinitionPointHandle hConnectionDefinitionPoint =
        DMConnectionDefinitionPoint::create(ulDatabaseId, false, 2147483647L);
    ZEF_ASSERT(hConnectionDefinitionPoint.isValid(), L"ZefQuerschnittPunkt", 57);
    createPlacement(hDocument, hConnectionDefinitionPoint, 0);
    hConnectionDefinitionPoint.setFctDef(ProjectImport::s_fctDefLibraryIndex, DMFctDefTag(4, 1, 1), true);
    // Registered last, when the point already has its placement and definition; without a document
    // it is not registered.
    if (m_pDocument)
        m_pDocument->addCdpForConnDefLine(hConnectionDefinitionPoint);
    return true;
}
